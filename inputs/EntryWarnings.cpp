// The checks of entries against each other.
#include "inputs/EntryWarnings.h"

#include <cstdint>

#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

int FieldNamed(std::string_view name) { return FindField(name).value_or(0); }

int64_t ValueOf(const FieldValues& values, std::string_view name) {
  return values[FieldNamed(name)].value_or(0);
}

// A field's caption in quotes: fields of rows of one edit, whose caption
// names no year's value.
std::string Quoted(std::string_view name) {
  return "'" + RowCaption(kInputFields[FieldNamed(name)]) + "'";
}

// The heading a field's row stands under ("26.부양가족"), in quotes.
std::string QuotedHeading(std::string_view name) {
  for (int row = kInputFields[FieldNamed(name)].row - 1; row >= 1; --row)
    if (kFormRows[row - 1].kind == RowKind::Heading)
      return "'" + OneLine(kFormRows[row - 1].caption) + "'";
  return Quoted(name);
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
  const auto v = [&values](std::string_view name) { return ValueOf(values, name); };

  if (v("MedicalUncapped") > v("MedicalTotal"))
    warnings.push_back(Quoted("MedicalUncapped") + " " + Won(v("MedicalUncapped")) + "이 " +
                       Quoted("MedicalTotal") + " " + Won(v("MedicalTotal")) + "보다 큽니다");
  for (const std::string_view count : {"ChildCareCount", "BirthAdoptionCount"})
    if (v(count) > v("ChildrenCount"))
      warnings.push_back(Quoted(count) + " " + Persons(v(count)) + "이 " + Quoted("ChildrenCount") +
                         " " + Persons(v("ChildrenCount")) + "보다 많습니다" +
                         // A working couple may split a child's deductions so.
                         (count == "ChildCareCount" ? kChildCareOfTheOtherSpouse : ""));

  // Only the taxpayer, the spouse and the dependants can be elderly or disabled.
  const int64_t people =
      1 + (v("Spouse") != 0 ? 1 : 0) + v("ParentsCount") + v("ChildrenCount") + v("SiblingsCount");
  const std::string everyone = "본인, " + Quoted("Spouse") + ", " + QuotedHeading("ParentsCount") +
                               "을 합한 " + Persons(people) + "보다 많습니다";
  const int64_t elderly = v("Elderly65To69Count") + v("Elderly70PlusCount");
  if (elderly > people)
    warnings.push_back(Quoted("Elderly65To69Count") + "와 " + Quoted("Elderly70PlusCount") +
                       "을 합한 " + Persons(elderly) + "이 " + everyone);
  if (v("DisabledCount") > people)
    warnings.push_back(Quoted("DisabledCount") + " " + Persons(v("DisabledCount")) + "이 " +
                       everyone);

  if (v("WithheldIncomeTax") > v("TotalSalary"))
    warnings.push_back(Quoted("WithheldIncomeTax") + " " + Won(v("WithheldIncomeTax")) + "이 " +
                       Quoted("TotalSalary") + " " + Won(v("TotalSalary")) + "보다 큽니다");
  return warnings;
}

}  // namespace wendrup
