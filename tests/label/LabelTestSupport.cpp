// Helpers of the label tests.
#include "tests/label/LabelTestSupport.h"

#include <QPixmap>
#include <QTest>

namespace wendrup::testing {

QImage Snapshot(QWidget& widget) {
  // RGB32 carries no alpha, so each pixel reads back opaque and equals an opaque QColor with the
  // same red, green and blue.
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect InkBox(const QImage& image, const QColor& background) {
  QRect box;
  // Uniting a null QRect with a pixel gives that pixel, so the first difference starts the box:
  // (2, 3) and (5, 4) give x 2, y 3, width 4, height 2.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

bool HasPixel(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

void LabelTest::SetUp() {
  host_.resize(400, 200);
  host_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
}

CLabel& LabelTest::CreateLabel(const QString& text, unsigned style, const QRect& rect) {
  label_.Create(text, style, rect, &host_, 3001);
  return label_;
}

}  // namespace wendrup::testing
