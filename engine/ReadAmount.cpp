// The read rule of the settlement sheet.
#include "engine/ReadAmount.h"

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

// ParseLeadingInteger, reading past every "," as if it were not there when
// `skip_commas` is set.
int32_t ParseInteger(std::string_view text, bool skip_commas_too) {
  size_t i = 0;
  auto skip_commas = [&] {
    while (skip_commas_too && i < text.size() && text[i] == ',') ++i;
  };
  skip_commas();
  while (i < text.size() && IsSpace(text[i])) {
    ++i;
    skip_commas();
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
    skip_commas();
  }
  // Accumulate toward the limit of the sign, so the most negative value fits.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  const int64_t limit = negative ? kMax + 1 : kMax;
  int64_t magnitude = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (magnitude <= limit) magnitude = magnitude * 10 + (text[i] - '0');
    ++i;
    skip_commas();
  }
  if (magnitude > limit) magnitude = limit;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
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

}  // namespace

int32_t ParseLeadingInteger(std::string_view text) { return ParseInteger(text, false); }

int32_t ReadAmountText(std::string_view text) {
  // The prompts are Korean: a text of ASCII only cannot hold one, and the
  // commas can be skipped while reading. That is every typed amount.
  bool ascii = true;
  for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii) return ParseInteger(text, true);

  std::string rest;
  rest.reserve(text.size());
  for (char c : text)
    if (c != ',') rest += c;
  for (std::string_view prompt : kPrompts) RemoveAll(rest, prompt);
  return ParseInteger(rest, false);
}

}  // namespace wendrup
