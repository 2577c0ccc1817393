// The GIF walk over well-formed, hostile and truncated files.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "controls/GifWalk.h"
#include "tests/picture/PictureTestSupport.h"

namespace wendrup::gif {
namespace {

using test::GifWriter;
using test::kPalette;
using test::SolidImage;

// The data in a heap block of exactly its size, so AddressSanitizer sees any
// read past the end.
Outcome<GifLayout> WalkExact(const std::vector<std::uint8_t>& bytes, std::size_t length) {
  // The copy is sized to `length`, so a cut file's missing tail is really absent instead of
  // sitting just behind the cut. `length` must not exceed `bytes.size()`, or the iterator range is
  // invalid. The copy dies on return, so callers apply the layout's offsets to their own bytes.
  const std::vector<std::uint8_t> exact(bytes.begin(), bytes.begin() + length);
  return WalkGif(Bytes(exact.data(), exact.size()));
}

Outcome<GifLayout> Walk(const std::vector<std::uint8_t>& bytes) {
  return WalkExact(bytes, bytes.size());
}

// Delays come in hundredths of a second and leave in milliseconds, so 5 gives 50 and 100 gives
// 1000. The pair 4 and 5 pins the threshold: below 5 the delay is replaced by 100 ms. 65535 gives
// 655350, which needs more than 16 bits.
TEST(FrameDelay, ShortAndMissingDelaysPlayForATenthOfASecond) {
  const struct {
    std::uint32_t delay;
    std::uint32_t ms;
  } cases[] = {{0, 100},    {1, 100},        {4, 100},       {5, 50},
               {100, 1000}, {65535, 655350}, {kNoDelay, 100}};
  for (const auto& c : cases) EXPECT_EQ(FrameDelayMs(c.delay), c.ms) << "delay " << c.delay;
}

TEST(ByteReader, RefusesEveryReadThatLeavesTheData) {
  const std::uint8_t data[] = {1, 2, 3};
  const ByteReader reader(data);
  // The low byte comes first: offset 1 holds 2 and offset 2 holds 3, which makes 0x0302. At offset
  // 2 only one byte is left, so the same read has to fail there.
  EXPECT_EQ(reader.U16(1), 0x0302);
  EXPECT_FALSE(reader.U16(2));
  EXPECT_FALSE(reader.U8(3));
  // An empty range may sit exactly at the end, at offset 3 of 3 bytes, but not beyond it.
  EXPECT_TRUE(reader.Holds(3, 0));
  EXPECT_FALSE(reader.Holds(4, 0));
  // 1 plus the largest size_t wraps to 0, so a bounds check that adds offset and length would
  // accept this range. The Slice below wraps the same way, to 1.
  EXPECT_FALSE(reader.Holds(1, std::numeric_limits<std::size_t>::max()));
  EXPECT_FALSE(reader.Slice(std::numeric_limits<std::size_t>::max(), 2));
}

TEST(SubBlockChain, CountsSizeBytesDataAndTerminator) {
  // The length covers the whole chain as stored: for {2, a, b, 1, c, 0} that is 1 + 2 + 1 + 1 + 1
  // = 6. In the failing rows the length is only a filler, because it is compared only when the
  // call succeeds.
  const struct {
    std::vector<std::uint8_t> bytes;
    GifError error;
    std::size_t length;
  } cases[] = {
      {{0}, GifError::None, 1},
      {{2, 'a', 'b', 1, 'c', 0}, GifError::None, 6},
      {{2, 'a', 'b', 0, 0xEE}, GifError::None, 4},  // stops at the terminator
      {{2, 'a', 'b'}, GifError::Truncated, 0},      // no terminator
      {{3, 'a', 'b'}, GifError::Truncated, 0},      // sub-block runs past the end
      {{}, GifError::Truncated, 0},
  };
  for (const auto& c : cases) {
    const auto length = SubBlockChainLength(ByteReader(c.bytes), 0);
    EXPECT_EQ(length.Error(), c.error);
    if (length.Ok()) {
      EXPECT_EQ(*length, c.length);
    }
  }
}

TEST(GifWalk, FindsEachFrameWithItsOwnControlBlock) {
  const test::SampleGif sample = test::MixedBlocksGif();
  const auto layout = Walk(sample.bytes);
  ASSERT_TRUE(layout.Ok());
  EXPECT_EQ(layout->screen.width, 8);
  EXPECT_EQ(layout->screen.height, 6);
  // The table size is in bytes, not colours: four palette entries of three bytes each make 12.
  EXPECT_EQ(layout->screen.colour_table_size, 12u);
  EXPECT_TRUE(layout->ReachedTrailer());

  // The first row has to show delay 7 and disposal 2 although a second control block with 99 and 3
  // follows inside that frame. The second row has kNoDelay because its frame has no control block,
  // which is kept apart from the third row's real delay of 0.
  const struct {
    std::uint32_t delay;
    unsigned disposal;
    std::uint16_t left, top, width, height;
  } expected[] = {{7, 2, 2, 1, 5, 4}, {kNoDelay, 0, 1, 1, 3, 2}, {0, 1, 0, 0, 8, 6}};
  // A wrong count has to stop the test here, since the loop below indexes the frames by the
  // expected count.
  ASSERT_EQ(layout->frames.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const GraphicBlock& frame = layout->frames[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(frame.start, sample.starts[i]);
    EXPECT_EQ(frame.end, sample.ends[i]);
    EXPECT_EQ(frame.delay, expected[i].delay);
    EXPECT_EQ(frame.disposal, expected[i].disposal);
    EXPECT_EQ(frame.left, expected[i].left);
    EXPECT_EQ(frame.top, expected[i].top);
    EXPECT_EQ(frame.width, expected[i].width);
    EXPECT_EQ(frame.height, expected[i].height);
  }
}

TEST(GifWalk, CutOutFrameIsHeaderFrameAndTrailer) {
  const test::SampleGif sample = test::MixedBlocksGif();
  const auto layout = Walk(sample.bytes);
  ASSERT_TRUE(layout.Ok());
  const GraphicBlock& frame = layout->frames[0];
  // The kept header is 13 bytes of signature and screen descriptor plus the 12-byte global colour
  // table, so a cut-out frame can still find its colours.
  std::vector<std::uint8_t> expected(sample.bytes.begin(), sample.bytes.begin() + 13 + 12);
  expected.insert(expected.end(), sample.bytes.begin() + frame.start,
                  sample.bytes.begin() + frame.end);
  expected.push_back(0x3B);
  EXPECT_EQ(CutOutFrame(sample.bytes, layout->screen, frame), expected);

  // An end one byte past the data is the smallest range that does not fit. The result must be
  // empty, not a shortened file.
  GraphicBlock beyond = frame;
  beyond.end = sample.bytes.size() + 1;
  EXPECT_TRUE(CutOutFrame(sample.bytes, layout->screen, beyond).empty());
}

// A header and screen descriptor with any packed byte, and nothing after it.
std::vector<std::uint8_t> Screen(std::uint8_t packed) {
  // Bit 7 of the packed byte announces a global colour table, and its low three bits n give
  // 2^(n+1) entries. 0xF7 therefore claims 256 entries, or 768 bytes, while the case that uses it
  // supplies only 30.
  return {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, packed, 0, 0};
}

std::vector<std::uint8_t> operator+(std::vector<std::uint8_t> a,
                                    const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A case has two separate errors: one for a screen that cannot be read, where there is no layout
// at all, and one kept inside the layout when the walk stops later. The frame count says how many
// frames found before the stop must survive.
struct HostileCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  GifError screen_error;  // None when the screen reads
  GifError error;         // None when the walk reaches the trailer
  std::size_t frames;
};

std::vector<HostileCase> HostileCases() {
  const test::GifImage pixel = SolidImage(0, 0, 1, 1, test::kRed);
  const test::GraphicControl control{5, 1, {}};
  // Frame returns a reference to the temporary writer, but the lambda's plain return type turns it
  // into a copy, so nothing dangles. Each call yields a fresh writer with one valid frame, so
  // blocks appended for one case do not leak into the next.
  const auto good = [&] { return GifWriter(4, 4, kPalette).Frame(control, pixel); };
  const std::vector<std::uint8_t> garbage(30, 0x55);
  // Where a valid frame follows the bad block, as in the two unknown-block cases, the expected
  // count is still 1: the walk must stop at the bad block and not search for the next frame. In
  // the local table case 0x87 claims 256 entries, 768 bytes, with only a few bytes behind it.
  return {
      {"ScreenClaims65535Square",
       GifWriter(65535, 65535, kPalette).Image(pixel).Finish(),
       GifError::BadScreenSize,
       {},
       0},
      {"ScreenOfZeroWidth",
       GifWriter(0, 4, kPalette).Image(pixel).Finish(),
       GifError::BadScreenSize,
       {},
       0},
      {"GlobalTableClaimsMoreThanTheData", Screen(0xF7) + garbage, GifError::Truncated, {}, 0},
      {"LocalTableClaimsMoreThanTheData",
       good().Raw({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x87, 2, 1, 0}).Finish(), GifError::None,
       GifError::Truncated, 1},
      {"FrameClaims65535Square",
       good().Raw({0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 1, 0x44, 0}).Finish(),
       GifError::None, GifError::FrameTooLarge, 1},
      {"CommentChainRunsPastTheEnd", good().Raw({0x21, 0xFE, 200, 'a', 'b'}).Body(), GifError::None,
       GifError::Truncated, 1},
      {"ImageDataRunsPastTheEnd",
       GifWriter(4, 4, kPalette).Raw({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 255, 1, 2, 3}).Body(),
       GifError::None, GifError::Truncated, 0},
      {"UnknownExtensionLabel", good().Raw({0x21, 0x42, 1, 0, 0}).Frame(control, pixel).Finish(),
       GifError::None, GifError::UnknownBlock, 1},
      {"UnknownIntroducer", good().Raw({0x00}).Frame(control, pixel).Finish(), GifError::None,
       GifError::UnknownBlock, 1},
      {"ControlBlockCutShort", GifWriter(4, 4, kPalette).Raw({0x21, 0xF9, 4, 0}).Body(),
       GifError::None, GifError::Truncated, 0},
      {"NoTrailer", good().Body(), GifError::None, GifError::Truncated, 1},
      {"ControlBlockWithoutImage", GifWriter(4, 4, kPalette).Control(control).Finish(),
       GifError::None, GifError::None, 0},
      {"PlainTextCountsAsFrame",
       GifWriter(4, 4, kPalette).Control(control).PlainText("hi").Finish(), GifError::None,
       GifError::None, 1},
      {"VersionGif88a",
       GifWriter(4, 4, kPalette, "GIF88a").Image(pixel).Finish(),
       GifError::NotGif,
       {},
       0},
      {"NotAGifAtAll",
       std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 13, 10, 26, 10} + garbage,
       GifError::NotGif,
       {},
       0},
  };
}

class HostileGif : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileGif, EndsTheWalkWhereTheDataStopsMakingSense) {
  const HostileCase& c = GetParam();
  const auto layout = Walk(c.bytes);
  EXPECT_EQ(layout.Error(), c.screen_error);
  // A failed screen leaves no layout to look at, so the walk's error and frame count are compared
  // only after success.
  if (!layout.Ok()) return;
  EXPECT_EQ(layout->error, c.error);
  EXPECT_EQ(layout->frames.size(), c.frames);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(GifWalk, HostileGif, ::testing::ValuesIn(HostileCases()),
                         [](const auto& info) { return info.param.name; });

// The trailer ends the walk as a state of its own: no frame, and no error,
// whether it follows the screen, a frame, or skipped blocks.
TEST(GifWalk, TrailerIsTheEndNotAFailure) {
  const test::GifImage pixel = SolidImage(0, 0, 1, 1, test::kRed);
  const std::vector<std::uint8_t> only_trailer = GifWriter(4, 4, kPalette).Finish();
  const std::size_t header_size = 13 + 3 * 4;  // screen and a four-colour table
  ASSERT_EQ(only_trailer.size(), header_size + 1);
  // Starting right behind the colour table puts the trailer first in line. The outcome is then
  // successful but holds an empty optional, which is how the end differs from an error.
  const auto at_trailer = NextGraphicBlock(ByteReader(only_trailer), header_size);
  ASSERT_TRUE(at_trailer.Ok());
  EXPECT_FALSE(at_trailer->has_value());

  const std::vector<std::uint8_t> one_frame =
      GifWriter(4, 4, kPalette).Image(pixel).Raw({0x21, 0xFE, 1, 'x', 0}).Finish();
  const auto frame = NextGraphicBlock(ByteReader(one_frame), header_size);
  ASSERT_TRUE(frame.Ok());
  ASSERT_TRUE(frame->has_value());
  // Each frame's end serves as the offset from which to look for the next one. Here a comment
  // block lies between that offset and the trailer and has to be skipped.
  const auto after = NextGraphicBlock(ByteReader(one_frame), (*frame)->end);
  ASSERT_TRUE(after.Ok());  // past the comment, the trailer
  EXPECT_FALSE(after->has_value());

  const auto layout = Walk(only_trailer);
  ASSERT_TRUE(layout.Ok());
  EXPECT_TRUE(layout->frames.empty());
  EXPECT_EQ(layout->error, GifError::None);
  EXPECT_TRUE(layout->ReachedTrailer());
}

TEST(GifWalk, PlainTextFrameHasNoRectangle) {
  const auto layout = Walk(GifWriter(4, 4, kPalette).Control({5, 1, {}}).PlainText("hi").Finish());
  ASSERT_TRUE(layout.Ok());
  ASSERT_EQ(layout->frames.size(), 1u);
  // The writer gives the text block a 64 x 64 grid, but that grid is not reported as a frame
  // rectangle: both sides stay 0.
  EXPECT_EQ(layout->frames[0].width, 0);
  EXPECT_EQ(layout->frames[0].height, 0);
}

TEST(GifWalk, CapsTheFrameCount) {
  const test::GifImage pixel = SolidImage(0, 0, 1, 1, test::kRed);
  // The 1 x 1 screen keeps the total pixel count small, so this test meets the frame cap and not
  // the pixel budget.
  GifWriter writer(1, 1, kPalette);
  for (std::size_t i = 0; i < kMaxFrames; ++i) writer.Image(pixel);
  const auto at_cap = Walk(writer.Finish());
  ASSERT_TRUE(at_cap.Ok());
  EXPECT_EQ(at_cap->frames.size(), kMaxFrames);
  EXPECT_TRUE(at_cap->ReachedTrailer());

  // Finish adds its trailer to a copy, so the same writer can take one more image. Exactly
  // kMaxFrames is accepted; the next frame brings the error, and the frames already found are
  // kept.
  const auto beyond = Walk(writer.Image(pixel).Finish());
  ASSERT_TRUE(beyond.Ok());
  EXPECT_EQ(beyond->frames.size(), kMaxFrames);
  EXPECT_EQ(beyond->error, GifError::TooManyFrames);
}

TEST(GifWalk, CapsFramesTimesScreenArea) {
  const test::GifImage pixel = SolidImage(0, 0, 1, 1, test::kRed);
  // Each image is only 1 x 1, yet it is charged with the area of the whole kMaxSide square screen.
  // That is why five tiny frames are enough to exceed the budget.
  GifWriter writer(kMaxSide, kMaxSide, kPalette);
  for (int i = 0; i < 5; ++i) writer.Image(pixel);
  const auto layout = Walk(writer.Finish());
  ASSERT_TRUE(layout.Ok());
  // The area is multiplied in 64 bits so that it cannot overflow. The quotient is the number of
  // whole screens that fit the budget, and it has to be below 5 for the error to appear.
  EXPECT_EQ(layout->frames.size(), kMaxAnimationPixels / (std::uint64_t{kMaxSide} * kMaxSide));
  EXPECT_EQ(layout->error, GifError::PixelBudget);
}

// Cut at every byte: the frames wholly inside the cut are found, nothing else.
TEST(GifWalk, TruncatedAnywhereKeepsTheFramesBeforeTheCut) {
  const test::SampleGif sample = test::MixedBlocksGif();
  const std::size_t header_size = 13 + 12;
  // The upper bound is inclusive, so the last round walks the uncut file and is the one that must
  // reach the trailer.
  for (std::size_t length = 0; length <= sample.bytes.size(); ++length) {
    SCOPED_TRACE(length);
    const auto layout = WalkExact(sample.bytes, length);
    // Below 25 bytes the screen or its colour table is incomplete and the walk fails outright. At
    // exactly 25 it succeeds with no frames.
    if (length < header_size) {
      EXPECT_FALSE(layout.Ok());
      continue;
    }
    ASSERT_TRUE(layout.Ok());
    // Ends are exclusive offsets, so a frame is complete as soon as the cut equals its end.
    const auto whole = std::count_if(sample.ends.begin(), sample.ends.end(),
                                     [&](std::size_t end) { return end <= length; });
    EXPECT_EQ(layout->frames.size(), static_cast<std::size_t>(whole));
    EXPECT_EQ(layout->ReachedTrailer(), length == sample.bytes.size());
  }
}

}  // namespace
}  // namespace wendrup::gif
