// Shared pieces of the picture tests: the colours they draw with, sample GIFs
// and a condition wait that keeps the event loop running.
#pragma once

#include <functional>

#include <QColor>
#include <QRgb>

#include "tests/picture/GifWriter.h"

namespace wendrup::test {

// Colour indices of kPalette.
enum : std::uint8_t { kRed, kGreen, kBlue, kYellow };
inline const std::vector<Rgb> kPalette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
inline constexpr QRgb kRedRgb = 0xFFFF0000;
inline constexpr QRgb kGreenRgb = 0xFF00FF00;
inline constexpr QRgb kBlueRgb = 0xFF0000FF;
inline constexpr QRgb kYellowRgb = 0xFFFFFF00;

// The system colours the control uses, made distinct from each other and from
// the palette (Qt's default palette has button face and menu alike).
inline const QColor kButtonFace(90, 90, 90);
inline const QColor kMenu(200, 200, 230);
void UseDistinctSystemColours();

// Polls `done` with the event loop running until it holds or the generous
// timeout passes; returns whether it held.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms = 20000);

// Screen 16 x 8: frame 0 fills the left half red, frame 1 the right half blue,
// both with disposal 1.
std::vector<std::uint8_t> TwoFrameGif(std::uint16_t delay0 = 5, std::uint16_t delay1 = 5);

// A file with where each of its frames starts and ends.
struct SampleGif {
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
};

// Screen 8 x 6 with every kind of block: looping, comments, a second graphic
// control extension inside a frame, a local colour table, a frame without a
// graphic control extension. Frames: (delay 7, disposal 2, 5 x 4 at (2, 1)),
// (no control block, 3 x 2 at (1, 1)), (delay 0, disposal 1, whole screen).
SampleGif MixedBlocksGif();

}  // namespace wendrup::test
