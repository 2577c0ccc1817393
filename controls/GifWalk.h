// GifWalk: the block structure of a GIF (GIF87a / GIF89a) as pure functions
// over bytes: the logical screen, the graphic blocks that make the frames, and
// the one-frame GIF file cut out for each. The bytes come from the network, so
// every read goes through ByteReader and every claim of the data is capped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace wendrup::gif {

using Bytes = std::span<const std::uint8_t>;

// Caps on what a file may claim, so a hostile one cannot make us allocate
// gigabytes or decode for minutes.
inline constexpr std::uint32_t kMaxSide = 4096;  // pixels, logical screen and frame
inline constexpr std::size_t kMaxFrames = 1000;
// Frame count times screen area: every frame file decodes to a full screen.
inline constexpr std::uint64_t kMaxAnimationPixels = std::uint64_t{1} << 26;

// The delay of a frame that has no graphic control extension.
inline constexpr std::uint32_t kNoDelay = 0xFFFFFFFF;

// Why a step of the walk failed. Reaching the trailer is no failure: it is the
// walk's normal end (NextGraphicBlock gives no frame, GifLayout::error stays None).
enum class GifError {
  None,
  NotGif,         // the header is not "GIF87a" or "GIF89a"
  Truncated,      // a read or a block runs past the end of the data
  UnknownBlock,   // an introducer or extension label the format does not have
  BadScreenSize,  // the logical screen is empty or beyond kMaxSide
  FrameTooLarge,  // an image descriptor claims more than kMaxSide on a side
  TooManyFrames,  // more than kMaxFrames graphic blocks
  PixelBudget,    // frames times screen area beyond kMaxAnimationPixels
};

// A value, or the error that stopped the step that was to give it.
template <typename T>
class Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}
  Outcome(GifError error) : error_(error) {}
  bool Ok() const { return error_ == GifError::None; }
  GifError Error() const { return error_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
  GifError error_ = GifError::None;
};

// Bounds-checked reads at absolute positions of the data (little-endian, as
// GIF is); a read that would leave the data gives nothing.
class ByteReader {
 public:
  explicit ByteReader(Bytes data) : data_(data) {}
  // True when [pos, pos + length) lies inside the data.
  bool Holds(std::size_t pos, std::size_t length) const;
  std::optional<std::uint8_t> U8(std::size_t pos) const;
  std::optional<std::uint16_t> U16(std::size_t pos) const;
  std::optional<Bytes> Slice(std::size_t pos, std::size_t length) const;

 private:
  Bytes data_;
};

enum class BlockKind { PlainText, GraphicControl, Comment, Application, Image, Trailer };

// The header, the logical screen descriptor and the global colour table.
struct GifScreen {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::size_t colour_table_size = 0;  // bytes; 0 without a global colour table
  // Bytes before the first block, copied to the head of every frame file.
  std::size_t HeaderSize() const { return 13 + colour_table_size; }
};

// One frame: its graphic control extension (if any) up to the end of the
// image or plain-text block it applies to.
struct GraphicBlock {
  std::size_t start = 0;           // first byte of the frame
  std::size_t end = 0;             // one past its last byte
  std::uint32_t delay = kNoDelay;  // hundredths of a second
  unsigned disposal = 0;           // 0-7
  // From the image descriptor; all zero for a plain-text block.
  std::uint16_t left = 0;
  std::uint16_t top = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
};

// The screen and the frames in file order, up to the first failure or cap.
struct GifLayout {
  GifScreen screen;
  std::vector<GraphicBlock> frames;
  GifError error = GifError::None;  // what cut the walk short; None when it reached the trailer
  bool ReachedTrailer() const { return error == GifError::None; }
};

// Bytes of a colour table announced by `packed` (bit 7: present; bits 0-2: size).
std::size_t ColourTableSize(std::uint8_t packed);

// True when the data starts with "GIF87a" or "GIF89a".
bool HasGifHeader(Bytes data);

// Header, screen descriptor and global colour table; fails on a wrong header, short data or a bad
// size.
Outcome<GifScreen> ReadScreen(const ByteReader& data);

// The kind of the block at `offset`; UnknownBlock for any other introducer or label.
Outcome<BlockKind> ClassifyBlock(const ByteReader& data, std::size_t offset);

// Sub-blocks from `offset`: each size byte plus its bytes, then the zero-size terminator.
Outcome<std::size_t> SubBlockChainLength(const ByteReader& data, std::size_t offset);

// Plain-text extension: 15 bytes, then a sub-block chain.
Outcome<std::size_t> PlainTextLength(const ByteReader& data, std::size_t offset);

// Graphic control extension: a fixed 8 bytes.
Outcome<std::size_t> GraphicControlLength(const ByteReader& data, std::size_t offset);

// Comment extension: 2 bytes, then a sub-block chain.
Outcome<std::size_t> CommentLength(const ByteReader& data, std::size_t offset);

// Application extension: 14 bytes, then a sub-block chain.
Outcome<std::size_t> ApplicationLength(const ByteReader& data, std::size_t offset);

// Image: 10-byte descriptor, local colour table, LZW code size byte, then a sub-block chain.
Outcome<std::size_t> ImageLength(const ByteReader& data, std::size_t offset);

// Length of the block of `kind` at `offset` (trailer: 1); it lies wholly inside the data.
Outcome<std::size_t> BlockLength(const ByteReader& data, std::size_t offset, BlockKind kind);

// The next frame at or after `offset`, or none at the trailer; comments and application
// extensions before it are skipped.
Outcome<std::optional<GraphicBlock>> NextGraphicBlock(const ByteReader& data, std::size_t offset);

// The whole walk; fails only when the screen cannot be read, else says in `error` what cut it
// short before the trailer.
Outcome<GifLayout> WalkGif(Bytes data);

// The frame as a GIF file of its own: header and global colour table, the frame, a trailer.
std::vector<std::uint8_t> CutOutFrame(Bytes data, const GifScreen& screen,
                                      const GraphicBlock& frame);

// How long a frame stays, in milliseconds: 100 for a short delay (below 5)
// and for a frame without a graphic control extension, else ten times it.
std::uint32_t FrameDelayMs(std::uint32_t delay);

}  // namespace wendrup::gif
