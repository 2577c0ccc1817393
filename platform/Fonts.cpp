// Font face mapping and point sizes.
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QScreen>

namespace wendrup {

QString MapFontFace(const QString& windows_face) {
  if (windows_face == QStringLiteral("굴림체") || windows_face == QStringLiteral("돋움체"))
    return QStringLiteral("NanumGothicCoding");
  if (windows_face == QStringLiteral("굴림") || windows_face == QStringLiteral("돋움") ||
      windows_face == QStringLiteral("MS 셸 대화 상자") ||
      windows_face == QStringLiteral("MS Shell Dlg"))
    return QStringLiteral("NanumGothic");
  return windows_face;
}

// Adding 36, half the divisor, rounds to the nearest pixel: 8 pt at 96 dpi is (768 + 36) / 72 =
// 11.
int PointsToPixels(int points, int dpi) { return (points * dpi + 36) / 72; }

int ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Qt has no primary screen to return when none is connected; 96 then keeps point sizes
  // computable.
  return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace wendrup
