// The read rule of the settlement sheet.
#include "engine/ReadAmount.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace wendrup {
namespace {

// The grey prompts the payment edits show while empty, removed in this order.
constexpr std::array<std::string_view, 5> kPrompts = {
    "불입액 입력", "상환액 입력", "납입액 입력", "기부액 입력", "투자액 입력",
};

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

void RemoveAll(std::string& text, std::string_view what) {
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(what, from)) != std::string::npos; from = at + what.size()) {
    out.append(text, from, at - from);
  }
  if (from == 0) return;
  out.append(text, from);
  text = std::move(out);
}

// The reading of a text that runs into a byte beyond ASCII: the prompts
// removed, then the leading integer. Kept out of line, so the common reading
// below sets up no frame for its string.
[[gnu::noinline]] Parsed ReadPastPrompts(std::string_view text) {
  // A payment edit showing its prompt, the usual case: nothing is left.
  for (std::string_view prompt : kPrompts)
    if (text == prompt) return {0, false, text.size()};

  std::string rest;
  rest.reserve(text.size());
  for (char c : text)
    if (c != ',') rest += c;
  for (std::string_view prompt : kPrompts) RemoveAll(rest, prompt);
  return ParseInteger(rest, false);
}

// The read rule's parse of `text`.
inline Parsed ReadAmount(std::string_view text) {
  // A prompt begins with a Korean letter, so one can only change the reading
  // where the reading runs into a byte beyond ASCII; everything before that is
  // read exactly as the rule reads it, with the commas skipped in place.
  const Parsed fast = ParseInteger(text, true);
  if (fast.stop == text.size() || static_cast<unsigned char>(text[fast.stop]) < 0x80) return fast;
  return ReadPastPrompts(text);
}

}  // namespace

int32_t ParseLeadingInteger(std::string_view text) { return ParseInteger(text, false).value; }

int32_t ReadAmountText(std::string_view text) { return ReadAmount(text).value; }

bool AmountTextOverflows(std::string_view text) { return ReadAmount(text).overflows; }

}  // namespace wendrup
