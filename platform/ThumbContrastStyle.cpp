// The scroll bar's thumb over the style's own drawing.
#include "platform/ThumbContrastStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace wendrup {

// The base style draws the whole control first and the thumb is painted over it, so the track and
// other kinds of control keep the desktop's look.
void ThumbContrastStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control != CC_ScrollBar || !(option->state & State_Enabled)) return;
  const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
  if (thumb.isEmpty()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  // A pressed thumb a little darker still.
  painter->setBrush(option->activeSubControls & SC_ScrollBarSlider ? kThumb.darker(120) : kThumb);
  // Inset by 2 pixels left and right and 1 above and below: a 14 by 40 thumb is painted 10 by 38.
  painter->drawRoundedRect(QRectF(thumb).adjusted(2, 1, -2, -1), 2, 2);
  painter->restore();
}

}  // namespace wendrup
