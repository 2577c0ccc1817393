// The read rule of the settlement sheet.
#include "engine/ReadAmount.h"

#include <algorithm>
#include <limits>

namespace wendrup {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a parse stopped and what it read. Kept to two registers' worth (the
// flag beside the value, not after the index) so that it comes back in
// registers: through memory, every read paid a stalled reload of it.
struct Parsed {
  int32_t value;
  bool overflows;  // the digits went past the limit of their sign
  size_t stop;     // index of the first character not taken
};
static_assert(sizeof(Parsed) <= 2 * sizeof(size_t));

// ParseLeadingInteger, reading past every "," as if it were not there when
// `skip_commas` is set.
Parsed ParseInteger(std::string_view text, bool skip_commas) {
  const size_t n = text.size();
  size_t i = 0;
  auto skippable = [&](char c) { return skip_commas && c == ','; };
  while (i < n && (IsSpace(text[i]) || skippable(text[i]))) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate toward the limit of the sign, so the most negative value fits.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  const int64_t limit = negative ? kMax + 1 : kMax;
  int64_t magnitude = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      magnitude = std::min(magnitude * 10 + (c - '0'), limit + 1);
    } else if (!skippable(c)) {
      break;
    }
  }
  const bool overflows = magnitude > limit;
  magnitude = std::min(magnitude, limit);
  return {static_cast<int32_t>(negative ? -magnitude : magnitude), overflows, i};
}

// The read rule's parse of `text`: the commas are skipped in place, which
// reads exactly as removing them first would.
inline Parsed ReadAmount(std::string_view text) { return ParseInteger(text, true); }

}  // namespace

int32_t ParseLeadingInteger(std::string_view text) { return ParseInteger(text, false).value; }

int32_t ReadAmountText(std::string_view text) { return ReadAmount(text).value; }

bool AmountTextOverflows(std::string_view text) { return ReadAmount(text).overflows; }

}  // namespace wendrup
