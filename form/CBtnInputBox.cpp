// The input-box button's press.
#include "form/CBtnInputBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include "engine/FormatAmount.h"
#include "form/CMoneyEdit.h"
#include "form/InputBoxAccessible.h"
#include "inputs/FillRules.h"

namespace wendrup {

CBtnInputBox::CBtnInputBox(QWidget* parent) : CBitmapButton(parent) {
  // A click leaves the focus in the edit the user is typing in; Tab stops here.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  InstallInputBoxAccessibility();
}

void CBtnInputBox::SetRowName(const QString& row) {
  row_name_ = row;
  setAccessibleName(row);
}

void CBtnInputBox::ShowBitmap(int bitmap) {
  const bool was_on = IsOn();
  bitmap_ = bitmap;
  // Only the normal picture: a pressed button looks the same.
  LoadBitmaps(bitmap);
  if (was_on != IsOn()) {
    QAccessible::State pressed;
    pressed.checked = true;
    pressed.pressed = true;
    QAccessibleStateChangeEvent changed(this, pressed);
    QAccessible::updateAccessibility(&changed);
  }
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
  filled_ = text;
  target_->setText(text);
}

void CBtnInputBox::Refill() {
  if (!IsOn() || !target_ || !rule_) return;
  // An amount typed over the filled one is the person's own: it stays.
  const auto bare = [](QString text) { return text.remove(QLatin1Char(',')); };
  if (bare(target_->text()) != bare(filled_)) return;
  filled_ = QString::fromStdString(AmountText(rule_(1)));
  target_->setText(filled_);
}

void CBtnInputBox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
      !event->isAutoRepeat()) {
    Press();
    event->accept();
    return;
  }
  CBitmapButton::keyPressEvent(event);
}

void CBtnInputBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Press();
  CBitmapButton::mousePressEvent(event);
}

}  // namespace wendrup
