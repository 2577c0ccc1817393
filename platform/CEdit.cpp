// Digits-only typing for edits.
#include "platform/CEdit.h"

#include <QKeyEvent>

namespace wendrup {

void CEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool typed =
      !text.isEmpty() && text.at(0).isPrint() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (digits_only_ && typed) {
    for (QChar c : text)
      if (c < u'0' || c > u'9') {
        event->accept();  // refused, like a number edit's beep
        return;
      }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace wendrup
