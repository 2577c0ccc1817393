// Text in CP949, the code page Korean Windows writes (Korean Excel's "CSV"),
// to and from UTF-8 through glibc's iconv. No Qt here, so the settle tool
// has it without the window's libraries.
#pragma once

#include <string>
#include <string_view>

#include <iconv.h>

namespace wendrup {

// One direction of conversion, opened once and used for many short texts.
class Cp949Converter {
 public:
  enum class Direction { ToUtf8, FromUtf8 };

  explicit Cp949Converter(Direction direction);
  ~Cp949Converter();
  Cp949Converter(const Cp949Converter&) = delete;
  Cp949Converter& operator=(const Cp949Converter&) = delete;

  // False when the system has no CP949 converter (no gconv modules); then
  // only ASCII converts.
  bool Available() const { return cd_ != kClosed; }

  // Appends `text` converted to `out`. False, with `out` as it was, when
  // `text` is no valid text of the source encoding, or holds a character
  // the target has no form for. ASCII passes through unchanged in both.
  bool Append(std::string_view text, std::string& out);

 private:
  static inline const iconv_t kClosed = reinterpret_cast<iconv_t>(-1);
  iconv_t cd_;
};

// True when `text` is all ASCII, the same bytes in UTF-8 and CP949.
bool IsAscii(std::string_view text);

}  // namespace wendrup
