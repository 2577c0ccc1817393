// Grouping of amounts with "," between groups of three characters.
#include "engine/FormatAmount.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

namespace wendrup {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The three digits of each group from "000" to "999", by its value.
constexpr auto kGroupDigits = [] {
  std::array<std::array<char, 3>, 1000> digits{};
  for (int i = 0; i < 1000; ++i)
    digits[i] = {static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10),
                 static_cast<char>('0' + i % 10)};
  return digits;
}();

// Byte length of the UTF-8 character starting at text[at]; a stray or cut
// byte counts as a character of its own, so nothing is ever split.
size_t CharLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t want = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  size_t n = 1;
  while (n < want && at + n < text.size() &&
         (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
    ++n;
  return n;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Appends `digits` to `target` with "," between groups of three characters;
// the first group holds `count` mod 3 characters (3 when that is 0), where
// `count` is the character count the grouping is based on.
void AppendGrouped(std::string_view digits, size_t count, std::string& target) {
  size_t first = count % 3 == 0 ? 3 : count % 3;
  size_t at = 0;
  for (size_t chars = 0; chars < first && at < digits.size(); ++chars) at += CharLength(digits, at);
  target.append(digits.substr(0, at));
  while (at < digits.size()) {
    target += ',';
    const size_t start = at;
    for (int chars = 0; chars < 3 && at < digits.size(); ++chars) at += CharLength(digits, at);
    target.append(digits.substr(start, at - start));
  }
}

size_t CountChars(std::string_view text) {
  size_t n = 0;
  for (size_t at = 0; at < text.size(); at += CharLength(text, at)) ++n;
  return n;
}

}  // namespace

void AppendAmountText(int64_t value, std::string& out) {
  char text[32];  // "-9,223,372,036,854,775,808" at most, written from the end
  char* at = std::end(text);
  // Unsigned: the magnitude of the smallest value does not fit 64 signed bits.
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // A group of three at a time, its digits from the table: one division per
  // group, not per digit, and in 32 bits once the rest fits them.
  const auto put_group = [&at](unsigned group) {
    at -= 4;
    at[0] = ',';
    std::memcpy(at + 1, kGroupDigits[group].data(), 3);
  };
  for (; rest > std::numeric_limits<uint32_t>::max(); rest /= 1000)
    put_group(static_cast<unsigned>(rest % 1000));
  auto small = static_cast<uint32_t>(rest);
  for (; small >= 1000; small /= 1000) put_group(small % 1000);
  // The leading group without its leading zeros.
  const int digits = small >= 100 ? 3 : small >= 10 ? 2 : 1;
  at -= digits;
  std::memcpy(at, kGroupDigits[small].data() + (3 - digits), static_cast<size_t>(digits));
  if (value < 0) *--at = '-';
  out.append(at, std::end(text));
}

void FormatAmount(int32_t value, std::string& target) {
  if (value != 0) {
    target.clear();
    AppendAmountText(value, target);
    return;
  }
  std::string source;
  for (char c : target)
    if (c != ',') source += c;
  if (source.empty()) {
    target = "0";
    return;
  }

  std::string_view d = Trim(source);
  size_t n = CountChars(d);
  target.clear();
  std::string unsigned_digits;
  if (!d.empty() && d.front() == '-') {
    target = "-";
    for (char c : d)
      if (c != '-') unsigned_digits += c;
    d = unsigned_digits;
    --n;
  }
  AppendGrouped(d, n, target);
}

std::string AmountText(int32_t value) {
  std::string text;
  AppendAmountText(value, text);
  return text;
}

}  // namespace wendrup
