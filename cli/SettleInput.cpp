// Parsing the settle tool's Name=Value lines.
#include "cli/SettleInput.h"

#include <algorithm>
#include <limits>

namespace wendrup {
namespace {

// '\r' counts as blank so that lines ending in CR LF parse. '\n' is left out because the text is
// already split at it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The result points into the caller's text, and a text of blanks alone becomes empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

enum class AmountProblem { None, NotANumber, OutOfRange };

// An amount as a person types it: [+-]digits with single "," between digits.
AmountProblem ParseAmount(std::string_view text, int32_t& value) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Refuses an empty value, a lone sign, ",5" and "5,". It also guarantees that a comma met in the
  // loop has a character before it.
  if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back()))
    return AmountProblem::NotANumber;
  // This is 2,147,483,649, out of range with either sign. Holding the magnitude there lets any
  // number of digits pass without overflowing 64 bits, since one more step reaches at most
  // 21,474,836,499.
  constexpr int64_t kBeyond = int64_t{std::numeric_limits<int32_t>::max()} + 2;
  int64_t magnitude = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',') {
      // Only doubled commas are refused. The group size is not checked, so "1,2,34" reads as 1234.
      if (text[i - 1] == ',') return AmountProblem::NotANumber;
      continue;
    }
    if (!IsDigit(c)) return AmountProblem::NotANumber;
    magnitude = std::min(magnitude * 10 + (c - '0'), kBeyond);
  }
  const int64_t signed_value = negative ? -magnitude : magnitude;
  // The range is uneven: 2147483648 passes with a minus sign and fails without one.
  if (signed_value < std::numeric_limits<int32_t>::min() ||
      signed_value > std::numeric_limits<int32_t>::max())
    return AmountProblem::OutOfRange;
  value = static_cast<int32_t>(signed_value);
  return AmountProblem::None;
}

}  // namespace

SettleInput ParseSettleInput(std::string_view text) {
  SettleInput input;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark

  int number = 0;
  while (!text.empty()) {
    // Counted before blank lines and remarks are skipped, so the number matches the line in the
    // user's file.
    ++number;
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // Advanced before any continue, so each pass consumes a line. A last line without a line feed
    // leaves the text empty and ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The returned copy still holds the values read before the error, so a caller must look at the
    // error first.
    auto fail = [&](std::string_view offending, std::string message) {
      input.error = SettleInputError{number, std::string(offending), std::move(message)};
      return input;
    };

    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // Split at the first '='. In "A=1=2" the value is "1=2", which then fails as not a number.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      return fail(line, "'=' 가 없습니다 (이름=값 형식이어야 합니다)");

    const std::string_view name = Trim(line.substr(0, eq));
    const std::string_view value_text = Trim(line.substr(eq + 1));
    const std::optional<Slot> slot = FindInputSlot(name);
    if (!slot) return fail(name, "알 수 없는 항목 이름입니다");
    // Tests whether a value is present, not what it is, so a second line is refused even after a
    // first one of 0.
    if (input.values[*slot]) return fail(name, "같은 항목이 두 번 나옵니다");

    int32_t value = 0;
    switch (ParseAmount(value_text, value)) {
      case AmountProblem::NotANumber:
        return fail(value_text, "금액이 숫자가 아닙니다");
      case AmountProblem::OutOfRange:
        return fail(value_text, "금액이 범위(-2,147,483,648 ~ 2,147,483,647)를 벗어납니다");
      case AmountProblem::None:
        break;
    }
    input.values[*slot] = value;
  }
  return input;
}

}  // namespace wendrup
