// Text layout of the settle tool's explanations.
#include "cli/ExplainedLines.h"

#include <string_view>

#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

// One value of a line with its caption and, in the tax table, its column.
void AppendValue(const SettlementSheet& sheet, const Explanations& why, const LineValue& value,
                 std::string_view column, bool refund, std::string& out) {
  out += OneLine(LineCaption(value.slot, refund));
  const bool persons = value.unit == LineUnit::Persons;
  if (persons) out += " 인원";
  if (!column.empty()) {
    out += ' ';
    out += column;
  }
  out += ": ";
  AppendAmountText(ShownValue(sheet, value.slot), out);
  out += persons ? "명" : "원";
  out += "\n    ";
  out += why[value.slot];
  out += '\n';
}

}  // namespace

// In the order a reader follows: each line with its head count beside it,
// and in the tax table each total after its two parts.
std::string ExplainedLines(const SettlementSheet& sheet, const Explanations& why) {
  const bool refund = IsRefund(sheet);
  std::string out;
  for (const ResultLine& line : kResultLines) {
    AppendValue(sheet, why, line.amount, {}, refund, out);
    if (line.count) AppendValue(sheet, why, *line.count, {}, refund, out);
  }
  for (const TaxLine& line : kTaxLines)
    for (size_t c = 0; c < line.columns.size(); ++c)
      AppendValue(sheet, why, line.columns[c], kTaxColumnCaptions[c], refund, out);
  return out;
}

}  // namespace wendrup
