// The household in the input file: one "Self=" line and a "Person=" line
// per person, each a list of tokens separated by blanks:
//   Self=Female 1970-05-01 Married
//   Person=Parent Male 1937-03-02 Label=아버지 Medical=1,200,000
// Reading a line's tokens, writing them back, and the keywords. No Qt here.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "inputs/Household.h"
#include "inputs/InputFile.h"

namespace wendrup {

struct TaxYear;

// The names of the two lines.
inline constexpr std::string_view kSelfLineName = "Self";
inline constexpr std::string_view kPersonLineName = "Person";

// A bad token of a household line.
struct HouseholdTokenError {
  std::string token;    // the token as written
  std::string message;  // what is wrong, in Korean
};

// Reads the value of a "Self=" line (the text after "=") into `self`, its
// birth date within `year`.
std::optional<HouseholdTokenError> ParseSelfLine(const TaxYear& year, std::string_view value,
                                                 Taxpayer& self);
// Reads the value of a "Person=" line into `person`.
std::optional<HouseholdTokenError> ParsePersonLine(const TaxYear& year, std::string_view value,
                                                   Person& person);

// "Self=Female 1970-05-01 Married", without a line end. Tokens in a fixed
// order (relation, sex, date, flags, Salary, OtherIncome, Label, Medical,
// education), so a file written in that order reads and writes back byte
// for byte.
std::string SelfLineText(const Taxpayer& self);
std::string PersonLineText(const Person& person);
// The Self line and every Person line, each ended by "\n".
std::string HouseholdText(const Household& household);

// A birth date "YYYY-MM-DD": a real day from 1900-01-01 to the end of
// `year`; or what is wrong with it.
Result<CalendarDate> ParseBirthDate(std::string_view text, const TaxYear& year);
// Why `label` cannot be a person's label (blanks, control characters, "=",
// more than 20 characters); empty when it can.
std::string LabelProblem(std::string_view label);

// Gathers the household lines of an input file as they come, and checks
// the household once the whole file is read.
class HouseholdLines {
 public:
  // The birth dates read are within `year`, which must outlive the reader.
  explicit HouseholdLines(const TaxYear& year) : year_(&year) {}

  // True for the names of the household's lines.
  static bool Names(std::string_view name);
  // Reads line `line` of the file, named `name` (Self or Person), whose
  // text after "=" is `value`.
  std::optional<InputFileError> Read(int line, std::string_view name, std::string_view value);
  // After the last line: the household (none when the file has no household
  // lines) into `household`, or what is wrong: Person lines without a Self
  // line, or a field given that the household decides. `field_lines` holds
  // the line of each field given (0 for none).
  std::optional<InputFileError> Finish(const std::array<int, kFieldCount>& field_lines,
                                       std::optional<Household>& household);

 private:
  const TaxYear* year_;
  std::optional<Household> household_;
  int self_line_ = 0;
  int first_person_line_ = 0;
  int spouse_line_ = 0;
  int medical_line_ = 0;    // the first line with medical expenses
  int education_line_ = 0;  // the first line with an education expense
};

// A keyword of the household lines, for --names and the README.
struct HouseholdKeyword {
  std::string_view name;  // "Parent", "Salary=", ...
  std::string_view kind;  // "line", "relation", "sex", "flag", "amount", "text"
  std::string caption;    // in Korean
};
// Every keyword: the two lines, then the tokens in the order they are
// written, their captions naming `year`'s dates and limits.
std::vector<HouseholdKeyword> HouseholdKeywords(const TaxYear& year);

}  // namespace wendrup
