// The what-if table as the settle tool prints it.
#include "cli/WhatIfCommand.h"

#include <optional>

namespace wendrup {
namespace {

// Prints the what-if table and the saving tips as tab-separated lines. Both commands take the same
// path: read the fields, return a failure at once, compute from the year, the values and the
// fields the household decided, then add the warnings. The line builders only format what was
// computed.
std::string OrNone(const std::optional<int32_t>& value) {
  return value ? std::to_string(*value) : "-";
}

}  // namespace

std::string WhatIfLines(const WhatIfTable& table) {
  std::string out;
  for (const FieldWhatIf& row : table.rows) {
    out += kInputFields[row.field].name;
    out += '\t' + std::to_string(row.step) + '\t' + std::to_string(row.saving) + '\t';
    out += LineNumber(row.line);
    // A value of 0 prints as 0, since only an absent one gives "-": a line that grows from the
    // first won has STARTS 0.
    out += '\t' + OrNone(row.starts) + '\t' + OrNone(row.room) + '\n';
  }
  return out;
}

CommandOutput WhatIfCommand(const std::string& input, const TaxYear* asked) {
  const Result<SettledFields> read = ReadFields(input, false, asked);
  if (!read.Ok()) return InputFailure(read.Message());
  const SettledFields& fields = read.Value();
  CommandOutput output;
  output.out = WhatIfLines(ComputeWhatIf(*fields.year, fields.values, fields.decided));
  // No file name goes before these warnings, unlike in DiffCommand, which has two inputs to tell
  // apart.
  output.warnings = WarningLines(fields.values);
  return output;
}

std::string TipsLines(const std::vector<SavingTip>& tips) {
  std::string out;
  for (const SavingTip& tip : tips) {
    out += kInputFields[tip.field].name;
    out += '\t' + std::to_string(tip.amount) + '\t' + std::to_string(tip.saving) + '\t' +
           tip.sentence + '\n';
  }
  return out;
}

CommandOutput TipsCommand(const std::string& input, const TaxYear* asked) {
  const Result<SettledFields> read = ReadFields(input, false, asked);
  if (!read.Ok()) return InputFailure(read.Message());
  const SettledFields& fields = read.Value();
  CommandOutput output;
  output.out = TipsLines(SavingTips(*fields.year, fields.values, fields.decided));
  output.warnings = WarningLines(fields.values);
  return output;
}

}  // namespace wendrup
