// A static picture of a dialog template: a strip repeats its one row or
// column, never scaling the picture across, and the pointer passes through.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>

#include "platform/CStaticBitmap.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

// Four distinct colours along the bitmap's long side.
QPixmap Strip(bool vertical) {
  const QRgb colours[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00};
  QImage image(vertical ? QSize(1, 4) : QSize(4, 1), QImage::Format_RGB32);
  for (int i = 0; i < 4; ++i) image.setPixel(vertical ? 0 : i, vertical ? i : 0, colours[i]);
  return QPixmap::fromImage(image);
}

TEST(StaticBitmap, AOnePixelStripRepeatsAlongItsLengthUnscaled) {
  struct Case {
    const char* name;
    bool vertical;  // 1 x 4: repeated across, one column per pixel
    QSize size;     // shorter than the strip across it: cut, not squeezed
  };
  const Case cases[] = {{"1 x 4 bitmap in a 50 x 3 strip", true, QSize(50, 3)},
                        {"4 x 1 bitmap in a 3 x 40 strip", false, QSize(3, 40)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage source = Strip(c.vertical).toImage();
    CStaticBitmap bitmap;
    bitmap.SetBitmap(Strip(c.vertical));
    bitmap.resize(c.size);
    const QImage shown = bitmap.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < c.size.height(); ++y)
      for (int x = 0; x < c.size.width(); ++x)
        ASSERT_EQ(shown.pixel(x, y), c.vertical ? source.pixel(0, y) : source.pixel(x, 0))
            << x << "," << y;
  }
}

TEST(StaticBitmap, ThePointerReachesWhatLiesBeneath) {
  QWidget window;
  window.resize(200, 100);
  QPushButton button(QStringLiteral("under"), &window);
  button.setGeometry(10, 10, 100, 30);
  CStaticBitmap band(&window);
  band.SetBitmap(Strip(true));
  band.setGeometry(0, 0, 200, 50);  // over the button
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(testing::WidgetAt(window, testing::CentreInWindow(button)), &button);
  EXPECT_EQ(testing::WidgetAt(window, QPoint(150, 45)), &window);
}

}  // namespace
}  // namespace wendrup
