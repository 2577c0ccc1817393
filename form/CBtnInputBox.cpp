// The input-box button's press.
#include "form/CBtnInputBox.h"

#include <QMouseEvent>

#include "engine/FormatAmount.h"
#include "form/CMoneyEdit.h"
#include "form/FillRules.h"

namespace wendrup {

CBtnInputBox::CBtnInputBox(QWidget* parent) : CBitmapButton(parent) {
  // Clicked only: the focus stays in the edit the user is typing in.
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void CBtnInputBox::ShowBitmap(int bitmap) {
  bitmap_ = bitmap;
  // The row and the picture's caption, for a screen reader.
  const QString caption = bitmap == kCancelBitmap ? QStringLiteral("취소") : QStringLiteral("입력");
  setAccessibleName(row_name_.isEmpty() ? caption : row_name_ + u' ' + caption);
  // Only the normal picture: a pressed button looks the same.
  LoadBitmaps(bitmap);
}

void CBtnInputBox::Press() {
  if (!target_) return;
  QString text = target_->text();
  text.remove(QLatin1Char(','));
  if (ReadAmountNumber(text.toStdString()) != 0) {
    ShowBitmap(kInputBitmap);
    target_->setText(QStringLiteral("0"));
    return;
  }
  if (rule_) text = QString::fromStdString(AmountText(rule_(1)));
  ShowBitmap(kCancelBitmap);
  target_->setText(text);
}

void CBtnInputBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Press();
  CBitmapButton::mousePressEvent(event);
}

}  // namespace wendrup
