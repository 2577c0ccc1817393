// The resizable dialog: anchored layout, size types, minimum size and the
// background bitmap modes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "controls/CResizableDialog.h"

namespace wendrup {
namespace {

// Drives the dialog by resizing it, by calling its size handler directly or by giving it a bitmap,
// then reads back child rectangles, window sizes or rendered pixels. Layout entries are registered
// before Create(), and sizes that arrive earlier than Create() must leave the layout alone. The
// two template numbers select the behaviour under test: the child panel may shrink freely, while
// the top-level window is held at its initial size.
constexpr int kChildTemplate = 901;      // child panel
constexpr int kResizableTemplate = 902;  // top-level window with a sizing frame

// Lets a test send size types the platform never sends here.
class Panel : public CResizableDialog {
 public:
  using CResizableDialog::CResizableDialog;
  using CResizableDialog::OnSize;
};

// A child panel on a shown parent, with one child anchored at 50 % of the
// width, offset -10, and to the bottom right corner less 5 pixels.
class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() : panel_(kChildTemplate) {
    parent_.resize(800, 600);
    // Owned by panel_, which deletes it.
    child_ = new QWidget(&panel_);
    CResizableDialog::LayoutEntry entry;
    entry.window = child_;
    entry.top_left_percent = QPoint(50, 0);
    entry.top_left_offset = QPoint(-10, 10);
    entry.bottom_right_percent = QPoint(100, 100);
    entry.bottom_right_offset = QPoint(-5, -5);
    panel_.AddLayoutEntry(entry);
    parent_.show();
  }

  QWidget parent_;
  // Declared after parent_ so that it is destroyed first. A Qt parent deletes the children still
  // attached to it, which must not happen to a member object.
  Panel panel_;
  QWidget* child_;
};

TEST_F(LayoutTest, AnchorsTruncateEachProductBeforeTheOffset) {
  ASSERT_TRUE(panel_.Create(&parent_));
  // Qt holds back resize events while a widget is hidden, so the panel has to be visible for
  // resize() to lay out the child at once.
  panel_.show();
  // The left edge is 50 x width / 100 - 10. A width of 399 gives 199.5, cut to 199, then 189; a
  // width of 21 gives 10 - 10 = 0.
  struct Case {
    int width, left;
  };
  // 50 × 401 / 100 = 200.5, truncated to 200, then -10.
  const Case cases[] = {{400, 190}, {401, 190}, {399, 189}, {21, 0}};
  for (const Case& c : cases) {
    panel_.resize(c.width, 300);
    // A QRect built from two points includes both of them, so an edge at 100 % less 5 has its last
    // pixel at width - 6: 394 for a width of 400, and 294 for the height of 300.
    EXPECT_EQ(child_->geometry(), QRect(QPoint(c.left, 10), QPoint(c.width - 6, 294)))
        << "width " << c.width;
  }
  // The panel still has the last case's size, 21 x 300, and the grip is a square in its bottom
  // right corner.
  const int grip = panel_.GripRect().width();
  EXPECT_GT(grip, 0);
  EXPECT_EQ(panel_.GripRect(), QRect(21 - grip, 300 - grip, grip, grip));
}

TEST_F(LayoutTest, SizesBeforeInitialisationAndOfOtherWindowsLeaveTheLayout) {
  const QRect placed(1, 2, 3, 4);
  child_->setGeometry(placed);
  panel_.resize(400, 300);  // not created yet: not initialised
  // Called directly as well, because the hidden panel need not receive the resize event from the
  // line above.
  panel_.OnSize(CResizableDialog::SIZE_RESTORED, 400, 300);
  EXPECT_EQ(child_->geometry(), placed);

  ASSERT_TRUE(panel_.Create(&parent_));
  panel_.show();
  panel_.resize(400, 300);
  // Moves the child off its anchored place, so that any layout run by the next calls would show.
  child_->setGeometry(placed);
  for (int type : {CResizableDialog::SIZE_MAXSHOW, CResizableDialog::SIZE_MAXHIDE}) {
    panel_.OnSize(type, 400, 300);
    EXPECT_EQ(child_->geometry(), placed) << "size type " << type;
  }
  // The size is the same as before, so the new layout can only come from the size type. 50 x 400 /
  // 100 - 10 = 190.
  panel_.OnSize(CResizableDialog::SIZE_MAXIMIZED, 400, 300);
  EXPECT_EQ(child_->geometry().left(), 190);
}

TEST(ResizableDialogMinimumSize, AWindowKeepsItsInitialSizeAsItsSmallest) {
  CResizableDialog window(kResizableTemplate);
  EXPECT_EQ(window.minimumSize(), QSize(0, 0));
  ASSERT_TRUE(window.Create(nullptr));
  const QSize initial = window.size();
  // An empty initial size would make the comparisons with half and double of it meaningless.
  ASSERT_FALSE(initial.isEmpty());
  EXPECT_EQ(window.minimumSize(), initial);
  // Qt raises a requested size to the minimum size, so the window stays as it was.
  window.resize(initial / 2);
  EXPECT_EQ(window.size(), initial);
  window.resize(initial * 2);
  EXPECT_EQ(window.size(), initial * 2);

  // Switching the option off must also release a minimum that Create() has already set.
  window.SetUseMinTrackSize(false);
  window.resize(initial / 2);
  EXPECT_EQ(window.size(), initial / 2);
}

TEST(ResizableDialogMinimumSize, AChildPanelFollowsItsParentBelowItsTemplateSize) {
  QWidget parent;
  CResizableDialog panel(kChildTemplate);
  ASSERT_TRUE(panel.Create(&parent));
  const QSize initial = panel.size();
  // Unlike the top-level window, the panel has to accept half its initial size, or it would stick
  // out of a small parent.
  panel.setGeometry(0, 0, initial.width() / 2, initial.height() / 2);
  EXPECT_EQ(panel.size(), initial / 2);
}

// Background painting, checked on the rendered panel.
class BackgroundTest : public ::testing::Test {
 protected:
  // QRgb is alpha, red, green, blue. The alpha is ff because pixels read from a Format_RGB32 image
  // come back opaque.
  static constexpr QRgb kRed = 0xffff0000, kBlue = 0xff0000ff, kGreen = 0xff00ff00,
                        kYellow = 0xffffff00;

  BackgroundTest() : panel_(kChildTemplate) {
    panel_.Create(&parent_);
    // The pixel positions in the tests below are worked out for this 100 x 50 client area.
    panel_.resize(100, 50);
  }

  // A w × h bitmap in `fill` with its top-left pixel red.
  static QPixmap Marked(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixel(0, 0, kRed);
    return QPixmap::fromImage(image);
  }

  // grab() paints the panel without showing it. The fixed format lets pixels be compared with the
  // colour constants whatever format the pixmap has.
  QImage Render() { return panel_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget parent_;
  CResizableDialog panel_;
};

TEST_F(BackgroundTest, TileCoversTheClientFromItsOrigin) {
  ASSERT_TRUE(panel_.SetBackgroundBitmap(Marked(7, 6, kBlue), CResizableDialog::kTile));
  const QImage image = Render();
  ASSERT_EQ(image.size(), QSize(100, 50));
  // 100 is no multiple of 7 and 50 none of 6, so the cut tiles at the right and bottom edges are
  // checked too. The assertion stops at the first wrong pixel instead of reporting thousands.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(image.pixel(x, y), x % 7 == 0 && y % 6 == 0 ? kRed : kBlue) << x << "," << y;
}

TEST_F(BackgroundTest, CentreCentresASmallBitmapAndPinsALargeOneAtTheCorner) {
  ASSERT_TRUE(panel_.SetBackgroundBitmap(Marked(11, 10, kBlue), CResizableDialog::kCentre));
  QImage image = Render();
  EXPECT_EQ(image.pixel(44, 20), kRed);  // (100 - 11) / 2 = 44, (50 - 10) / 2 = 20
  EXPECT_NE(image.pixel(43, 20), kBlue);
  // The bitmap's last pixel: 44 + 11 - 1 = 54 and 20 + 10 - 1 = 29. The pixels just outside must
  // not be blue.
  EXPECT_EQ(image.pixel(54, 29), kBlue);
  EXPECT_NE(image.pixel(55, 29), kBlue);

  ASSERT_TRUE(panel_.SetBackgroundBitmap(Marked(300, 20, kBlue), CResizableDialog::kCentre));
  image = Render();
  // Centring alone would put x at (100 - 300) / 2 = -100 and lose the red corner. In y, (50 - 20)
  // / 2 = 15, so the last row is 15 + 20 - 1 = 34.
  EXPECT_EQ(image.pixel(0, 15), kRed);  // wider than the client: x 0; lower: centred in y
  EXPECT_EQ(image.pixel(99, 34), kBlue);
  EXPECT_NE(image.pixel(50, 35), kBlue);
}

TEST_F(BackgroundTest, StretchFillsTheClientWithTheWholeBitmap) {
  QImage quarters(2, 2, QImage::Format_RGB32);
  quarters.setPixel(0, 0, kRed);
  quarters.setPixel(1, 0, kBlue);
  quarters.setPixel(0, 1, kGreen);
  quarters.setPixel(1, 1, kYellow);
  ASSERT_TRUE(panel_.SetBackgroundBitmap(QPixmap::fromImage(quarters), CResizableDialog::kStretch));
  const QImage image = Render();
  // Checks the four corners only, away from the seams where scaling could blend two colours.
  EXPECT_EQ(image.pixel(0, 0), kRed);
  EXPECT_EQ(image.pixel(99, 0), kBlue);
  EXPECT_EQ(image.pixel(0, 49), kGreen);
  EXPECT_EQ(image.pixel(99, 49), kYellow);
}

TEST_F(BackgroundTest, WithoutAUsableBitmapOrModeThePanelLooksAsByDefault) {
  // Taken before any bitmap is set, as the reference for the default look.
  const QImage plain = Render();
  EXPECT_FALSE(panel_.SetBackgroundBitmap(QPixmap(0, 10), CResizableDialog::kTile));
  EXPECT_FALSE(panel_.SetBackgroundBitmap(QPixmap(10, 0), CResizableDialog::kTile));
  EXPECT_FALSE(panel_.SetBackgroundBitmap(QPixmap(), CResizableDialog::kTile));
  EXPECT_TRUE(panel_.BackgroundBitmap().isNull());
  EXPECT_EQ(Render(), plain);

  // A mode of 3 is accepted by the setter, but painting must then leave the default look.
  ASSERT_TRUE(panel_.SetBackgroundBitmap(Marked(5, 5, kBlue), 3));
  EXPECT_EQ(Render(), plain);
}

}  // namespace
}  // namespace wendrup
