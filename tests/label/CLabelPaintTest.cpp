// What a label paints: its background (solid, default, gradient, none),
// where its text goes, and blinking text.
#include <QApplication>
#include <QBasicTimer>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTimerEvent>

#include "tests/label/LabelTestSupport.h"

namespace wendrup::testing {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

TEST_F(LabelTest, SolidBackgroundCoversTheWholeLabel) {
  CreateLabel(QString(), SS_LEFT, QRect(10, 10, 60, 20)).SetBkColor(QColor(156, 180, 214));
  const QImage image = Snapshot(label_);
  EXPECT_EQ(InkBox(image, QColor(156, 180, 214)), QRect());
}

TEST_F(LabelTest, DefaultBackgroundFollowsTheButtonFaceColour) {
  CreateLabel(QString(), SS_LEFT, QRect(10, 10, 60, 20));
  const QPalette saved = QApplication::palette();
  EXPECT_EQ(Snapshot(label_).pixelColor(30, 10), saved.color(QPalette::Button));

  QPalette changed = saved;
  changed.setColor(QPalette::Button, QColor(12, 34, 56));
  QApplication::setPalette(changed);
  QCoreApplication::processEvents();  // Qt posts the palette change to the widgets
  const QColor after = Snapshot(label_).pixelColor(30, 10);
  QApplication::setPalette(saved);
  QCoreApplication::processEvents();
  EXPECT_EQ(after, QColor(12, 34, 56));
}

// From RGB(10, 200, 0) to RGB(255, 0, 100). With 100 bands the steps are
// 245*256/100 = 627 (red), -512 (green), 256 (blue); with 50 bands (50 px,
// one band per pixel) 1254, -1024, 512. A band's channel is value / 256.
TEST_F(LabelTest, GradientBandsFollowTheIntegerSteps) {
  struct Case {
    int width;
    int x;
    QColor expected;
  };
  const Case cases[] = {
      {300, 0, QColor(10, 200, 0)},  // band 0 spans x 0..2
      {300, 2, QColor(10, 200, 0)},
      {300, 3, QColor(12, 198, 1)},      // band 1: (2560 + 627) / 256 = 12
      {300, 150, QColor(132, 100, 50)},  // band 50: 33910 / 256 = 132
      {300, 299, QColor(252, 2, 99)},    // band 99 stops short of 255
      {250, 197, QColor(250, 4, 98)},    // bands of 2 px: band 98
      {250, 249, QColor(252, 2, 99)},    // the last band takes the rest, 198..249
      {50, 0, QColor(10, 200, 0)},
      {50, 1, QColor(14, 196, 2)},   // (2560 + 1254) / 256 = 14
      {50, 49, QColor(250, 4, 98)},  // 64006 / 256 = 250
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width << ", x " << c.x);
    CLabel label;
    label.Create(QString(), SS_LEFT, QRect(0, 0, c.width, 10), &host_, 3002);
    label.SetBkColor(QColor(10, 200, 0), QColor(255, 0, 100), 1);
    const QImage image = Snapshot(label);
    EXPECT_EQ(image.pixelColor(c.x, 0), c.expected);
    EXPECT_EQ(image.pixelColor(c.x, 9), c.expected);
  }
}

// A white label with black text, for reading where the text lands.
class LabelTextTest : public LabelTest {
 protected:
  QRect TextBox(const QString& text, unsigned style, const QSize& size) {
    CreateLabel(text, style, QRect(QPoint(0, 0), size))
        .SetBkColor(kWhite)
        .SetTextColor(kBlack)
        .SetFontName(QStringLiteral("굴림"))
        .SetFontSize(9);
    return InkBox(Snapshot(label_), kWhite);
  }
};

TEST_F(LabelTextTest, StaticTypeAlignsTheText) {
  struct Case {
    const char* name;
    unsigned style;
  };
  for (const Case& c :
       {Case{"left", SS_LEFT}, Case{"centre", SS_CENTER}, Case{"right", SS_RIGHT}}) {
    SCOPED_TRACE(c.name);
    const QRect box = TextBox(QStringLiteral("가나다 ABC"), c.style, QSize(200, 30));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.top(), 4);  // top-aligned in every case
    const int centre = box.left() + box.width() / 2;
    if (c.style == SS_LEFT) {
      EXPECT_LE(box.left(), 2);
    } else if (c.style == SS_CENTER) {
      EXPECT_NEAR(centre, 100, 2);
    } else {
      EXPECT_GE(box.right(), 196);
    }
  }
}

TEST_F(LabelTextTest, OnlyLeftNoWordWrapKeepsALongLineWhole) {
  const QString text = QStringLiteral("가나다 라마바 사아자 차카타");
  const int wrapped = TextBox(text, SS_LEFT, QSize(60, 80)).height();
  const int unwrapped = TextBox(text, SS_LEFTNOWORDWRAP, QSize(60, 80)).height();
  EXPECT_GT(wrapped, 2 * unwrapped);
}

TEST_F(LabelTextTest, CentreImageCentresOneLineBothWays) {
  const QRect box = TextBox(QStringLiteral("AB"), SS_LEFT | SS_CENTERIMAGE, QSize(200, 60));
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.left() + box.width() / 2, 100, 2);
  EXPECT_NEAR(box.top() + box.height() / 2, 30, 3);
}

TEST_F(LabelTextTest, CentreImageWithLineBreaksCentresAcrossFromTheTop) {
  const QRect one_line = TextBox(QStringLiteral("AB"), SS_LEFT, QSize(200, 60));
  const QRect box = TextBox(QStringLiteral("AB\r\nCD"), SS_LEFT | SS_CENTERIMAGE, QSize(200, 60));
  ASSERT_FALSE(box.isEmpty());
  EXPECT_LE(box.top(), 4);
  EXPECT_GT(box.height(), one_line.height() + 5);  // two lines, not one
  EXPECT_NEAR(box.left() + box.width() / 2, 100, 2);
}

TEST_F(LabelTextTest, RotatedTextRisesFromTheCentre) {
  CreateLabel(QStringLiteral("가나다라"), SS_LEFT, QRect(0, 0, 100, 100))
      .SetBkColor(kWhite)
      .SetTextColor(kBlack)
      .SetFontSize(12)
      .SetRotation(90);
  const QRect box = InkBox(Snapshot(label_), kWhite);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GT(box.height(), box.width());
  EXPECT_LE(box.bottom(), 52);  // starts at the centre's baseline and goes up
  EXPECT_LE(box.right(), 52);   // the glyphs' tops point left
}

// Read from the window's screen copy, after the updates the setters asked
// for: an offscreen grab of the widget would paint the parent beneath the
// label anyway and so not show a label that wrongly claims to be opaque.
TEST_F(LabelTest, TransparentLabelShowsItsParent) {
  host_.setAutoFillBackground(true);
  QPalette palette = host_.palette();
  palette.setColor(QPalette::Window, QColor(200, 0, 0));
  host_.setPalette(palette);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  const auto on_screen = [this] {
    QCoreApplication::processEvents();
    return host_.screen()->grabWindow(host_.winId()).toImage().pixelColor(40, 20);
  };
  CreateLabel(QString(), SS_LEFT, QRect(10, 10, 60, 20)).SetBkColor(QColor(0, 0, 200));
  EXPECT_EQ(on_screen(), QColor(0, 0, 200));

  label_.SetTransparent(true);
  EXPECT_EQ(on_screen(), QColor(200, 0, 0));

  label_.SetTransparent(false);
  EXPECT_TRUE(label_.GetExStyle() & WS_EX_TRANSPARENT);
  EXPECT_EQ(on_screen(), QColor(0, 0, 200));
}

TEST_F(LabelTest, BlinkingTextAlternatesBetweenBlackAndItsColour) {
  const QColor red(255, 0, 0);
  CreateLabel(QStringLiteral("HHHH"), SS_LEFT, QRect(0, 0, 120, 40))
      .SetTextColor(red)
      .SetFontSize(20)
      .SetFontBold(true)
      .SetBlinkText(true);
  ASSERT_FALSE(label_.BlinkPhase());
  QImage image = Snapshot(label_);
  EXPECT_TRUE(HasPixel(image, kBlack));
  EXPECT_FALSE(HasPixel(image, red));

  // Someone else's timer is not a blink tick.
  QBasicTimer other;
  other.start(60000, &label_);
  QTimerEvent foreign(other.timerId());
  QCoreApplication::sendEvent(&label_, &foreign);
  other.stop();
  EXPECT_FALSE(label_.BlinkPhase());

  ASSERT_TRUE(QTest::qWaitFor([this] { return label_.BlinkPhase(); }, 10000));
  image = Snapshot(label_);
  EXPECT_TRUE(HasPixel(image, red));
  EXPECT_FALSE(HasPixel(image, kBlack));

  ASSERT_TRUE(QTest::qWaitFor([this] { return !label_.BlinkPhase(); }, 10000));
  EXPECT_TRUE(HasPixel(Snapshot(label_), kBlack));

  // Stopped, the text shows in its colour whatever the last phase was.
  label_.SetBlinkText(false);
  image = Snapshot(label_);
  EXPECT_TRUE(HasPixel(image, red));
  EXPECT_FALSE(HasPixel(image, kBlack));
}

}  // namespace
}  // namespace wendrup::testing
