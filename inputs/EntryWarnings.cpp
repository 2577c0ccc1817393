// The checks of entries against each other.
#include "inputs/EntryWarnings.h"

#include <cstdint>

#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

// The fields the checks read, found by name when compiling: the batch
// checks every row.
constexpr int kMedicalUncapped = FieldNamed("MedicalUncapped");
constexpr int kMedicalTotal = FieldNamed("MedicalTotal");
constexpr int kChildCareCount = FieldNamed("ChildCareCount");
constexpr int kBirthAdoptionCount = FieldNamed("BirthAdoptionCount");
constexpr int kChildrenCount = FieldNamed("ChildrenCount");
constexpr int kSpouse = FieldNamed("Spouse");
constexpr int kParentsCount = FieldNamed("ParentsCount");
constexpr int kSiblingsCount = FieldNamed("SiblingsCount");
constexpr int kElderly65To69Count = FieldNamed("Elderly65To69Count");
constexpr int kElderly70PlusCount = FieldNamed("Elderly70PlusCount");
constexpr int kDisabledCount = FieldNamed("DisabledCount");
constexpr int kWithheldIncomeTax = FieldNamed("WithheldIncomeTax");
constexpr int kTotalSalary = FieldNamed("TotalSalary");

int64_t ValueOf(const FieldValues& values, int field) { return values[field].value_or(0); }

// A field's caption in quotes: fields of rows of one edit, whose caption
// names no year's value.
std::string Quoted(int field) { return "'" + RowCaption(kInputFields[field]) + "'"; }

// The heading a field's row stands under ("26.부양가족"), in quotes.
std::string QuotedHeading(int field) {
  for (int row = kInputFields[field].row - 1; row >= 1; --row)
    if (kFormRows[row - 1].kind == RowKind::Heading)
      return "'" + OneLine(kFormRows[row - 1].caption) + "'";
  return Quoted(field);
}

std::string Won(int64_t value) {
  std::string text;
  AppendAmountText(value, text);
  return text + "원";
}
std::string Persons(int64_t value) { return std::to_string(value) + "명"; }

constexpr const char* kChildCareOfTheOtherSpouse =
    ": 맞벌이 배우자가 그 자녀의 기본공제를 받을 때만 맞습니다";

}  // namespace

std::vector<std::string> EntryWarnings(const FieldValues& values) {
  std::vector<std::string> warnings;
  const auto v = [&values](int field) { return ValueOf(values, field); };

  if (v(kMedicalUncapped) > v(kMedicalTotal))
    warnings.push_back(Quoted(kMedicalUncapped) + " " + Won(v(kMedicalUncapped)) + "이 " +
                       Quoted(kMedicalTotal) + " " + Won(v(kMedicalTotal)) + "보다 큽니다");
  for (const int count : {kChildCareCount, kBirthAdoptionCount})
    if (v(count) > v(kChildrenCount))
      warnings.push_back(Quoted(count) + " " + Persons(v(count)) + "이 " + Quoted(kChildrenCount) +
                         " " + Persons(v(kChildrenCount)) + "보다 많습니다" +
                         // A working couple may split a child's deductions so.
                         (count == kChildCareCount ? kChildCareOfTheOtherSpouse : ""));

  // Only the taxpayer, the spouse and the dependants can be elderly or disabled.
  const int64_t people =
      1 + (v(kSpouse) != 0 ? 1 : 0) + v(kParentsCount) + v(kChildrenCount) + v(kSiblingsCount);
  // Formed only for a warning: the batch asks every row.
  const auto everyone = [&] {
    return "본인, " + Quoted(kSpouse) + ", " + QuotedHeading(kParentsCount) + "을 합한 " +
           Persons(people) + "보다 많습니다";
  };
  const int64_t elderly = v(kElderly65To69Count) + v(kElderly70PlusCount);
  if (elderly > people)
    warnings.push_back(Quoted(kElderly65To69Count) + "와 " + Quoted(kElderly70PlusCount) +
                       "을 합한 " + Persons(elderly) + "이 " + everyone());
  if (v(kDisabledCount) > people)
    warnings.push_back(Quoted(kDisabledCount) + " " + Persons(v(kDisabledCount)) + "이 " +
                       everyone());

  if (v(kWithheldIncomeTax) > v(kTotalSalary))
    warnings.push_back(Quoted(kWithheldIncomeTax) + " " + Won(v(kWithheldIncomeTax)) + "이 " +
                       Quoted(kTotalSalary) + " " + Won(v(kTotalSalary)) + "보다 큽니다");
  return warnings;
}

}  // namespace wendrup
