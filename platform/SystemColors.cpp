// System colours from the application palette.
#include "platform/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace wendrup {

QColor GetSystemColor(SystemColor which) {
  const QPalette palette = QGuiApplication::palette();
  switch (which) {
    case SystemColor::ButtonFace:
      return palette.color(QPalette::Button);
    case SystemColor::WindowText:
      return palette.color(QPalette::WindowText);
    case SystemColor::Menu:
      // The menu colour is the white of text and list backgrounds, not the
      // grey of dialogs.
      return palette.color(QPalette::Base);
  }
  return {};
}

}  // namespace wendrup
