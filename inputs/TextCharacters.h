// Characters of typed or read text that a person cannot see as what they
// are: hidden ones, which show as nothing, break a line or reorder what
// follows, and blanks wider than the ASCII space. Messages escape the ones
// that reorder or break a line; a household label refuses them all.
#pragma once

#include <cstddef>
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

// The length of the UTF-8 sequence at the start of the non-empty `s`, or 0
// when it is not one (overlong forms, surrogates and values past U+10FFFF
// included).
size_t Utf8Length(std::string_view s);

// The code point of the valid UTF-8 sequence `s`.
char32_t CodePoint(std::string_view s);

// Calls `each` with the code point of every character of the UTF-8 text
// `s`, in order; stops at the first byte that begins no valid sequence.
template <typename Each>
void ForEachCodePoint(std::string_view s, Each each) {
  for (size_t i = 0, len; i < s.size(); i += len) {
    if ((len = Utf8Length(s.substr(i))) == 0) return;
    each(CodePoint(s.substr(i, len)));
  }
}

}  // namespace wendrup
