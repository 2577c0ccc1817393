// Two input files compared line by line and field by field.
#include "cli/DiffCommand.h"

#include "inputs/SheetFromFields.h"
#include "inputs/InputFile.h"

namespace wendrup {
namespace {

// Settles two inputs separately and reports only what differs, first the computed slots, then the
// raw fields. DiffCommand reads the files in turn and gives up at the first that fails. It hands
// both sheets to DiffLines with the union of the fields their households decide, and DiffLines
// leaves those out of its second part.
void AddDifference(std::string_view name, int64_t a, int64_t b, std::string& out) {
  // The last column is B minus A, so 100 against 70 gives -30.
  if (a == b) return;
  out += name;
  out += '\t' + std::to_string(a) + '\t' + std::to_string(b) + '\t' + std::to_string(b - a) + '\n';
}

}  // namespace

std::string DiffLines(const SettlementSheet& a, const SettlementSheet& b,
                      const FieldValues& fields_a, const FieldValues& fields_b,
                      const FieldSet& decided) {
  std::string out;
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot)
    AddDifference(kSlotNames[slot], a.Value(slot), b.Value(slot), out);
  // Written even when no computed slot differs, so a reader can split the two parts at it.
  out += '\n';
  for (int i = 0; i < kFieldCount; ++i)
    if (!decided.test(static_cast<size_t>(i)))
      AddDifference(kInputFields[i].name, fields_a[i].value_or(0), fields_b[i].value_or(0), out);
  return out;
}

CommandOutput DiffCommand(const std::string& a, const std::string& b, const TaxYear* asked) {
  FieldValues fields[2]{};
  FieldSet decided;  // by the household of either file
  const TaxYear* years[2] = {};
  const std::string* paths[2] = {&a, &b};
  CommandOutput output;
  for (int k = 0; k < 2; ++k) {
    const Result<SettledFields> read = ReadFields(*paths[k], true, asked);
    if (!read.Ok()) return InputFailure(read.Message());
    fields[k] = read.Value().values;
    years[k] = read.Value().year;
    // A field decided in just one file is left out for both.
    decided |= read.Value().decided;
    output.warnings += WarningLines(fields[k], Quoted(*paths[k]) + ": ");
  }
  // The files may be of different years, so each gets a sheet of its own.
  SheetFromFields sheet_a(*years[0]), sheet_b(*years[1]);
  output.out = DiffLines(sheet_a.Compute(fields[0]), sheet_b.Compute(fields[1]), fields[0],
                         fields[1], decided);
  return output;
}

}  // namespace wendrup
