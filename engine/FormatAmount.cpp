// Grouping of amounts with "," between groups of three characters.
#include "engine/FormatAmount.h"

#include <iterator>
#include <string_view>

namespace wendrup {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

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
  // A group of three at a time: one long division per group, not per digit.
  for (; rest >= 1000; rest /= 1000) {
    const auto group = static_cast<unsigned>(rest % 1000);
    *--at = static_cast<char>('0' + group % 10);
    *--at = static_cast<char>('0' + group / 10 % 10);
    *--at = static_cast<char>('0' + group / 100);
    *--at = ',';
  }
  auto head = static_cast<unsigned>(rest);
  do {
    *--at = static_cast<char>('0' + head % 10);
    head /= 10;
  } while (head > 0);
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
