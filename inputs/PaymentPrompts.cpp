// Taking the payment edits' prompts out of a text before the sheet reads it.
#include "inputs/PaymentPrompts.h"

#include <algorithm>

namespace wendrup {
namespace {

void RemoveAll(std::string& text, std::string_view what) {
  std::string out;
  size_t from = 0;
  for (size_t at; (at = text.find(what, from)) != std::string::npos; from = at + what.size())
    out.append(text, from, at - from);
  if (from == 0) return;
  out.append(text, from);
  text = std::move(out);
}

}  // namespace

std::string WithoutPaymentPrompts(std::string_view text) {
  // Every prompt begins with a Korean letter: an ASCII text holds none.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  std::string rest;
  rest.reserve(text.size());
  for (const char c : text)
    if (c != ',') rest += c;
  for (const std::string_view prompt : kPaymentPrompts) RemoveAll(rest, prompt);
  return rest;
}

}  // namespace wendrup
