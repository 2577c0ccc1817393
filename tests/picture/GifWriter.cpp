// The test GIF writer.
#include "tests/picture/GifWriter.h"

#include <algorithm>

namespace wendrup::test {
namespace {

// Bits of a colour table holding `count` colours (at least 2 entries).
int TableBits(std::size_t count) {
  // Starting at 1 gives the smallest table two entries: 3 or 4 colours need 2 bits, and 5 need 3.
  // Callers store the result minus 1 in three bits, so a palette may hold at most 256 colours.
  int bits = 1;
  while ((std::size_t{1} << bits) < count) ++bits;
  return bits;
}

void PutU16(std::vector<std::uint8_t>& out, int value) {
  // GIF stores 16-bit numbers low byte first. Only the low 16 bits of the value are written.
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// LSB-first bit packing, as GIF's LZW stream wants.
class BitWriter {
 public:
  // Codes run on across byte borders. Code 4 and then code 5, both 3 bits wide, give the bits
  // 0,0,1,1,0,1 from the lowest up, which is the single byte 0x2C.
  void Put(unsigned code, int width) {
    for (int i = 0; i < width; ++i) {
      // A byte is added, already zeroed, only when its first bit arrives. The unused high bits of
      // the last byte are therefore 0, and no flush is needed at the end.
      if (bit_ == 0) bytes_.push_back(0);
      if ((code >> i) & 1) bytes_.back() |= static_cast<std::uint8_t>(1 << bit_);
      bit_ = (bit_ + 1) % 8;
    }
  }
  std::string Bytes() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::vector<std::uint8_t> bytes_;
  int bit_ = 0;
};

// Literal codes only; a clear code every 2^min - 2 literals keeps the
// decoder's table below the point where the code width would grow.
std::string LzwLiterals(const std::vector<std::uint8_t>& pixels, int min_code_size) {
  // With a minimum code size of 2, clear is 4, end is 5, codes are 3 bits wide and a run is 2
  // literals. Pixels must be below the clear code. The size must be at least 2, since 1 would make
  // the run 0 and the remainder below a division by zero.
  const unsigned clear = 1u << min_code_size;
  const unsigned end = clear + 1;
  const int width = min_code_size + 1;
  const std::size_t run = (std::size_t{1} << min_code_size) - 2;
  BitWriter bits;
  bits.Put(clear, width);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The opening clear code is already written, so index 0 is left out. With a run of 2, five
    // pixels become clear, p0, p1, clear, p2, p3, clear, p4, end.
    if (i > 0 && i % run == 0) bits.Put(clear, width);
    bits.Put(pixels[i], width);
  }
  bits.Put(end, width);
  return bits.Bytes();
}

}  // namespace

GifImage SolidImage(int left, int top, int width, int height, std::uint8_t index) {
  GifImage image{left, top, width, height, {}, {}};
  // The cast comes before the multiplication, so the product is formed in size_t and not in int.
  image.pixels.assign(static_cast<std::size_t>(width) * height, index);
  return image;
}

GifWriter::GifWriter(int width, int height, std::vector<Rgb> palette, std::string_view version) {
  bytes_.insert(bytes_.end(), version.begin(), version.end());
  PutU16(bytes_, width);
  PutU16(bytes_, height);
  // Four colours need 2 bits, so this is 0x81, and 0xF1 once the resolution bits are added.
  // Without a palette the table flag stays clear.
  const std::uint8_t table =
      palette.empty() ? 0 : static_cast<std::uint8_t>(0x80 | (TableBits(palette.size()) - 1));
  bytes_.push_back(static_cast<std::uint8_t>(table | 0x70));  // 8-bit colour resolution
  bytes_.push_back(0);                                        // background index
  bytes_.push_back(0);                                        // aspect ratio
  if (!palette.empty()) Palette(palette);
}

void GifWriter::Palette(const std::vector<Rgb>& palette) {
  // The format only knows table sizes that are powers of two, so a palette of 3 colours is filled
  // up to 4 entries with black. Otherwise the blocks after it would be read from the wrong offset.
  const std::size_t entries = std::size_t{1} << TableBits(palette.size());
  for (std::size_t i = 0; i < entries; ++i) {
    const Rgb colour = i < palette.size() ? palette[i] : Rgb{};
    bytes_.insert(bytes_.end(), {colour.r, colour.g, colour.b});
  }
}

void GifWriter::SubBlocks(std::string_view data) {
  // A sub-block's size byte allows at most 255 bytes: 300 bytes become blocks of 255 and 45 before
  // the terminator. Empty data writes the terminator alone.
  while (!data.empty()) {
    const std::size_t size = std::min<std::size_t>(data.size(), 255);
    bytes_.push_back(static_cast<std::uint8_t>(size));
    bytes_.insert(bytes_.end(), data.begin(), data.begin() + size);
    data.remove_prefix(size);
  }
  bytes_.push_back(0);
}

GifWriter& GifWriter::Control(const GraphicControl& control) {
  // Disposal 2 without transparency packs to 0x08, disposal 1 with it to 0x05. The flag depends on
  // whether an index is present, not on its value, so colour 0 can be transparent too.
  const std::uint8_t packed =
      static_cast<std::uint8_t>(((control.disposal & 7) << 2) | (control.transparent ? 1 : 0));
  bytes_.insert(bytes_.end(), {0x21, 0xF9, 0x04, packed});
  PutU16(bytes_, control.delay);
  bytes_.push_back(control.transparent.value_or(0));
  bytes_.push_back(0);
  return *this;
}

GifWriter& GifWriter::Image(const GifImage& image) {
  bytes_.push_back(0x2C);
  PutU16(bytes_, image.left);
  PutU16(bytes_, image.top);
  PutU16(bytes_, image.width);
  PutU16(bytes_, image.height);
  // The writer does not keep the global palette's size, so it uses 8 bits, which hold every
  // possible index.
  int bits = 8;  // code size for a frame that uses the global table
  if (image.local_palette.empty()) {
    bytes_.push_back(0);
  } else {
    bits = TableBits(image.local_palette.size());
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | (bits - 1)));
    Palette(image.local_palette);
  }
  // A two-colour local table needs only 1 bit, but GIF's LZW starts at a minimum code size of 2.
  const int min_code_size = std::max(2, bits);
  bytes_.push_back(static_cast<std::uint8_t>(min_code_size));
  SubBlocks(LzwLiterals(image.pixels, min_code_size));
  return *this;
}

GifWriter& GifWriter::EmptyImage(int left, int top, int width, int height) {
  bytes_.push_back(0x2C);
  PutU16(bytes_, left);
  PutU16(bytes_, top);
  PutU16(bytes_, width);
  PutU16(bytes_, height);
  bytes_.push_back(0);  // the global colour table
  bytes_.push_back(2);  // minimum code size: clear 4, end 5, codes of 3 bits
  BitWriter bits;
  bits.Put(4, 3);
  bits.Put(5, 3);
  SubBlocks(bits.Bytes());
  return *this;
}

GifWriter& GifWriter::Comment(std::string_view text) {
  bytes_.insert(bytes_.end(), {0x21, 0xFE});
  SubBlocks(text);
  return *this;
}

GifWriter& GifWriter::Looping() {
  static constexpr std::string_view kNetscape = "NETSCAPE2.0";
  bytes_.insert(bytes_.end(), {0x21, 0xFF, 0x0B});
  bytes_.insert(bytes_.end(), kNetscape.begin(), kNetscape.end());
  // A sub-block of 3 bytes: the id 1, then a 16-bit loop count where 0 means without end, then the
  // terminator.
  bytes_.insert(bytes_.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
  return *this;
}

GifWriter& GifWriter::PlainText(std::string_view text) {
  // Grid at (0, 0), 8 x 8 cells of 8 x 8, colours 1 on 0.
  bytes_.insert(bytes_.end(), {0x21, 0x01, 0x0C, 0, 0, 0, 0, 64, 0, 64, 0, 8, 8, 1, 0});
  SubBlocks(text);
  return *this;
}

GifWriter& GifWriter::Raw(std::vector<std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

std::vector<std::uint8_t> GifWriter::Finish() const {
  // The trailer goes into a copy, so blocks can still be added after a call.
  std::vector<std::uint8_t> file = bytes_;
  file.push_back(0x3B);
  return file;
}

QByteArray GifWriter::FinishBytes() const { return ToQByteArray(Finish()); }

QByteArray ToQByteArray(const std::vector<std::uint8_t>& bytes) {
  // This constructor copies the bytes, so the result does not depend on the vector, which may be a
  // temporary.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

}  // namespace wendrup::test
