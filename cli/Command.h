// What the settle tool's commands give back for main to write: standard
// output, warnings for standard error, or a failure with its exit status.
// Also what they share: reading an input file's fields, and the warnings.
#pragma once

#include <string>

#include "engine/Result.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"
#include "inputs/InputFile.h"

namespace wendrup {

struct CommandOutput {
  std::string out;       // standard output
  std::string warnings;  // standard error, whole lines
  std::string error;     // the message of a failure; then nothing is written out
  int status = 0;        // the exit status of the failure
};

inline constexpr int kInputErrorStatus = 2;

// A failure to read or understand the input.
inline CommandOutput InputFailure(std::string error) {
  CommandOutput output;
  output.error = std::move(error);
  output.status = kInputErrorStatus;
  return output;
}

// The fields of an input file, the year they settle and the fields its
// household decides (none without one).
struct SettledFields {
  const TaxYear* year = nullptr;
  FieldValues values{};
  FieldSet decided;
};

// The year an input settles: the one its Year= line names, else `asked`
// (the --year of the command line) when given, else the default year. A
// file naming a year other than `asked` is refused.
Result<const TaxYear*> YearOfInput(const InputFile& file, const TaxYear* asked);

// The fields of the input file `path` ("-": standard input), those its
// household decides included, and its year (YearOfInput); or what is wrong
// with it, naming the file when `named`.
Result<SettledFields> ReadFields(const std::string& path, bool named = false,
                                 const TaxYear* asked = nullptr);

// The entries of `values` that cannot be right, a line each, prefixed
// "주의: " and then `source` (a file name with ": ") when given.
std::string WarningLines(const FieldValues& values, const std::string& source = {});

}  // namespace wendrup
