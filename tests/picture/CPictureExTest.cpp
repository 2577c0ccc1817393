// The picture control: stills, animation, disposal, stop and resume, and
// data that is no good.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QBuffer>
#include <QWidget>

#include "controls/CPictureEx.h"
#include "tests/picture/PictureTestSupport.h"

namespace wendrup {
namespace {

using test::GifWriter;
using test::kPalette;
using test::SolidImage;

class PictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::UseDistinctSystemColours(); }

  bool Load(const std::vector<std::uint8_t>& bytes) {
    // An exact-size block, so AddressSanitizer sees any read past the end.
    const std::vector<std::uint8_t> exact(bytes);
    return picture.Load(QByteArrayView(reinterpret_cast<const char*>(exact.data()), exact.size()));
  }

  QRgb Pixel(int x, int y) const { return picture.SurfaceSnapshot().pixel(x, y); }

  // Waits for the frame after `frame` to be next, so `frame` has been disposed.
  bool WaitPast(unsigned frame) {
    return test::WaitUntil([&] { return picture.CurrentFrame() == frame + 1; });
  }

  QWidget window;
  CPictureEx picture{&window};
};

TEST_F(PictureTest, OneFrameGifIsAStillWithTransparencyShowingTheMenuColour) {
  picture.Create(QString(), 0, QRect(5, 7, 10, 10), &window, 3001);
  // The built-in banner's shape: 260 x 62, one frame, a transparent colour.
  GifWriter gif(260, 62, kPalette);
  test::GifImage image = SolidImage(0, 0, 260, 62, test::kYellow);
  std::fill_n(image.pixels.begin(), 130, test::kRed);  // top row, left half
  gif.Frame({0, 0, test::kYellow}, image);

  ASSERT_TRUE(Load(gif.Finish()));
  EXPECT_EQ(picture.PictureSize(), QSize(260, 62));
  EXPECT_EQ(picture.geometry(), QRect(5, 7, 260, 62));
  EXPECT_EQ(picture.FrameCount(), 0u);

  picture.Draw();
  EXPECT_FALSE(picture.IsAnimating());
  EXPECT_EQ(Pixel(0, 0), test::kRedRgb);
  EXPECT_EQ(Pixel(200, 30), test::kMenu.rgb());
  // Paint copies the surface to the window.
  const QImage shown = picture.grab().toImage();
  EXPECT_EQ(shown.pixel(0, 0), test::kRedRgb);
  EXPECT_EQ(shown.pixel(200, 30), test::kMenu.rgb());
}

QByteArray PngOf(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

std::vector<std::uint8_t> ToVector(const QByteArray& bytes) {
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

TEST_F(PictureTest, DataThatIsNoGif87aOr89aGoesToQtWhole) {
  const struct {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool loads;
    QSize size;
  } cases[] = {
      {"png", ToVector(PngOf(QSize(7, 5), Qt::blue)), true, QSize(7, 5)},
      {"GIF88a of two frames",
       GifWriter(16, 8, kPalette, "GIF88a")
           .Image(SolidImage(0, 0, 8, 8, test::kRed))
           .Image(SolidImage(8, 0, 8, 8, test::kBlue))
           .Finish(),
       false, QSize()},
      {"garbage", std::vector<std::uint8_t>(100, 0x5A), false, QSize()},
      {"nothing", {}, false, QSize()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.bytes), c.loads);
    EXPECT_EQ(picture.PictureSize(), c.size);
    EXPECT_EQ(picture.FrameCount(), 0u);
    picture.Draw();
    EXPECT_FALSE(picture.IsAnimating());
    if (c.loads) {
      EXPECT_EQ(Pixel(3, 3), QColor(Qt::blue).rgb());
    }
  }
}

TEST_F(PictureTest, TwoFramesPlayInOrderAndStartOverOnTheButtonFace) {
  ASSERT_TRUE(Load(test::TwoFrameGif(100, 5)));
  ASSERT_EQ(picture.FrameCount(), 2u);
  const std::vector<GifFrame> frames = picture.Frames();
  EXPECT_EQ(frames[0].Rect(), QRect(0, 0, 8, 8));
  EXPECT_EQ(frames[1].Rect(), QRect(8, 0, 8, 8));
  EXPECT_EQ(frames[0].delay, 100u);
  EXPECT_EQ(frames[1].delay, 5u);
  EXPECT_EQ(picture.SurfaceSnapshot().pixel(12, 4), test::kMenu.rgb());

  picture.Draw();
  picture.Draw();  // already playing: no second worker
  EXPECT_TRUE(picture.IsAnimating());
  // First run: frame 0 on the menu colour the surface was filled with.
  EXPECT_TRUE(test::WaitUntil(
      [&] { return Pixel(4, 4) == test::kRedRgb && Pixel(12, 4) == test::kMenu.rgb(); }));
  // Frame 1 is drawn in its own rectangle, edge to edge.
  EXPECT_TRUE(test::WaitUntil([&] {
    return Pixel(8, 0) == test::kBlueRgb && Pixel(15, 7) == test::kBlueRgb &&
           Pixel(7, 7) == test::kRedRgb;
  }));
  // After the last frame the picture is cleared and frame 0 drawn again.
  EXPECT_TRUE(test::WaitUntil(
      [&] { return Pixel(4, 4) == test::kRedRgb && Pixel(12, 4) == test::kButtonFace.rgb(); }));
  picture.Stop();
  EXPECT_FALSE(picture.IsAnimating());
}

struct DisposalCase {
  unsigned disposal;
  QRgb after;  // under frame 1 once its delay is over
};

class Disposal : public PictureTest, public ::testing::WithParamInterface<DisposalCase> {};

// Frame 0 fills red, frame 1 puts a blue square on it, frame 2 (long) marks
// a corner pixel only, away from the square.
TEST_P(Disposal, DecidesWhatIsLeftOfAFrameAfterItsDelay) {
  ASSERT_TRUE(Load(GifWriter(16, 16, kPalette)
                       .Frame({5, 1, {}}, SolidImage(0, 0, 16, 16, test::kRed))
                       .Frame({5, GetParam().disposal, {}}, SolidImage(2, 2, 4, 4, test::kBlue))
                       .Frame({1000, 1, {}}, SolidImage(15, 15, 1, 1, test::kYellow))
                       .Finish()));
  picture.Draw();
  ASSERT_TRUE(WaitPast(1));
  picture.Stop();
  const QImage surface = picture.SurfaceSnapshot();
  EXPECT_EQ(surface.pixel(3, 3), GetParam().after);
  EXPECT_EQ(surface.pixel(0, 0), test::kRedRgb);
}

INSTANTIATE_TEST_SUITE_P(PictureTest, Disposal,
                         ::testing::Values(DisposalCase{1, test::kBlueRgb},
                                           DisposalCase{2, test::kButtonFace.rgb()},
                                           DisposalCase{3, test::kRedRgb}));

TEST_F(PictureTest, FrameWithoutControlBlockMovesOnAfterAShortDelay) {
  ASSERT_TRUE(Load(GifWriter(4, 4, kPalette)
                       .Image(SolidImage(0, 0, 4, 4, test::kRed))
                       .Frame({1000, 1, {}}, SolidImage(0, 0, 4, 4, test::kBlue))
                       .Finish()));
  EXPECT_EQ(picture.Frames()[0].delay, gif::kNoDelay);
  picture.Draw();
  EXPECT_TRUE(WaitPast(0));
}

TEST_F(PictureTest, DrawAfterStopResumesAtTheFrameItStoppedOn) {
  ASSERT_TRUE(Load(GifWriter(4, 4, kPalette)
                       .Frame({50, 0, {}}, SolidImage(0, 0, 4, 4, test::kRed))
                       .Frame({50, 0, {}}, SolidImage(0, 0, 4, 4, test::kGreen))
                       .Frame({50, 0, {}}, SolidImage(0, 0, 4, 4, test::kBlue))
                       .Finish()));
  picture.Draw();
  ASSERT_TRUE(test::WaitUntil(
      [&] { return picture.CurrentFrame() == 1 && Pixel(1, 1) == test::kGreenRgb; }));
  picture.Stop();
  EXPECT_FALSE(picture.IsAnimating());
  EXPECT_EQ(picture.CurrentFrame(), 1u);

  // Frame 1 again, then frame 2; frame 0 (red, half a second) never shows.
  picture.Draw();
  bool saw_frame_0 = false;
  EXPECT_TRUE(test::WaitUntil([&] {
    saw_frame_0 |= Pixel(1, 1) == test::kRedRgb;
    return Pixel(1, 1) == test::kBlueRgb;
  }));
  EXPECT_FALSE(saw_frame_0);
}

// Stopped while a disposal-3 frame shows, the resumed worker first puts back
// what was under it; else it would save the frame itself as "what was under".
TEST_F(PictureTest, ResumingOnARestoreFrameFinishesItsDisposalFirst) {
  ASSERT_TRUE(Load(GifWriter(16, 16, kPalette)
                       .Frame({5, 1, {}}, SolidImage(0, 0, 16, 16, test::kRed))
                       .Frame({50, 3, {}}, SolidImage(2, 2, 4, 4, test::kBlue))
                       .Frame({1000, 1, {}}, SolidImage(15, 15, 1, 1, test::kYellow))
                       .Finish()));
  picture.Draw();
  ASSERT_TRUE(test::WaitUntil(
      [&] { return picture.CurrentFrame() == 1 && Pixel(3, 3) == test::kBlueRgb; }));
  picture.Stop();
  picture.Draw();
  ASSERT_TRUE(WaitPast(1));
  picture.Stop();
  EXPECT_EQ(Pixel(3, 3), test::kRedRgb);
}

TEST_F(PictureTest, LoadWhileAnimatingStopsTheWorkerFirst) {
  ASSERT_TRUE(Load(test::TwoFrameGif()));
  picture.Draw();
  ASSERT_TRUE(WaitPast(0));
  ASSERT_TRUE(Load(ToVector(PngOf(QSize(3, 2), Qt::green))));
  EXPECT_FALSE(picture.IsAnimating());
  EXPECT_EQ(picture.FrameCount(), 0u);
  EXPECT_EQ(picture.PictureSize(), QSize(3, 2));
  EXPECT_EQ(picture.CurrentFrame(), 0u);
}

TEST_F(PictureTest, UnloadTwiceLeavesTheEmptyControl) {
  ASSERT_TRUE(Load(test::TwoFrameGif()));
  picture.Draw();
  picture.Unload();
  picture.Unload();
  EXPECT_FALSE(picture.IsReady());
  EXPECT_FALSE(picture.IsAnimating());
  EXPECT_TRUE(picture.PictureSize().isEmpty());
  EXPECT_TRUE(picture.SurfaceSnapshot().isNull());
  picture.Draw();
  EXPECT_FALSE(picture.IsAnimating());
  picture.grab();  // paints nothing, and does not fail
}

TEST_F(PictureTest, FailedLoadLeavesTheControlEmpty) {
  ASSERT_TRUE(Load(test::TwoFrameGif()));
  const std::vector<std::uint8_t> no_frame = GifWriter(4, 4, kPalette).Control({5, 1, {}}).Finish();
  EXPECT_FALSE(Load(no_frame));
  EXPECT_FALSE(picture.IsReady());
  EXPECT_TRUE(picture.PictureSize().isEmpty());
  EXPECT_EQ(picture.FrameCount(), 0u);
  picture.Draw();
  EXPECT_FALSE(picture.IsAnimating());
}

TEST_F(PictureTest, BuiltInBannerLoadsAsAStill) {
  ASSERT_TRUE(picture.LoadFromResource(184, QStringLiteral("GIF")));
  EXPECT_EQ(picture.PictureSize(), QSize(260, 62));
  EXPECT_EQ(picture.size(), QSize(260, 62));
  EXPECT_EQ(picture.FrameCount(), 0u);
  picture.Draw();
  EXPECT_FALSE(picture.IsAnimating());

  EXPECT_FALSE(picture.LoadFromResource(999, QStringLiteral("GIF")));
}

TEST_F(PictureTest, HostileGifsFailOrPlayWhatIsSound) {
  const test::GifImage pixel = SolidImage(0, 0, 1, 1, test::kRed);
  const struct {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool loads;
    std::size_t frames;
  } cases[] = {
      {"screen 65535 square", GifWriter(65535, 65535, kPalette).Image(pixel).Finish(), false, 0},
      {"first frame 65535 square",
       GifWriter(4, 4, kPalette)
           .Raw({0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 1, 0x44, 0})
           .Finish(),
       false, 0},
      {"frames far outside the screen",
       GifWriter(4, 4, kPalette)
           .Image(pixel)
           .Image(SolidImage(60000, 60000, 2, 2, test::kBlue))
           .Finish(),
       true, 2},
      {"plain text among frames",
       GifWriter(4, 4, kPalette).Image(pixel).Control({5, 0, {}}).PlainText("hi").Finish(), true,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.bytes), c.loads);
    EXPECT_EQ(picture.FrameCount(), c.frames);
    picture.Draw();
    picture.Stop();
  }
}

// A few bytes per frame can claim a great deal of decoded picture. Worked
// budget: 32 MiB = 33,554,432 bytes, at 4 bytes a pixel, for the surface
// (the logical screen) and the frames (their rectangles on the screen), or
// for the surface and a still picture.
TEST_F(PictureTest, DecodedPicturesStayWithinTheirBudget) {
  const auto many = [](int width, int height, int side, int count) {
    GifWriter gif(width, height, kPalette);
    for (int i = 0; i < count; ++i) gif.Control({10, 1, {}}).EmptyImage(0, 0, side, side);
    return gif.Finish();
  };
  const auto square = [&](int screen, int side, int count) {
    return many(screen, screen, side, count);
  };
  const struct {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool loads;
    std::size_t frames;
  } cases[] = {
      // 256 x 256 x 4 = 262,144 bytes for the surface and for each frame:
      // (33,554,432 - 262,144) / 262,144 = 127 frames, the rest are dropped.
      {"1000 frames of 256 x 256", square(256, 256, 1000), true, 127},
      // Only the one pixel on the screen is kept of each frame.
      {"1000 frames of 4096 x 4096 on a 1 x 1 screen", square(1, 4096, 1000), true, 1000},
      // 2048 x 2048 x 4 = 16,777,216: surface and first frame 33,554,432
      // fit exactly, a second frame does not; the first is shown alone.
      {"two frames of 2048 x 2048", square(2048, 2048, 2), true, 1},
      // A still: 2 x 16,777,216 fits; 2 x 2049 x 2049 x 4 = 33,587,208 does not.
      {"a still of 2048 x 2048", square(2048, 2048, 1), true, 0},
      {"a still of 4096 x 1024, as many pixels", many(4096, 1024, 1, 1), true, 0},
      {"a still of 2049 x 2049", square(2049, 2049, 1), false, 0},
      {"a still of 2896 x 2896", square(2896, 2896, 1), false, 0},
      {"a still of 4096 x 4096", square(4096, 4096, 1), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.bytes), c.loads);
    EXPECT_EQ(picture.FrameCount(), c.frames);
    std::size_t held = 0;
    for (const GifFrame& frame : picture.Frames())
      held += static_cast<std::size_t>(frame.picture.sizeInBytes());
    held += static_cast<std::size_t>(picture.SurfaceSnapshot().sizeInBytes());
    EXPECT_LE(held, std::size_t{32} << 20);
    picture.Draw();
    EXPECT_EQ(picture.IsAnimating(), c.frames >= 2);
    picture.Stop();
  }
}

// Every prefix of a good file loads or fails cleanly; what loads is what the
// walk finds whole.
TEST_F(PictureTest, TruncatedAnywhereLoadsTheWholeFramesOrFails) {
  const test::SampleGif sample = test::MixedBlocksGif();
  for (std::size_t length = 0; length <= sample.bytes.size(); ++length) {
    SCOPED_TRACE(length);
    const std::vector<std::uint8_t> prefix(sample.bytes.begin(), sample.bytes.begin() + length);
    const auto whole = static_cast<std::size_t>(std::count_if(
        sample.ends.begin(), sample.ends.end(), [&](std::size_t end) { return end <= length; }));
    EXPECT_EQ(Load(prefix), whole >= 1);
    EXPECT_EQ(picture.FrameCount(), whole >= 2 ? whole : 0u);
    picture.Draw();
    picture.Stop();
  }
}

}  // namespace
}  // namespace wendrup
