// ThumbContrastStyle: the desktop's own style, but a scroll bar's thumb is
// drawn dark enough to stand out from its track (at least 3 : 1), which the
// light default thumb on its light track is not.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace wendrup {

class ThumbContrastStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // On the track's rgb(230, 230, 230) about 3.6 : 1.
  static constexpr QColor kThumb{118, 118, 118};

  ThumbContrastStyle() = default;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace wendrup
