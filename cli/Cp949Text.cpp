// iconv over one text at a time, reset before each.
#include "cli/Cp949Text.h"

#include <cerrno>
#include <cstring>

namespace wendrup {

Cp949Converter::Cp949Converter(Direction direction)
    // "EUC-KR" would be wrong here: it lacks the extended syllables of CP949.
    : cd_(direction == Direction::ToUtf8 ? iconv_open("UTF-8", "CP949")
                                         : iconv_open("CP949", "UTF-8")) {}

Cp949Converter::~Cp949Converter() {
  if (Available()) iconv_close(cd_);
}

bool Cp949Converter::Append(std::string_view text, std::string& out) {
  if (IsAscii(text)) {
    out += text;
    return true;
  }
  if (!Available()) return false;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh state
  const size_t kept = out.size();
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  // A CP949 character is two bytes and becomes at most three of UTF-8; a
  // UTF-8 one becomes at most two: 2 x the input always has room.
  out.resize(kept + 2 * text.size());
  char* to = out.data() + kept;
  size_t to_left = 2 * text.size();
  const size_t converted = iconv(cd_, &in, &in_left, &to, &to_left);
  // Irreversible conversions count as failures too: nothing is guessed.
  const bool ok = converted == 0 && in_left == 0;
  out.resize(ok ? static_cast<size_t>(to - out.data()) : kept);
  return ok;
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace wendrup
