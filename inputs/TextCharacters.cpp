// UTF-8 sequences decoded, and the hidden characters and wide blanks by
// their code points.
#include "inputs/TextCharacters.h"

namespace wendrup {

// Utf8Length validates the sequence at the start of a text, and CodePoint then only assembles its
// bits, so the length check has to come first. The resulting code point goes to the classifiers,
// which are plain range tests without state.
size_t Utf8Length(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  size_t len = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    // E0 9F would encode a value below U+0800, which fits in two bytes.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, as a cut-off sequence has no b(1) to read.
  if (s.size() < len || b(1) < low || b(1) > high) return 0;
  for (size_t i = 2; i < len; ++i)
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  return len;
}

char32_t CodePoint(std::string_view s) {
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (s.size() == 1) return b(0);
  // The mask keeps the lead's payload: for E2 80 8B, 0x7F >> 3 is 0x0F, leaving 2, then 0x80, then
  // 0x200B.
  char32_t code = b(0) & (0x7F >> s.size());
  for (size_t i = 1; i < s.size(); ++i) code = code << 6 | (b(i) & 0x3F);
  return code;
}

bool IsReorderingOrBreaking(char32_t c) {
  return c == 0xFEFF || (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsHiddenCharacter(char32_t c) {
  return IsReorderingOrBreaking(c) || c == 0x00AD || c == 0x180E || (c >= 0x200B && c <= 0x200D) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x206A && c <= 0x206F) ||
         (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

bool IsWideBlank(char32_t c) {
  // Stops at U+200A because U+200B counts as hidden; no character is in both sets.
  return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

}  // namespace wendrup
