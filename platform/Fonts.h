// Fonts: the Windows face names the program asks for, mapped to installed
// Korean fonts, and point sizes turned into pixel heights.
#pragma once

#include <QFont>
#include <QString>

namespace wendrup {

// The installed family that stands in for a Windows face name: "굴림체"
// (fixed width) becomes NanumGothicCoding, "굴림", "돋움" and the dialog font
// NanumGothic; other names are kept.
QString MapFontFace(const QString& windows_face);

// The cell height in pixels of a font of `points` on a screen of `dpi`
// pixels per inch, rounded like the Windows point-font request (9 pt at
// 96 dpi is 12 pixels).
int PointsToPixels(int points, int dpi);

// The screen's pixels per logical inch (96 on the usual screens and offscreen).
int ScreenDpi();

}  // namespace wendrup
