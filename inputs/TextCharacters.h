// Characters of typed or read text that a person cannot see as what they
// are: hidden ones, which show as nothing, break a line or reorder what
// follows, and blanks wider than the ASCII space. Messages escape the ones
// that reorder or break a line; a household label refuses them all.
#pragma once

#include <string_view>

namespace wendrup {

// What a message escapes: characters that reorder what follows, break the
// line or that a terminal shows as nothing at all — the byte-order mark,
// the C1 controls, the bidirectional marks and controls (U+061C, U+200E/F,
// U+202A–E, U+2066–9) and the line and paragraph separators.
bool IsReorderingOrBreaking(char32_t c);

// Those, and every other character that shows as nothing: zero-width
// characters and joiners, the soft hyphen, invisible operators, the other
// format characters and tags. A label refuses them all.
bool IsHiddenCharacter(char32_t c);

// No-break and ideographic spaces and the typographic blanks of U+2000–A.
bool IsWideBlank(char32_t c);

// Calls `each` with the code point of every character of the valid UTF-8
// text `s`, in order; stops at the first invalid byte.
template <typename Each>
void ForEachCodePoint(std::string_view s, Each each) {
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return;
    char32_t code = len == 1 ? lead : lead & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) code = code << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    each(code);
    i += len;
  }
}

}  // namespace wendrup
