// GifWriter: makes GIF files for the tests, block by block. Pixels are LZW
// coded as plain literals with a clear code often enough that the code width
// never grows - valid for every decoder, and simple enough to trust.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>

namespace wendrup::test {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

struct GifImage {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  std::vector<std::uint8_t> pixels;  // colour indices, row by row
  std::vector<Rgb> local_palette;    // empty: the global one
};

// An image of one colour index.
GifImage SolidImage(int left, int top, int width, int height, std::uint8_t index);

struct GraphicControl {
  std::uint16_t delay = 0;  // hundredths of a second
  unsigned disposal = 0;
  std::optional<std::uint8_t> transparent;
};

class GifWriter {
 public:
  // Header and logical screen; an empty palette writes no global colour table.
  GifWriter(int width, int height, std::vector<Rgb> palette, std::string_view version = "GIF89a");

  GifWriter& Control(const GraphicControl& control);
  GifWriter& Image(const GifImage& image);
  GifWriter& Frame(const GraphicControl& control, const GifImage& image) {
    return Control(control).Image(image);
  }
  // An image descriptor of the given rectangle whose pixel data ends at
  // once (a clear code, then the end code): a few bytes that still decode
  // to a picture of the whole rectangle.
  GifWriter& EmptyImage(int left, int top, int width, int height);
  GifWriter& Comment(std::string_view text);
  GifWriter& Looping();  // a NETSCAPE2.0 application extension
  GifWriter& PlainText(std::string_view text);
  GifWriter& Raw(std::vector<std::uint8_t> bytes);

  // The file so far, without a trailer, and with one.
  const std::vector<std::uint8_t>& Body() const { return bytes_; }
  std::vector<std::uint8_t> Finish() const;
  QByteArray FinishBytes() const;

 private:
  void Palette(const std::vector<Rgb>& palette);
  void SubBlocks(std::string_view data);

  std::vector<std::uint8_t> bytes_;
};

// The data as a QByteArray.
QByteArray ToQByteArray(const std::vector<std::uint8_t>& bytes);

}  // namespace wendrup::test
