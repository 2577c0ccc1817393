// Shared pieces of the picture tests.
#include "tests/picture/PictureTestSupport.h"

#include <chrono>
#include <string>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>

namespace wendrup::test {

void UseDistinctSystemColours() {
  // Starting from the current palette leaves the other colour roles as they were.
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, kButtonFace);
  palette.setColor(QPalette::Base, kMenu);
  QApplication::setPalette(palette);
}

bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // The condition is tested before the deadline, so one that already holds succeeds whatever the
  // timeout.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Work queued for the calling thread runs only here, so without this call a condition that
    // depends on it would never come true.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<std::uint8_t> TwoFrameGif(std::uint16_t delay0, std::uint16_t delay1) {
  return GifWriter(16, 8, kPalette)
      .Frame({delay0, 1, {}}, SolidImage(0, 0, 8, 8, kRed))
      .Frame({delay1, 1, {}}, SolidImage(8, 0, 8, 8, kBlue))
      .Finish();
}

SampleGif MixedBlocksGif() {
  GifImage local = SolidImage(1, 1, 3, 2, 1);
  local.local_palette = {{0, 0, 0}, {0, 255, 0}};
  GifWriter writer(8, 6, kPalette);
  SampleGif sample;
  // The body's size before and after a frame's blocks gives its start and its exclusive end.
  const auto mark = [&](std::vector<std::size_t>& at) { at.push_back(writer.Body().size()); };
  writer.Looping().Comment("made by the tests");
  mark(sample.starts);
  writer.Control({7, 2, {}})
      .Comment(std::string(300, 'c'))  // two sub-blocks
      .Control({99, 3, {}})            // ignored: the frame has its control block already
      .Image(SolidImage(2, 1, 5, 4, kBlue));
  mark(sample.ends);
  // The second frame begins exactly where the first ended, while the third starts behind a comment
  // that belongs to no frame.
  mark(sample.starts);
  writer.Image(local);
  mark(sample.ends);
  writer.Comment("between frames");
  mark(sample.starts);
  writer.Frame({0, 1, kGreen}, SolidImage(0, 0, 8, 6, kYellow));
  mark(sample.ends);
  sample.bytes = writer.Finish();
  return sample;
}

}  // namespace wendrup::test
