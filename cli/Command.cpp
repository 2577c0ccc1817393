// Reading the fields of an input file, and their warnings as lines.
#include "cli/Command.h"

#include "inputs/EntryWarnings.h"
#include "inputs/InputFile.h"

namespace wendrup {

Result<const TaxYear*> YearOfInput(const InputFile& file, const TaxYear* asked) {
  if (!file.year_line) return asked ? asked : &DefaultTaxYear();
  if (asked && asked != file.year)
    return Failure{std::to_string(file.year_line) + "번째 줄: 입력 파일은 " +
                   std::to_string(file.year->year) + "년 귀속인데 --year는 " +
                   std::to_string(asked->year) + "입니다"};
  return file.year;
}

Result<SettledFields> ReadFields(const std::string& path, bool named, const TaxYear* asked) {
  const Result<std::string> text = ReadInputFile(path);
  if (!text.Ok()) return text.Fault();  // names it
  const InputFile file = ParseInputFile(text.Value());
  const std::string where = named ? Quoted(path) + ": " : "";
  if (file.error) return Failure{where + DescribeError(*file.error)};
  const Result<const TaxYear*> year = YearOfInput(file, asked);
  if (!year.Ok()) return Failure{where + year.Message()};
  SettledFields fields{year.Value(), file.values, {}};
  // The fields a household decides are those of its decision, as the
  // settlement itself takes them.
  if (file.household) {
    const HouseholdDecision decision =
        DecideHousehold(*fields.year, *file.household, VerdictTexts::Skipped);
    ApplyHousehold(decision, fields.values);
    fields.decided = decision.decided;
  }
  return fields;
}

std::string WarningLines(const FieldValues& values, const std::string& source) {
  std::string lines;
  for (const std::string& warning : EntryWarnings(values))
    lines += "주의: " + source + warning + '\n';
  return lines;
}

}  // namespace wendrup
