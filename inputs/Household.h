// The household: the taxpayer and each person they may claim for, entered
// once with what the law asks of them (relation, sex, birth date, income,
// disability) and their own expenses. HouseholdRules decides from it the
// head counts, switches and expense totals of the form. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/CalendarDate.h"

namespace wendrup {

enum class Sex { Male, Female };

enum class Relation {
  Spouse,
  Parent,   // the taxpayer's or the spouse's parents and grandparents
  Child,    // children and adopted children
  Sibling,  // brothers and sisters
};

// Education expenses by kind, in won; empty when not given.
struct EducationExpenses {
  std::optional<int32_t> preschool = {};  // kindergarten, child care and below
  std::optional<int32_t> school = {};     // elementary, middle and high school
  std::optional<int32_t> university = {};
  std::optional<int32_t> disabled = {};  // special education of a disabled person

  bool Any() const { return preschool || school || university || disabled; }
  friend bool operator==(const EducationExpenses&, const EducationExpenses&) = default;
};

struct Taxpayer {
  Sex sex = Sex::Male;
  CalendarDate birth{1970, 1, 1};
  bool married = false;  // also implied by a spouse among the persons
  bool household_head = false;
  bool disabled = false;
  std::optional<int32_t> medical{};    // the taxpayer's own medical expenses
  std::optional<int32_t> education{};  // the taxpayer's own education, counted in full

  friend bool operator==(const Taxpayer&, const Taxpayer&) = default;
};

struct Person {
  Relation relation = Relation::Child;
  Sex sex = Sex::Male;
  CalendarDate birth{2000, 1, 1};
  bool disabled = false;
  bool adopted_2008 = false;  // children only
  bool lives_apart = false;   // matters for siblings only
  // Income: the total salary of a wage, whose income amount is the salary
  // less the earned-income deduction, and the income amount of everything
  // else; or, in place of both, the mark that the other income alone
  // exceeds the limit. None of them means no income.
  std::optional<int32_t> salary{};
  bool over_income = false;
  std::optional<int32_t> other_income{};
  std::string label{};  // a short name of one word ("아버지"); may be empty
  std::optional<int32_t> medical{};
  EducationExpenses education{};

  friend bool operator==(const Person&, const Person&) = default;
};

struct Household {
  Taxpayer self;
  std::vector<Person> persons;

  // A spouse line makes the taxpayer married.
  bool Married() const;
  bool AnyMedical() const;
  bool AnyEducation() const;

  friend bool operator==(const Household&, const Household&) = default;
};

// A household holds at most this many persons besides the taxpayer.
inline constexpr int kMaxPersons = 99;

// "배우자", "직계존속", "자녀", "형제자매".
std::string_view RelationName(Relation relation);
// How explanations and verdicts name a person: the label, or the relation,
// and the birth date ("아버지 1937-03-02", "자녀 2008-02-10").
std::string PersonName(const Person& person);

}  // namespace wendrup
