// The what-if table as the settle tool prints it.
#include "cli/WhatIfCommand.h"

#include <optional>

namespace wendrup {
namespace {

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
    out += '\t' + OrNone(row.starts) + '\t' + OrNone(row.room) + '\n';
  }
  return out;
}

CommandOutput WhatIfCommand(const std::string& input, const TaxYear* asked) {
  const Result<SettledFields> read = ReadFields(input, false, asked);
  if (!read.Ok()) return InputFailure(read.Message());
  const FieldValues& values = read.Value().values;
  CommandOutput output;
  output.out = WhatIfLines(ComputeWhatIf(*read.Value().year, values));
  output.warnings = WarningLines(values);
  return output;
}

}  // namespace wendrup
