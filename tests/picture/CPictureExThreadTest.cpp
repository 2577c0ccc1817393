// The picture control reached from a banner worker's thread while the user
// interface paints it. Meant to run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QWidget>

#include "controls/CPictureEx.h"
#include "tests/picture/PictureTestSupport.h"

namespace wendrup {
namespace {

using test::GifWriter;
using test::kPalette;
using test::SolidImage;

QByteArray Still(int width, int height) {
  return GifWriter(width, height, kPalette)
      .Image(SolidImage(0, 0, width, height, test::kGreen))
      .FinishBytes();
}

class PictureThreadTest : public ::testing::Test {
 protected:
  PictureThreadTest() {
    parent.resize(400, 200);
    picture.Create(QString(), 0, QRect(10, 10, 5, 5), &parent, 3002);
    parent.show();
  }

  QWidget parent;
  CPictureEx picture{&parent};
};

TEST_F(PictureThreadTest, BannerWorkerReplacesThePictureWhileTheUiPaints) {
  const QByteArray animated = test::ToQByteArray(test::TwoFrameGif(5, 5));
  const QByteArray still = Still(30, 12);
  std::atomic<bool> done = false;
  std::thread banner([&] {
    for (int i = 0; i < 40; ++i) {
      picture.Unload();
      if (picture.Load(i % 2 == 0 ? animated : still)) picture.Draw();
    }
    done = true;
  });
  while (!done) {
    picture.repaint();
    QCoreApplication::processEvents();
  }
  banner.join();
  // The last picture was the still one; its size reaches the widget through
  // the event loop.
  EXPECT_TRUE(test::WaitUntil([&] { return picture.size() == QSize(30, 12); }));
  EXPECT_EQ(picture.pos(), QPoint(10, 10));
  EXPECT_EQ(picture.grab().toImage().pixel(1, 1), test::kGreenRgb);
}

TEST_F(PictureThreadTest, AnimationFromAnotherThreadRepaintsTheWindow) {
  std::thread banner([&] {
    picture.Load(test::ToQByteArray(test::TwoFrameGif(5, 5)));
    picture.Draw();
  });
  banner.join();
  EXPECT_TRUE(test::WaitUntil([&] { return picture.CurrentFrame() == 1; }));
  EXPECT_TRUE(test::WaitUntil([&] { return picture.size() == QSize(16, 8); }));
  // Frame 0 stays under frame 1 (disposal 1), so the window shows both halves.
  EXPECT_TRUE(test::WaitUntil([&] {
    const QImage shown = picture.grab().toImage();
    return shown.pixel(4, 4) == test::kRedRgb && shown.pixel(12, 4) == test::kBlueRgb;
  }));
  picture.Stop();
}

// The threads of this process.
std::size_t ThreadCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

TEST(PictureLifetime, DestroyingAnAnimatingControlStopsItsWorker) {
  const std::size_t before = ThreadCount();
  auto picture = std::make_unique<CPictureEx>();
  ASSERT_TRUE(picture->Load(test::ToQByteArray(test::TwoFrameGif(5, 5))));
  picture->Draw();
  ASSERT_TRUE(test::WaitUntil([&] { return picture->CurrentFrame() == 1; }));
  // A sanitizer's runtime may start a thread of its own with the first one.
  const std::size_t playing = ThreadCount();
  EXPECT_GT(playing, before) << "the animation plays on a thread of its own";
  picture.reset();
  // The worker has ended, not been left running.
  EXPECT_EQ(ThreadCount(), playing - 1);
  // Repaints the worker queued for the control die with it.
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace wendrup
