// Owner-drawn bitmap buttons.
#include "platform/CBitmapButton.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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
  if (!picture.isNull() && isEnabled()) {
    painter.drawPixmap(rect(), picture);
  } else if (!picture.isNull()) {
    // Greyed as the style greys a disabled icon, so a button that takes no
    // press does not look like one that does.
    QStyleOption option;
    option.initFrom(this);
    painter.drawPixmap(rect(), style()->generatedIconPixmap(QIcon::Disabled, picture, &option));
  }
  if (hasFocus()) {
    // A plain rectangle in the text colour: the style's dotted one vanishes
    // on the pictures. Inside it a line in the window's colour, so that one
    // of the two stands out from a dark picture as the other from a light
    // one. A button too small for an inset frame has it at its rim.
    const bool inset = std::min(width(), height()) >= 16;
    const int at = inset ? 2 : 0;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(at, at, -at - 1, -at - 1));
    if (inset) {
      painter.setPen(palette().color(QPalette::Window));
      painter.drawRect(rect().adjusted(at + 1, at + 1, -at - 2, -at - 2));
    }
  }
}

void CBitmapButton::keyPressEvent(QKeyEvent* event) {
  // Enter presses a focused button as Space does.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat() &&
      !(event->modifiers() & ~Qt::KeypadModifier)) {
    click();
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace wendrup
