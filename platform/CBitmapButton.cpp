// Owner-drawn bitmap buttons.
#include "platform/CBitmapButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include "platform/Resources.h"

namespace wendrup {

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
}

void CBitmapButton::LoadBitmaps(const QPixmap& normal, const QPixmap& pressed) {
  normal_ = normal;
  pressed_ = pressed;
  update();
}

void CBitmapButton::LoadBitmaps(int normal_id, int pressed_id) {
  LoadBitmaps(LoadBitmapResource(normal_id),
              pressed_id ? LoadBitmapResource(pressed_id) : QPixmap());
}

QSize CBitmapButton::sizeHint() const {
  return normal_.isNull() ? QSize(16, 16) : normal_.deviceIndependentSize().toSize();
}

void CBitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap& picture = isDown() && !pressed_.isNull() ? pressed_ : normal_;
  if (!picture.isNull()) painter.drawPixmap(rect(), picture);
  if (hasFocus()) {  // the dotted focus rectangle of a focused owner-drawn button
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

}  // namespace wendrup
