// The static control base.
#include "platform/CStatic.h"

namespace wendrup {

CStatic::CStatic(QWidget* parent) : QWidget(parent) { FollowNotifyStyle(); }

void CStatic::FollowNotifyStyle() {
  // Without SS_NOTIFY a static control is no target for the pointer: presses,
  // moves and wheel turns go to whatever lies beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents, !(style_ & SS_NOTIFY));
}

void CStatic::Create(const QString& text, unsigned style, const QRect& rect, QWidget* parent,
                     int /*id*/) {
  if (parent != parentWidget()) setParent(parent);
  text_ = text;
  style_ = style;
  setGeometry(rect);
  FollowNotifyStyle();
  created_ = true;
  PreSubclassWindow();
  show();
}

void CStatic::SetWindowText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  update();
}

void CStatic::ModifyStyle(unsigned remove, unsigned add) {
  style_ = (style_ & ~remove) | add;
  FollowNotifyStyle();
  StyleChanged();
}

void CStatic::ModifyStyleEx(unsigned remove, unsigned add) {
  ex_style_ = (ex_style_ & ~remove) | add;
  StyleChanged();
}

}  // namespace wendrup
