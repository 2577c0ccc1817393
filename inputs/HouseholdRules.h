// The tax year's rules that turn a household into the form's fields: who counts
// for the basic deduction and for which additional ones, the expenses that
// count, and each person's verdict in Korean. One decision function; the
// window and the settle tool both use it. No Qt here.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/Household.h"
#include "inputs/InputFields.h"

namespace wendrup {

struct TaxYear;

// A set of fields, by their index in kInputFields.
using FieldSet = std::bitset<kFieldCount>;

// Education as it counts, by kind, after the per-person ceilings.
struct CountedEducation {
  int32_t self = 0;
  int32_t preschool = 0;
  int32_t school = 0;
  int32_t university = 0;
  int32_t disabled = 0;

  int64_t Total() const { return int64_t{self} + preschool + school + university + disabled; }
};

// The kinds of a person's education, in the order of EducationExpenses.
enum class EducationKind { Preschool, School, University, Special };
inline constexpr int kEducationKinds = 4;
// "유치원·보육", "초·중·고", "대학교", "장애인 특수교육".
std::string_view EducationKindName(EducationKind kind);

// What one person (or the taxpayer) counts for, and why.
struct PersonVerdict {
  // The basic deduction: line 24 for the taxpayer (always), 25 for the
  // spouse, 26 for the others.
  bool basic = false;
  // A dependant at all: a sibling living apart is none and brings nothing
  // to any line, their medical expenses neither.
  bool member = true;
  // A member within the income limit; otherwise the person counts for
  // nothing but their medical expenses and, when disabled, their special
  // education.
  bool eligible = true;
  bool elderly_65_to_69 = false;
  bool elderly_70_plus = false;
  bool disabled = false;
  bool child_care = false;
  bool birth_adoption = false;
  bool female_householder = false;  // the taxpayer only
  int32_t medical = 0;              // the medical expenses of every member count
  bool medical_uncapped = false;    // the taxpayer's, the disabled's, those aged 65 or more
  CountedEducation education;
  // Why the person counts for nothing ("만55세 미만(1954.1.1 이후 출생)"),
  // empty when they count for the basic deduction (and for the taxpayer).
  std::string excluded;
  // Why each kind of education given counts for nothing ("장애인이 아니라
  // 특수교육비는 공제되지 않습니다"), by EducationKind; empty for a kind that
  // counts or was not given. Why medical expenses given count for nothing.
  std::array<std::string, kEducationKinds> education_refused;
  std::string medical_refused;
  // The whole verdict, as the dialog's verdict column shows it:
  // "직계존속 기본공제, 경로우대(70세 이상)", or the reason for nothing.
  std::string text;
};

struct HouseholdDecision {
  FieldValues fields{};  // a value for every decided field; the others empty
  FieldSet decided;      // the fields the household decides
  PersonVerdict self;
  std::vector<PersonVerdict> persons;  // in the order of household.persons
};

// The fields a household decides: always the ten head counts and switches
// (Spouse, FemaleHouseholder, ParentsCount ... BirthAdoptionCount); also
// MedicalTotal and MedicalUncapped when anyone has medical expenses, and the
// five education fields when anyone has an education expense.
FieldSet HouseholdFields(const Household& household);

// Whether the verdicts get their texts (`text`, `excluded`): the dialog and
// the explanations show them; a computation alone needs none.
enum class VerdictTexts { Written, Skipped };

// Decides, by the rules of `year`, every field of HouseholdFields and each person's verdict.
HouseholdDecision DecideHousehold(const TaxYear& year, const Household& household,
                                  VerdictTexts texts = VerdictTexts::Written);

// Writes the decided fields into `values`, leaving the others as they are.
void ApplyHousehold(const HouseholdDecision& decision, FieldValues& values);

// What makes `household` one the rules cannot decide, in Korean: a second
// spouse, too many persons, a birth date after the year, an adoption of
// someone not a child, the over-income mark beside a salary or an amount
// of other income, a negative amount, a label that is no single word.
// Empty when there is none.
std::string HouseholdProblem(const TaxYear& year, const Household& household);
// "가족은 99명까지 적을 수 있습니다": the problem of too many persons.
std::string PersonLimitText();

}  // namespace wendrup
