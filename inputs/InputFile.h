// The input file: the fields as UTF-8 "Name=Value" lines, what the settle
// tool reads and the window saves and loads. Also the pieces the batch
// form shares with it: a field's value, a name's problem, a quoted text in
// a message. No Qt here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "engine/TaxYear.h"
#include "inputs/Household.h"
#include "inputs/InputFields.h"

namespace wendrup {

// Input files are small; anything larger is refused.
inline constexpr size_t kInputFileCap = 1 << 20;

struct InputFileError {
  int line = 0;                     // 1-based; 0 for the file as a whole
  std::optional<std::string> text;  // the offending text (the line, the name or the value), raw
  std::string message;              // what is wrong, in Korean
};

// The line that names the year a file settles: "Year=2008".
inline constexpr std::string_view kYearLineName = "Year";

struct InputFile {
  const TaxYear* year = &DefaultTaxYear();  // from the Year= line, else the default
  int year_line = 0;                        // the Year= line's number; 0 for none
  FieldValues values{};                     // as the file gives them; none the household decides
  std::optional<Household> household;       // from the Self= and Person= lines
  std::optional<InputFileError> error;      // the first error; values are then incomplete
};

// Parses UTF-8 text. Blank lines and lines starting with "#" are ignored; a
// value is one optional leading "-" (not for a head count), then digits,
// grouped by "," in threes or not at all, blanks around it allowed; an empty
// value leaves the field empty; a switch is 0 or 1. A CR must be followed by
// LF. A byte-order mark is skipped; NUL bytes, UTF-16 and invalid UTF-8 are
// refused. A household (HouseholdFile.h) is one Self= line and any Person=
// lines; a field it decides is then an error. A "Year=" line names the
// year the file settles, one of kKnownTaxYears (without it, the default
// year); the household's birth dates are read within it wherever the line
// stands. Stops at the first error.
// Who reads the messages: the settle tool's user, who writes field names, or
// the window's, who knows the fields by their captions on the form.
enum class Audience { Tool, Window };

InputFile ParseInputFile(std::string_view text, Audience audience = Audience::Tool);

// The known year `text` names ("2008"), or what is wrong with it, naming
// the years the program knows.
Result<const TaxYear*> ParseTaxYear(std::string_view text);

// The text of a file for `values`: a comment line, the Year= line of `year`, the household's lines
// when there is one, then Name=Value for each field that is not empty or 0
// and that the household does not decide, in field order, amounts with
// separators. ParseInputFile reads it back to the same year, values (0 read
// as empty) and household.
std::string InputFileText(const TaxYear& year, const FieldValues& values,
                          const Household* household = nullptr);

// The text of the file at `path` (at most kInputFileCap bytes); "-" is
// standard input. With `regular_only` the file is opened without blocking
// and anything but a regular file is refused. A failure names the file and
// gives the system's reason.
Result<std::string> ReadInputFile(const std::string& path, bool regular_only = false);

// The problem of a CR that no LF follows, in both readers.
inline constexpr std::string_view kBareCarriageReturn =
    "줄바꿈(LF) 없는 CR이 있습니다: 줄 끝은 LF나 CR LF여야 합니다";

// True when `text` is valid UTF-8 (no overlong forms, surrogates or values
// past U+10FFFF).
bool IsUtf8(std::string_view text);

// Why `name` names no field: unknown, a derived amount (naming the fields to
// give instead, by their captions for `year` to the window) or a computed
// line. Empty when it is a field.
std::string NameProblem(std::string_view name, Audience audience = Audience::Tool,
                        const TaxYear& year = DefaultTaxYear());

// The value of `field` in `text` (blanks around it already gone), or what
// is wrong with it.
Result<int32_t> ParseFieldValue(const InputField& field, std::string_view text);

// `text` for a message: in double quotes, control characters escaped
// (\n, \t, \xNN; those of IsReorderingOrBreaking as \u{XXXX}), cut with
// "..." where what is shown would pass 80 characters, an escape counting
// with each of its characters.
std::string Quoted(std::string_view text);

// "3번째 줄: \"Salary\": 알 수 없는 항목 이름입니다", or for the whole file the message alone.
std::string DescribeError(const InputFileError& error);

}  // namespace wendrup
