// The focus frame over the style's own drawing.
#include "platform/FocusFrameStyle.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace wendrup {
namespace {

// A frame `thickness` pixels wide just inside `rect`.
void FillFrame(QPainter& painter, const QRect& rect, int thickness, const QColor& colour) {
  const int t = std::min({thickness, rect.width() / 2, rect.height() / 2});
  if (t <= 0) return;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), t), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom() - t + 1, rect.width(), t), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + t, t, rect.height() - 2 * t), colour);
  painter.fillRect(QRect(rect.right() - t + 1, rect.top() + t, t, rect.height() - 2 * t), colour);
}

}  // namespace

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  painter->save();
  FillFrame(*painter, option->rect, kButtonFrame, kFrame);
  painter->restore();
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  // A list to choose from or a number box: framed as a push button is.
  if ((control != CC_ComboBox && control != CC_SpinBox) || !(option->state & State_HasFocus))
    return;
  painter->save();
  FillFrame(*painter, option->rect, kButtonFrame, kFrame);
  painter->restore();
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameFocusRect) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Asked for by a focused check box, radio button or item: a solid line,
  // whatever moved the focus.
  painter->save();
  FillFrame(*painter, option->rect, 1, kFrame);
  painter->restore();
}

void InstallWindowStyle() {
  if (!qobject_cast<FocusFrameStyle*>(QApplication::style()))
    QApplication::setStyle(new FocusFrameStyle);
}

}  // namespace wendrup
