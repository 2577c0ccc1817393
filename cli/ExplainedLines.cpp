// Text layout of the settle tool's explanations.
#include "cli/ExplainedLines.h"

#include <optional>
#include <vector>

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

// The head count shown beside a line, or none.
std::optional<Slot> CountBeside(Slot slot) {
  switch (slot) {
    case Line26Dependents:
      return Line26Count;
    case Line27Elderly:
      return Line27Count;
    case Line28Disabled:
      return Line28Count;
    case Line30ChildCare:
      return Line30Count;
    case Line30_1BirthAdoption:
      return Line30_1Count;
    case Line31MultiChild:
      return Line31Count;
    default:
      return std::nullopt;
  }
}

// The order a reader follows: each line with its head count beside it, and
// in the tax table each total after its two parts.
std::vector<Slot> ReadingOrder() {
  std::vector<Slot> order;
  for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i) {
    const Slot slot = static_cast<Slot>(i);
    if (IsCount(slot) || TaxColumn(slot) >= 0) continue;
    order.push_back(slot);
    if (const std::optional<Slot> count = CountBeside(slot)) order.push_back(*count);
  }
  order.insert(order.end(),
               {Line64IncomeTax, Line64LocalTax, Line64Total, Line65IncomeTax, Line65LocalTax,
                Line65Total, Line67IncomeTax, Line67LocalTax, Line67Total});
  return order;
}

}  // namespace

std::string ExplainedLines(const SettlementSheet& sheet, const Explanations& why) {
  const bool refund = IsRefund(sheet);
  std::string out;
  static const std::vector<Slot> order = ReadingOrder();
  for (const Slot slot : order) {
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
