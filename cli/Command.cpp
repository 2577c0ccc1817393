// Reading the fields of an input file, and their warnings as lines.
#include "cli/Command.h"

#include "inputs/EntryWarnings.h"
#include "inputs/InputFile.h"

namespace wendrup {

Result<FieldsRead> ReadFieldsAndDecided(const std::string& path, bool named) {
  const Result<std::string> text = ReadInputFile(path);
  if (!text.Ok()) return text.Fault();  // names it
  const InputFile file = ParseInputFile(text.Value());
  if (file.error) return Failure{(named ? Quoted(path) + ": " : "") + DescribeError(*file.error)};
  FieldsRead read{file.values, {}};
  // The fields a household decides are those of its decision, as the
  // settlement itself takes them.
  if (file.household) {
    const HouseholdDecision decision = DecideHousehold(*file.household, VerdictTexts::Skipped);
    ApplyHousehold(decision, read.values);
    read.decided = decision.decided;
  }
  return read;
}

Result<FieldValues> ReadFields(const std::string& path, bool named) {
  Result<FieldsRead> read = ReadFieldsAndDecided(path, named);
  if (!read.Ok()) return read.Fault();
  return read.Value().values;
}

std::string WarningLines(const FieldValues& values, const std::string& source) {
  std::string lines;
  for (const std::string& warning : EntryWarnings(values))
    lines += "주의: " + source + warning + '\n';
  return lines;
}

}  // namespace wendrup
