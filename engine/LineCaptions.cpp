// Captions looked up in the table of result lines.
#include "engine/LineCaptions.h"

namespace wendrup {

namespace {

// Each slot's caption by index, laid out once from the table of result lines
// so that explaining a line looks its captions up without a search.
constexpr std::array<std::string_view, kSlotCount> kCaptionOfSlot = [] {
  std::array<std::string_view, kSlotCount> captions{};
  for (const ResultLine& line : kResultLines) {
    captions[line.amount.slot] = line.caption;
    if (line.count) captions[line.count->slot] = line.caption;
  }
  for (const TaxLine& line : kTaxLines)
    for (const LineValue& column : line.columns) captions[column.slot] = line.caption;
  return captions;
}();

}  // namespace

std::string_view LineCaption(Slot slot, bool refund) {
  if (slot < 0 || slot >= kSlotCount) return {};
  const std::string_view caption = kCaptionOfSlot[slot];
  return caption == kLine67RefundCaption && !refund ? kLine67PaymentCaption : caption;
}

std::string_view LineName(Slot slot) {
  const std::string_view caption = LineCaption(slot);
  // Without a point, find gives npos and npos + 1 wraps to 0, so the whole caption is kept.
  return caption.substr(caption.find('.') + 1);
}

std::string OneLine(std::string_view caption) {
  std::string out;
  bool blank = true;  // drops leading blanks
  for (const char c : caption) {
    if (c == ' ' || c == '\n') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

}  // namespace wendrup
