// The bitmap button with an owner-given cursor.
#include "controls/CMyBitmapButton.h"

namespace wendrup {

void CMyBitmapButton::SetCursor(const QCursor& cursor) {
  cursor_ = cursor;
  setCursor(cursor);
}

}  // namespace wendrup
