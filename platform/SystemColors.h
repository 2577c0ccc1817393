// The Windows system colours the controls use, taken from the desktop's palette.
#pragma once

#include <QColor>

namespace wendrup {

enum class SystemColor {
  ButtonFace,  // COLOR_BTNFACE
  WindowText,  // COLOR_WINDOWTEXT
  Menu,        // COLOR_MENU: white, like the background of menus and lists
};

QColor GetSystemColor(SystemColor which);

}  // namespace wendrup
