// The spin arrow: its press and its hand cursor.
#include "controls/CMyBtn.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>

#include "engine/ReadAmount.h"

namespace wendrup {
namespace {

// The number a press turns `n` into.
int StepValue(int n, int step, int limit) {
  // Summed in 64 bits so a number at the 32-bit edge cannot overflow; a sum
  // that stops short of the limit always fits back into 32 bits.
  const int64_t sum = static_cast<int64_t>(n) + step;
  if (step > 0) return sum >= limit ? limit : static_cast<int>(sum);
  if (step < 0) return sum <= limit ? limit : static_cast<int>(sum);
  return n;
}

}  // namespace

void CMyBtn::StepLinkedEdit() {
  if (!linked_edit_) return;
  QString text = linked_edit_->text();
  text.remove(QLatin1Char(','));
  const int n = ParseLeadingInteger(text.toStdString());
  // setText runs the edit's own change handling, which fills its target.
  linked_edit_->setText(QString::number(StepValue(n, step_, limit_)));
}

void CMyBtn::mousePressEvent(QMouseEvent* event) {
  // The step comes on the press itself; release and holding add nothing.
  if (event->button() == Qt::LeftButton) StepLinkedEdit();
  CBitmapButton::mousePressEvent(event);
}

void CMyBtn::keyPressEvent(QKeyEvent* event) {
  // Space and Enter on a focused arrow step as a press does.
  const int key = event->key();
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    StepLinkedEdit();
    event->accept();
    return;
  }
  CBitmapButton::keyPressEvent(event);
}

void CMyBtn::enterEvent(QEnterEvent* event) {
  if (!has_hand_cursor_) {
    has_hand_cursor_ = true;
    setCursor(Qt::PointingHandCursor);
  }
  CBitmapButton::enterEvent(event);
}

}  // namespace wendrup
