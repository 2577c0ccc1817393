// FocusFrameStyle: the desktop's own style, but the control that has the
// keyboard focus (a push button, a check box, a list to choose from) always
// shows it with a frame dark enough to stand out from
// light surroundings (at least 3 : 1), however the focus came: by Tab, an
// access key, a dialog opening or the program itself. The desktop style
// draws its focus only after a Tab, and a push button's as a thin change of
// its rim's colour.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace wendrup {

class FocusFrameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // About 10 : 1 on white, 9 : 1 on a push button's light grey.
  static constexpr QColor kFrame{20, 60, 140};
  // The thickness of a push button's frame.
  static constexpr int kButtonFrame = 2;

  FocusFrameStyle() = default;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Makes the style the application's; once the QApplication exists.
void InstallWindowStyle();

}  // namespace wendrup
