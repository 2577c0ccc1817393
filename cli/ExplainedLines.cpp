// Text layout of the settle tool's explanations.
#include "cli/ExplainedLines.h"

#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

bool IsCount(Slot slot) { return slot >= Line26Count && slot <= Line30_1Count; }

// Which column of lines 64, 65 and 67 a slot is, or -1.
int TaxColumn(Slot slot) {
  switch (slot) {
    case Line64IncomeTax:
    case Line65IncomeTax:
    case Line67IncomeTax:
      return 0;
    case Line64LocalTax:
    case Line65LocalTax:
    case Line67LocalTax:
      return 1;
    case Line64Total:
    case Line65Total:
    case Line67Total:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::string ExplainedLines(const SettlementSheet& sheet, const Explanations& why) {
  const bool refund = IsRefund(sheet);
  std::string out;
  for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i) {
    const Slot slot = static_cast<Slot>(i);
    out += OneLine(LineCaption(slot, refund));
    if (IsCount(slot)) out += " 인원";
    if (const int column = TaxColumn(slot); column >= 0) {
      out += ' ';
      out += kTaxColumnCaptions[column];
    }
    out += ": ";
    AppendAmountText(ShownValue(sheet, slot), out);
    out += IsCount(slot) ? "명" : "원";
    out += "\n    ";
    out += why[slot];
    out += '\n';
  }
  return out;
}

}  // namespace wendrup
