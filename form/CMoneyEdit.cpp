// The amount edit's focus gain and loss.
#include "form/CMoneyEdit.h"

#include <QFocusEvent>

namespace wendrup {

// Switches the amount between bare and grouped digits, each time after the base handler has
// updated the flags that keep OnTextChange from regrouping the new text.
void CMoneyEdit::focusInEvent(QFocusEvent* event) {
  CEditTrans::focusInEvent(event);
  if (IsPassing(event)) return;
  ReplaceText(QString(text()).remove(QLatin1Char(',')));
  SetBkColor(kFocusBackground);
}

void CMoneyEdit::focusOutEvent(QFocusEvent* event) {
  CEditTrans::focusOutEvent(event);
  if (IsPassing(event)) return;
  RegroupAtRest();
  SetBkColor(kRestBackground);
}

}  // namespace wendrup
