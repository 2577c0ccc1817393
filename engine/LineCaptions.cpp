// Captions looked up in the table of result lines.
#include "engine/LineCaptions.h"

namespace wendrup {

// Finds the caption of a slot by scanning the result lines and then the tax lines, and trims
// captions to fit inside an explanation. A slot in neither table gives an empty view.
std::string_view LineCaption(Slot slot, bool refund) {
  for (const ResultLine& line : kResultLines)
    if (line.amount.slot == slot || (line.count && line.count->slot == slot)) return line.caption;
  for (const TaxLine& line : kTaxLines)
    for (const LineValue& column : line.columns)
      if (column.slot == slot)
        return line.caption == kLine67RefundCaption && !refund ? kLine67PaymentCaption
                                                               : line.caption;
  return {};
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
