// The GIF container walk.
#include "controls/GifWalk.h"

#include <algorithm>
#include <array>
#include <limits>

namespace wendrup::gif {
namespace {

// Finds the frames of a GIF by stepping from block to block, without decoding any pixels. WalkGif
// reads the screen, then calls NextGraphicBlock again and again, handing the end of one frame in
// as the start of the next search. Each step first classifies the block at an offset and then
// measures it, and a block is passed over only once its whole length is known to lie inside the
// data. The resulting frames hold offsets, not bytes, so CutOutFrame must be given the same data
// and the screen that the walk read from it.
constexpr std::size_t kScreenEnd = 13;  // header (6) and logical screen descriptor (7)
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailerByte = 0x3B;
constexpr std::uint8_t kPlainTextLabel = 0x01;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kCommentLabel = 0xFE;
constexpr std::uint8_t kApplicationLabel = 0xFF;

constexpr std::uint32_t kShortDelay = 5;  // hundredths; anything below plays as kShortDelayMs
constexpr std::uint32_t kShortDelayMs = 100;

// A block of `fixed` bytes followed by a sub-block chain, all inside the data.
Outcome<std::size_t> FixedThenChain(const ByteReader& data, std::size_t offset, std::size_t fixed) {
  // Checked before the addition below: once the fixed part fits, offset + fixed cannot wrap and is
  // at most the data size.
  if (!data.Holds(offset, fixed)) return GifError::Truncated;
  const auto chain = SubBlockChainLength(data, offset + fixed);
  if (!chain.Ok()) return chain.Error();
  return fixed + *chain;
}

// Skips blocks that carry no pixels (and, once a frame has its graphic control
// extension, further ones) up to the image or plain text that makes the frame,
// or up to the trailer.
Outcome<BlockKind> SkipToFrameBlock(const ByteReader& data, std::size_t& offset,
                                    bool past_graphic_control) {
  for (;;) {
    const auto kind = ClassifyBlock(data, offset);
    if (!kind.Ok()) return kind.Error();
    switch (*kind) {
      case BlockKind::Trailer:
      case BlockKind::Image:
      case BlockKind::PlainText:
        return *kind;
      case BlockKind::GraphicControl:
        // On the first search a graphic control extension starts the frame and ends the skipping.
        // On the second it is passed over like a comment, so it cannot replace the values already
        // taken.
        if (!past_graphic_control) return *kind;
        break;
      case BlockKind::Comment:
      case BlockKind::Application:
        break;
    }
    const auto length = BlockLength(data, offset, *kind);
    if (!length.Ok()) return length.Error();
    // Moves the caller's offset, and only after the block has been measured; on an error it still
    // points at the block that failed.
    offset += *length;
  }
}

}  // namespace

bool ByteReader::Holds(std::size_t pos, std::size_t length) const {
  // Compares by subtraction because pos + length could wrap. The first test keeps the subtraction
  // from going below zero. With 10 bytes, position 8 and length 3 fail since 3 > 2, while position
  // 10 and length 0 pass.
  return pos <= data_.size() && length <= data_.size() - pos;
}

std::optional<std::uint8_t> ByteReader::U8(std::size_t pos) const {
  if (!Holds(pos, 1)) return std::nullopt;
  return data_[pos];
}

std::optional<std::uint16_t> ByteReader::U16(std::size_t pos) const {
  if (!Holds(pos, 2)) return std::nullopt;
  // The low byte comes first: 0x2C, 0x01 reads as 0x2C + 0x100 = 300.
  return static_cast<std::uint16_t>(data_[pos] | (data_[pos + 1] << 8));
}

std::optional<Bytes> ByteReader::Slice(std::size_t pos, std::size_t length) const {
  if (!Holds(pos, length)) return std::nullopt;
  return data_.subspan(pos, length);
}

std::size_t ColourTableSize(std::uint8_t packed) {
  if ((packed & 0x80) == 0) return 0;
  // The size field n stands for 2^(n+1) colours of three bytes. A packed byte of 0x81 gives 3 << 2
  // = 12 bytes, and 0x87 gives 3 << 8 = 768, the largest table.
  return std::size_t{3} << ((packed & 7) + 1);
}

bool HasGifHeader(Bytes data) {
  static constexpr std::array<std::uint8_t, 6> kGif87a = {'G', 'I', 'F', '8', '7', 'a'};
  static constexpr std::array<std::uint8_t, 6> kGif89a = {'G', 'I', 'F', '8', '9', 'a'};
  const auto head = ByteReader(data).Slice(0, 6);
  if (!head) return false;
  return std::ranges::equal(*head, kGif87a) || std::ranges::equal(*head, kGif89a);
}

Outcome<GifScreen> ReadScreen(const ByteReader& data) {
  // Comes before the signature test so that short data is reported as Truncated, not NotGif, and
  // so that the slice below has a value to dereference.
  if (!data.Holds(0, 6)) return GifError::Truncated;
  if (!HasGifHeader(*data.Slice(0, 6))) return GifError::NotGif;
  const auto width = data.U16(6);
  const auto height = data.U16(8);
  const auto packed = data.U8(10);
  // The last field read is at byte 10, so the extra Holds covers the two descriptor bytes after
  // it.
  if (!width || !height || !packed || !data.Holds(0, kScreenEnd)) return GifError::Truncated;
  if (*width == 0 || *height == 0 || *width > kMaxSide || *height > kMaxSide) {
    return GifError::BadScreenSize;
  }
  GifScreen screen;
  screen.width = *width;
  screen.height = *height;
  screen.colour_table_size = ColourTableSize(*packed);
  // With the table inside the data, HeaderSize() is a valid offset for the first block, at most
  // one past the last byte.
  if (!data.Holds(kScreenEnd, screen.colour_table_size)) return GifError::Truncated;
  return screen;
}

Outcome<BlockKind> ClassifyBlock(const ByteReader& data, std::size_t offset) {
  const auto introducer = data.U8(offset);
  // Data that stops without a trailer ends up here, so a missing trailer counts as Truncated.
  if (!introducer) return GifError::Truncated;
  if (*introducer == kImageSeparator) return BlockKind::Image;
  if (*introducer == kTrailerByte) return BlockKind::Trailer;
  if (*introducer != kExtension) return GifError::UnknownBlock;
  const auto label = data.U8(offset + 1);
  if (!label) return GifError::Truncated;
  switch (*label) {
    case kPlainTextLabel:
      return BlockKind::PlainText;
    case kGraphicControlLabel:
      return BlockKind::GraphicControl;
    case kCommentLabel:
      return BlockKind::Comment;
    case kApplicationLabel:
      return BlockKind::Application;
    default:
      return GifError::UnknownBlock;
  }
}

Outcome<std::size_t> SubBlockChainLength(const ByteReader& data, std::size_t offset) {
  // Each step moves past at least one byte of the data, so the loop ends.
  std::size_t pos = offset;
  for (;;) {
    const auto size = data.U8(pos);
    // The size byte itself is counted: a sub-block of size 3 needs 4 bytes.
    if (!size || !data.Holds(pos, std::size_t{*size} + 1)) return GifError::Truncated;
    pos += std::size_t{*size} + 1;
    // Tested after the move, so the terminator belongs to the length: 02 AA BB 00 moves by 3, then
    // by 1, and gives 4.
    if (*size == 0) return pos - offset;
  }
}

Outcome<std::size_t> PlainTextLength(const ByteReader& data, std::size_t offset) {
  return FixedThenChain(data, offset, 15);
}

Outcome<std::size_t> GraphicControlLength(const ByteReader& data, std::size_t offset) {
  if (!data.Holds(offset, 8)) return GifError::Truncated;
  return std::size_t{8};
}

Outcome<std::size_t> CommentLength(const ByteReader& data, std::size_t offset) {
  return FixedThenChain(data, offset, 2);
}

Outcome<std::size_t> ApplicationLength(const ByteReader& data, std::size_t offset) {
  return FixedThenChain(data, offset, 14);
}

Outcome<std::size_t> ImageLength(const ByteReader& data, std::size_t offset) {
  const auto packed = data.U8(offset + 9);
  if (!packed) return GifError::Truncated;
  // The 11 is the 10-byte descriptor plus the LZW code size byte. The colour table lies between
  // them, but only the sum matters here: packed 0x81 puts the chain 11 + 12 = 23 bytes in.
  return FixedThenChain(data, offset, 11 + ColourTableSize(*packed));
}

Outcome<std::size_t> BlockLength(const ByteReader& data, std::size_t offset, BlockKind kind) {
  switch (kind) {
    case BlockKind::PlainText:
      return PlainTextLength(data, offset);
    case BlockKind::GraphicControl:
      return GraphicControlLength(data, offset);
    case BlockKind::Comment:
      return CommentLength(data, offset);
    case BlockKind::Application:
      return ApplicationLength(data, offset);
    case BlockKind::Image:
      return ImageLength(data, offset);
    case BlockKind::Trailer:
      if (!data.Holds(offset, 1)) return GifError::Truncated;
      return std::size_t{1};
  }
  // Reached only when kind holds a value outside the enumerators.
  return GifError::UnknownBlock;
}

Outcome<std::optional<GraphicBlock>> NextGraphicBlock(const ByteReader& data, std::size_t offset) {
  std::size_t pos = offset;
  auto kind = SkipToFrameBlock(data, pos, false);
  if (!kind.Ok()) return kind.Error();
  if (*kind == BlockKind::Trailer) return std::optional<GraphicBlock>();

  GraphicBlock block;
  // Set after the first skip and before the second: comments ahead of the frame are left out,
  // while those between its control extension and its image stay within its range.
  block.start = pos;
  if (*kind == BlockKind::GraphicControl) {
    const auto length = GraphicControlLength(data, pos);
    const auto packed = data.U8(pos + 3);
    const auto delay = data.U16(pos + 4);
    if (!length.Ok() || !packed || !delay) return GifError::Truncated;
    // The first graphic control extension alone gives delay and disposal.
    block.delay = *delay;
    // Disposal sits in bits 2 to 4: a packed byte of 0x09 gives 2.
    block.disposal = (*packed >> 2) & 7;
    pos += *length;
    kind = SkipToFrameBlock(data, pos, true);
    if (!kind.Ok()) return kind.Error();
    // A control block that no frame follows ends the file all the same.
    if (*kind == BlockKind::Trailer) return std::optional<GraphicBlock>();
  }

  const auto length = BlockLength(data, pos, *kind);
  if (!length.Ok()) return length.Error();
  // A plain-text block keeps the zero defaults, which also lets it pass the side limits in
  // WalkGif.
  if (*kind == BlockKind::Image) {
    const auto left = data.U16(pos + 1);
    const auto top = data.U16(pos + 3);
    const auto width = data.U16(pos + 5);
    const auto height = data.U16(pos + 7);
    if (!left || !top || !width || !height) return GifError::Truncated;
    block.left = *left;
    block.top = *top;
    block.width = *width;
    block.height = *height;
  }
  block.end = pos + *length;
  return std::optional(block);
}

Outcome<GifLayout> WalkGif(Bytes bytes) {
  const ByteReader data(bytes);
  const auto screen = ReadScreen(data);
  if (!screen.Ok()) return screen.Error();

  GifLayout layout;
  layout.screen = *screen;
  // Widened before multiplying; at the largest screen this is 4096 × 4096 = 2^24.
  const std::uint64_t screen_area = std::uint64_t{screen->width} * screen->height;
  std::size_t offset = screen->HeaderSize();
  for (;;) {
    const auto next = NextGraphicBlock(data, offset);
    if (!next.Ok()) {
      // Frames found before the failure stay in the layout, so a damaged file still gives its
      // readable beginning.
      layout.error = next.Error();
      break;
    }
    if (!next->has_value()) break;  // the trailer
    const GraphicBlock& block = **next;
    if (block.width > kMaxSide || block.height > kMaxSide) {
      layout.error = GifError::FrameTooLarge;
      break;
    }
    // Tested before the push: exactly kMaxFrames frames are accepted, and the error needs one
    // more.
    if (layout.frames.size() == kMaxFrames) {
      layout.error = GifError::TooManyFrames;
      break;
    }
    // Counts the frame about to be added. A 4096 × 4096 screen allows four frames, 4 × 2^24 =
    // 2^26, and stops at the fifth.
    if ((layout.frames.size() + 1) * screen_area > kMaxAnimationPixels) {
      layout.error = GifError::PixelBudget;
      break;
    }
    layout.frames.push_back(block);
    offset = block.end;
  }
  return layout;
}

std::vector<std::uint8_t> CutOutFrame(Bytes bytes, const GifScreen& screen,
                                      const GraphicBlock& frame) {
  const ByteReader data(bytes);
  // Keeps the subtraction below from wrapping; an empty result means the frame could not be cut
  // out.
  if (frame.end <= frame.start) return {};
  const auto head = data.Slice(0, screen.HeaderSize());
  const auto body = data.Slice(frame.start, frame.end - frame.start);
  if (!head || !body) return {};
  std::vector<std::uint8_t> file;
  file.reserve(head->size() + body->size() + 1);
  file.insert(file.end(), head->begin(), head->end());
  file.insert(file.end(), body->begin(), body->end());
  // The copied range ends with the frame's own block, so the new file needs its own trailer.
  file.push_back(kTrailerByte);
  return file;
}

std::uint32_t FrameDelayMs(std::uint32_t delay) {
  // kNoDelay is the largest 32-bit value and would miss the short-delay test, hence its own check.
  // A delay of 4 plays as 100 ms, but 5 plays as 50 ms.
  if (delay == kNoDelay || delay < kShortDelay) return kShortDelayMs;
  // Delays from the data are 16-bit; the clamp only guards other callers.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(
      std::uint64_t{delay} * 10, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace wendrup::gif
