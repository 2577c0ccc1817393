// The main window on a screen of twice the density (the suite scales its
// screen by 2): every picture is the one drawn at twice the size, and
// every logical size and position is the one of a plain screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/CDlgMain.h"
#include "platform/CStaticBitmap.h"
#include "tests/app/OfflineNotices.h"

namespace wendrup {
namespace {

class DenseScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "a screen scaled by 2";
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QRect Item(int id) { return window.GetDlgItem(id)->geometry(); }

  CDlgMain window{nullptr, OfflineNotices()};
};

// A picture drawn at twice `logical`, shown at `logical`.
void ExpectDense(const QPixmap& picture, QSize logical, const char* what) {
  EXPECT_EQ(picture.devicePixelRatio(), 2.0) << what;
  EXPECT_EQ(picture.size(), logical * 2) << what;
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), logical) << what;
}

TEST_F(DenseScreenTest, SizesAndPlacesAreThoseOfAPlainScreen) {
  EXPECT_EQ(window.size(), QSize(402, 592));
  EXPECT_EQ(window.FrameRect(), QRect(2, 78, 398, 403));  // 2, 78, W-4, H-189
  EXPECT_EQ(Item(1024), QRect(0, 0, 4, 41));
  EXPECT_EQ(Item(1025), QRect(4, 0, 398, 41));
  EXPECT_EQ(Item(161), QRect(5, 4, 259, 30));
  EXPECT_EQ(Item(1023), QRect(322, 12, 68, 23));   // W-80
  EXPECT_EQ(Item(1043), QRect(33, 40, 359, 38));   // W-43
  EXPECT_EQ(Item(1022), QRect(80, 484, 102, 25));  // H-108
  EXPECT_EQ(Item(1001), QRect(71, 518, 260, 62));  // (W-260)/2, H-74
  CDlgBody1& form = window.InputForm();
  // Row 3's input box at (225, 60) to (260, 80); row 5's arrows at y 118.
  EXPECT_EQ(form.InputBoxButtons()[0].geometry(), QRect(225, 60, 35, 20));
  EXPECT_EQ(form.CountArrows()[0].geometry(), QRect(253, 117, 7, 4));
  EXPECT_EQ(form.CountArrows()[1].geometry(), QRect(253, 124, 7, 4));
}

TEST_F(DenseScreenTest, EveryPictureIsTheOneDrawnAtTwiceTheSize) {
  const struct {
    int id;
    QSize logical;
  } skin[] = {
      {1024, {4, 41}}, {1025, {1, 41}}, {1026, {4, 41}},  {1028, {4, 8}},
      {1027, {1, 8}},  {1029, {4, 8}},  {161, {259, 30}}, {1042, {31, 38}},
      {1043, {1, 38}}, {1044, {8, 38}}, {1045, {1, 4}},
  };
  for (const auto& s : skin) {
    const auto* bitmap = qobject_cast<CStaticBitmap*>(window.GetDlgItem(s.id));
    ASSERT_NE(bitmap, nullptr) << s.id;
    ExpectDense(bitmap->Bitmap(), s.logical, std::to_string(s.id).c_str());
  }
  ExpectDense(window.CalculatorButton().NormalBitmap(), {68, 23}, "calculator");
  ExpectDense(window.ResultButton().NormalBitmap(), {102, 25}, "result");
  ExpectDense(window.SaveButton().NormalBitmap(), {102, 25}, "save");
  ExpectDense(window.StartOverButton().NormalBitmap(), {102, 25}, "start over");
  CDlgBody1& form = window.InputForm();
  ExpectDense(form.InputBoxButtons()[0].NormalBitmap(), {35, 16}, "input box");
  ExpectDense(form.CountArrows()[0].NormalBitmap(), {7, 4}, "up arrow");
  ExpectDense(form.CountArrows()[1].NormalBitmap(), {7, 4}, "down arrow");

  window.ResultButton().click();  // the result view's own pictures
  ExpectDense(window.ResultButton().NormalBitmap(), {102, 25}, "back");
  ExpectDense(form.InputBoxButtons()[0].NormalBitmap(), {35, 16}, "input box");

  // The banner: 260 x 62 on screen, 520 x 124 pixels behind it.
  EXPECT_EQ(window.Banner().size(), QSize(260, 62));
  EXPECT_EQ(window.Banner().PictureSize(), QSize(260, 62));
  const QImage banner = window.Banner().SurfaceSnapshot();
  EXPECT_EQ(banner.size(), QSize(520, 124));
  EXPECT_EQ(banner.devicePixelRatio(), 2.0);

  // The icon at 128 logical pixels is the 256-pixel picture, not an enlargement.
  const QPixmap icon = window.windowIcon().pixmap(QSize(128, 128), 2.0);
  EXPECT_EQ(icon.size(), QSize(256, 256));
  EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(256, 256)));
}

}  // namespace
}  // namespace wendrup
