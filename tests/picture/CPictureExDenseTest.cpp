// The picture control on a screen of twice the density (the suite scales
// its screen by 2): a resource drawn at twice the size is chosen, unless its
// size is not twice a whole size - then the plain picture shows.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>

#include "controls/CPictureEx.h"

namespace wendrup {
namespace {

TEST(DensePicture, TwiceTheSizeIsChosenOnlyWhenItHalvesEvenly) {
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "a screen scaled by 2";
  struct Case {
    int id;
    QRgb shown;  // red: the picture at twice the size; green: the plain one
    qreal ratio;
  } const cases[] = {
      {990, qRgb(255, 0, 0), 2.0},  // 4 x 4 over 2 x 2
      {991, qRgb(0, 255, 0), 1.0},  // 5 x 4 halves to no whole size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    QWidget window;
    CPictureEx picture(&window);
    ASSERT_TRUE(picture.LoadFromResource(c.id, QStringLiteral("GIF")));
    picture.Draw();
    EXPECT_EQ(picture.PictureSize(), QSize(2, 2));
    const QImage surface = picture.SurfaceSnapshot();
    EXPECT_EQ(surface.devicePixelRatio(), c.ratio);
    EXPECT_EQ(surface.pixel(0, 0), c.shown);
  }
}

}  // namespace
}  // namespace wendrup
