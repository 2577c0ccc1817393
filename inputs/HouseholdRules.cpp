// Who counts for what in the tax year, and the fields that follow from it.
#include "inputs/HouseholdRules.h"

#include <algorithm>
#include <charconv>

#include "engine/Arithmetic.h"
#include "engine/EarnedIncome.h"
#include "engine/FormatAmount.h"
#include "engine/TaxYear.h"
#include "engine/YearText.h"
#include "inputs/HouseholdFile.h"

namespace wendrup {
namespace {

// The field indexes are looked up by name as constants, so the code below does not depend on the
// order of kInputFields.
constexpr int kSpouse = FieldNamed("Spouse");
constexpr int kFemaleHouseholder = FieldNamed("FemaleHouseholder");
constexpr int kParents = FieldNamed("ParentsCount");
constexpr int kChildren = FieldNamed("ChildrenCount");
constexpr int kSiblings = FieldNamed("SiblingsCount");
constexpr int kElderly65To69 = FieldNamed("Elderly65To69Count");
constexpr int kElderly70Plus = FieldNamed("Elderly70PlusCount");
constexpr int kDisabled = FieldNamed("DisabledCount");
constexpr int kChildCare = FieldNamed("ChildCareCount");
constexpr int kBirthAdoption = FieldNamed("BirthAdoptionCount");
constexpr int kMedicalTotal = FieldNamed("MedicalTotal");
constexpr int kMedicalUncapped = FieldNamed("MedicalUncapped");
// In the order of the `kinds` array in DecideHousehold, which adds up by position; the two must
// change together.
constexpr int kEducationFields[] = {
    FieldNamed("EducationSelf"), FieldNamed("EducationPreschool"), FieldNamed("EducationSchool"),
    FieldNamed("EducationUniversity"), FieldNamed("EducationDisabled")};
// The fields a household decides by its mere presence; the medical and education fields join them
// on the conditions in HouseholdFields.
constexpr int kCountFields[] = {kSpouse,    kFemaleHouseholder, kParents,       kChildren,
                                kSiblings,  kElderly65To69,     kElderly70Plus, kDisabled,
                                kChildCare, kBirthAdoption};

void AppendWon(std::string& out, int64_t amount) {
  AppendAmountText(amount, out);
  out += "원";
}

void AppendNumber(std::string& out, int number) {
  // Room for the 11 characters of -2147483648, so to_chars cannot run out and its error code needs
  // no test.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

// "1949.1.1", as the form's hints write a date.
void AppendHintDate(std::string& out, CalendarDate d) {
  AppendNumber(out, d.year);
  out += '.';
  AppendNumber(out, d.month);
  out += '.';
  AppendNumber(out, d.day);
}

// "100만원": the income limit as the form's hints write it.
void AppendIncomeLimit(const TaxYear& year, std::string& out) {
  AppendAmountText(year.dependant_income_limit / 10'000, out);
  out += "만원";
}

// Why a person counts for nothing.
enum class Exclusion { None, LivesApart, OverIncomeMark, Income, Age };

// The cutoff day itself counts: a man born on male_by is old enough.
bool OldEnough(const Person& p, CalendarDate male_by, CalendarDate female_by) {
  return p.birth <= (p.sex == Sex::Male ? male_by : female_by);
}

// True when the person's age is outside the rule of their relation, before
// the exemption of the disabled.
bool OutsideAge(const TaxYear& year, const Person& p) {
  switch (p.relation) {
    case Relation::Spouse:
      return false;
    case Relation::Parent:
      return !OldEnough(p, year.ParentMaleBornBy(), year.ParentFemaleBornBy());
    case Relation::Child:
      return p.birth < year.ChildBornFrom();
    case Relation::Sibling:
      // A sibling qualifies by being young or by being old, so what is outside is the band between
      // the two cutoffs; hence two tests joined where parent and child have one.
      return p.birth < year.SiblingYoungBornFrom() &&
             !OldEnough(p, year.SiblingMaleBornBy(), year.SiblingFemaleBornBy());
  }
  return false;
}

// The income amount the limit is on: the wage's (the salary less the
// earned-income deduction of line 22) and every other kind's together.
int64_t IncomeAmount(const TaxYear& year, const Person& p) {
  return (p.salary ? EarnedIncomeAmount(year, *p.salary) : 0) + p.other_income.value_or(0);
}

// "소득금액 1,000,001원(총급여 7,000,001원) 100만원 초과", "그 밖의 소득
// 1,200,000원 100만원 초과", or with both kinds their sum: "총급여
// 6,000,000원의 소득금액 500,000원 + 그 밖의 소득 700,000원 = 1,200,000원,
// 100만원 초과".
void AppendIncome(const TaxYear& year, std::string& out, const Person& p) {
  const bool other = p.other_income.has_value();
  if (p.salary && other) {
    out += "총급여 ";
    AppendWon(out, *p.salary);
    out += "의 소득금액 ";
    AppendWon(out, EarnedIncomeAmount(year, *p.salary));
    out += " + 그 밖의 소득 ";
    AppendWon(out, *p.other_income);
    out += " = ";
    AppendWon(out, IncomeAmount(year, p));
    out += ", ";
  } else if (p.salary) {
    out += "소득금액 ";
    AppendWon(out, EarnedIncomeAmount(year, *p.salary));
    out += "(총급여 ";
    AppendWon(out, *p.salary);
    out += ") ";
  } else {
    out += "그 밖의 소득 ";
    AppendWon(out, IncomeAmount(year, p));
    out += ' ';
  }
  AppendIncomeLimit(year, out);
  out += " 초과";
}

// "만55세 미만(1954.1.1 이후 출생)" and the like, then the particle that joins
// it to the rest of a sentence ("이라" after a final consonant, else "라")
// into `particle`.
void AppendExclusion(const TaxYear& year, std::string& out, Exclusion why, const Person& p,
                     std::string_view& particle) {
  const bool male = p.sex == Sex::Male;
  // Fits the age phrases, which end in "출생" and so in a consonant; the branches whose phrase ends
  // in a vowel ("초과", "형제자매") set "라" themselves.
  particle = "이라";
  switch (why) {
    case Exclusion::None:
      return;
    case Exclusion::OverIncomeMark:
      out += "근로소득 외 소득금액 ";
      AppendIncomeLimit(year, out);
      out += " 초과";
      particle = "라";
      return;
    case Exclusion::Income:
      AppendIncome(year, out, p);
      particle = "라";
      return;
    case Exclusion::LivesApart:
      out += "따로 사는 형제자매";
      particle = "라";
      return;
    case Exclusion::Age:
      break;
  }
  switch (p.relation) {
    case Relation::Parent:
      out += YearText(male ? "만{parent_male_age}세 미만(" : "만{parent_female_age}세 미만(", year);
      // The cutoff is the last birth date that counts, so the first one that does not is the day
      // after: a cutoff of 1953-12-31 is shown as 1954.1.1.
      AppendHintDate(out, DayAfter(male ? year.ParentMaleBornBy() : year.ParentFemaleBornBy()));
      out += " 이후 출생)";
      return;
    case Relation::Child:
      out += YearText("만{child_max_age}세 초과(", year);
      AppendHintDate(out, DayBefore(year.ChildBornFrom()));
      out += " 이전 출생)";
      return;
    case Relation::Sibling:
      out += YearText(male ? "만{sibling_max_age}세 초과 만{parent_male_age}세 미만("
                           : "만{sibling_max_age}세 초과 만{parent_female_age}세 미만(",
                      year);
      AppendHintDate(out, DayAfter(male ? year.SiblingMaleBornBy() : year.SiblingFemaleBornBy()));
      out += '~';
      AppendHintDate(out, DayBefore(year.SiblingYoungBornFrom()));
      out += " 출생)";
      return;
    case Relation::Spouse:
      return;
  }
}

bool InYear(const TaxYear& year, CalendarDate d) {
  return d >= year.FirstDay() && d <= year.LastDay();
}

// Not given and negative both count as 0, so a negative input cannot lower a sum.
int32_t NonNegative(std::optional<int32_t> amount) {
  return std::max<int32_t>(amount.value_or(0), 0);
}

// The additional deductions by age and disability, for anyone who has the
// basic deduction.
void AddAgeAndDisability(const TaxYear& year, CalendarDate birth, bool disabled, PersonVerdict& v) {
  v.elderly_70_plus = birth <= year.Elderly70PlusBornBy();
  v.elderly_65_to_69 = birth >= year.Elderly65To69BornFrom() && birth <= year.Elderly65To69BornBy();
  v.disabled = disabled;
}

// `kind` is the number of an EducationKind, so the array must follow that enum's order, with
// `disabled` in the place of Special.
std::optional<int32_t> Given(const EducationExpenses& e, int kind) {
  const std::optional<int32_t> kinds[] = {e.preschool, e.school, e.university, e.disabled};
  return kinds[kind];
}

// Why a kind of education given counts for nothing. A parent's education
// never counts (their special education neither, in this year); special
// education counts for a disabled member whatever their income and age, the
// other kinds for a member within the income limit at any age.
enum class Refusal { None, NotMember, Income, Parent, ParentSpecial, NotDisabled };

// Needs member and eligible already set in `v`. The order of the tests picks the reason: nothing
// given is no refusal, a parent is refused before disability is asked, and special education
// returns before the income test. For a disabled child over the income limit, special education
// counts while school is refused for Income.
Refusal EducationRefusal(const Person& p, const PersonVerdict& v, int kind) {
  if (NonNegative(Given(p.education, kind)) == 0) return Refusal::None;
  const bool special = kind == static_cast<int>(EducationKind::Special);
  if (!v.member) return Refusal::NotMember;
  if (p.relation == Relation::Parent) return special ? Refusal::ParentSpecial : Refusal::Parent;
  if (special) return p.disabled ? Refusal::None : Refusal::NotDisabled;
  return v.eligible ? Refusal::None : Refusal::Income;
}

// The education that counts, after the per-person ceilings.
CountedEducation PersonEducation(const TaxYear& year, const Person& p,
                                 const Refusal (&refused)[kEducationKinds]) {
  const auto counts = [&](EducationKind kind) {
    return refused[static_cast<int>(kind)] == Refusal::None;
  };
  CountedEducation e;
  if (counts(EducationKind::Special)) e.disabled = NonNegative(p.education.disabled);
  // Preschool and school share one ceiling, and preschool draws on it first. With a ceiling of
  // 2,000,000, preschool 1,500,000 and school 1,000,000 count as 1,500,000 and 500,000. If
  // preschool is refused, e.preschool is still 0 and school has the whole ceiling.
  const int64_t school_ceiling = year.education_school_ceiling_per_person;
  if (counts(EducationKind::Preschool))
    e.preschool =
        static_cast<int32_t>(std::min<int64_t>(NonNegative(p.education.preschool), school_ceiling));
  if (counts(EducationKind::School))
    e.school = static_cast<int32_t>(
        std::min<int64_t>(NonNegative(p.education.school), school_ceiling - e.preschool));
  if (counts(EducationKind::University))
    e.university = static_cast<int32_t>(std::min<int64_t>(
        NonNegative(p.education.university), year.education_university_ceiling_per_person));
  return e;
}

// ", 교육비 2,000,000원(2,500,000원 중 한도 적용)" and ", 의료비 1,200,000원(한도
// 없음)": what counts; `education_given` is what was given of the kinds that
// count.
void AppendExpenses(const PersonVerdict& v, int64_t education_given, std::string& text) {
  if (const int64_t counted = v.education.Total(); counted > 0) {
    text += ", 교육비 ";
    AppendWon(text, counted);
    if (counted < education_given) {
      text += "(";
      AppendWon(text, education_given);
      text += " 중 한도 적용)";
    }
  }
  if (v.medical > 0) {
    text += ", 의료비 ";
    AppendWon(text, v.medical);
    if (v.medical_uncapped) text += "(한도 없음)";
  }
}

// ", 경로우대(65-69세)" or ", 경로우대(70세 이상)" when the person is elderly.
void AppendElderly(const TaxYear& year, const PersonVerdict& v, std::string& t) {
  if (v.elderly_65_to_69)
    t += YearText(", 경로우대({elderly_65_to_69_lower_age}-{elderly_65_to_69_upper_age}세)", year);
  if (v.elderly_70_plus) t += YearText(", 경로우대({elderly_70_plus_age}세 이상)", year);
}

// Verdicts are a line of the dialog: room for the longest without regrowing.
constexpr size_t kVerdictCapacity = 200;

// Works in steps that build on each other: the living or income reason, then member and eligible,
// then age, then the expenses, then the deductions that need the basic one. With `texts` false it
// returns before the sentences are written; the amounts and switches are complete by then.
PersonVerdict DecidePerson(const TaxYear& year, const Person& p, bool texts) {
  PersonVerdict v;
  Exclusion why = Exclusion::None;
  // The first reason that holds is the one reported. LivesApart leads, as it alone takes away
  // membership and with it the medical and education expenses; the mark has no effect on other
  // relations. Income exactly at the limit still passes.
  if (p.relation == Relation::Sibling && p.lives_apart)
    why = Exclusion::LivesApart;
  else if (p.over_income)
    why = Exclusion::OverIncomeMark;
  else if (IncomeAmount(year, p) > year.dependant_income_limit)
    why = Exclusion::Income;
  // Both are taken before age is looked at: a child too old for the basic deduction stays
  // eligible, so university expenses can still count.
  v.member = why != Exclusion::LivesApart;
  v.eligible = why == Exclusion::None;
  const bool outside_age = OutsideAge(year, p);
  // Age becomes the reason when no other holds, and a disabled person is exempt from it.
  if (v.eligible && outside_age && !p.disabled) why = Exclusion::Age;

  if (v.member) {
    // Income and age are not asked: a member over the income limit still brings medical expenses.
    v.medical = NonNegative(p.medical);
    v.medical_uncapped = p.disabled || p.birth <= year.MedicalUncappedBornBy();
  }
  Refusal refused[kEducationKinds];
  for (int k = 0; k < kEducationKinds; ++k) refused[k] = EducationRefusal(p, v, k);
  v.education = PersonEducation(year, p, refused);
  const bool outside = why != Exclusion::None;
  if (!outside) {
    v.basic = true;
    AddAgeAndDisability(year, p.birth, p.disabled, v);
    if (p.relation == Relation::Child) {
      v.child_care = p.birth >= year.ChildCareBornFrom();
      // One switch for birth and adoption, so a child born in the year and also marked as adopted
      // counts once.
      v.birth_adoption = InYear(year, p.birth) || p.adopted_2008;
    }
  }
  if (!texts) return v;

  std::string_view particle;
  AppendExclusion(year, v.excluded, why, p, particle);
  // What was given and counts for nothing, each with its reason; the
  // verdict leaves out a reason it has already led with.
  std::string refusals;
  // The first refusal opens the list, later ones follow a comma. `own` says that the reason is the
  // one the verdict leads with.
  const auto refuse = [&](std::string_view what, int32_t amount, const std::string& reason,
                          bool own) {
    refusals += refusals.empty() ? "; 공제 안 됨 — " : ", ";
    refusals += what;
    refusals += ' ';
    AppendWon(refusals, amount);
    if (!own) refusals += "(" + reason + ")";
  };
  // Tests that an amount was given, so even "Medical=0" of a sibling living apart is listed, with
  // 0원; for education a 0 is no refusal.
  if (!v.member && p.medical) {
    v.medical_refused = v.excluded;
    refuse("의료비", NonNegative(p.medical), v.medical_refused, true);
  }
  // The kinds that count, summed before the ceilings; AppendExpenses compares this with the
  // counted total to tell whether a ceiling cut anything.
  int64_t education_given = 0;
  for (int k = 0; k < kEducationKinds; ++k) {
    const int32_t given = NonNegative(Given(p.education, k));
    std::string& reason = v.education_refused[k];
    switch (refused[k]) {
      case Refusal::None:
        education_given += given;
        continue;
      case Refusal::NotMember:
      case Refusal::Income:
        reason = v.excluded;
        break;
      case Refusal::Parent:
        reason = "직계존속의 교육비는 공제되지 않습니다";
        break;
      case Refusal::ParentSpecial:
        reason =
            "직계존속의 특수교육비는 " + std::to_string(year.year) + "년에는 공제되지 않습니다";
        break;
      case Refusal::NotDisabled:
        reason = "장애인이 아니라 특수교육비는 공제되지 않습니다";
        break;
    }
    const bool own = refused[k] == Refusal::NotMember || refused[k] == Refusal::Income;
    refuse(EducationKindName(static_cast<EducationKind>(k)), given, reason, own);
  }

  std::string& t = v.text;
  t.reserve(kVerdictCapacity);
  if (outside) {
    t = v.excluded;
    t += particle;
    // A person without the basic deduction can still have expenses that count. These are the same
    // two tests as in AppendExpenses, so when one holds there is a leading ", " to replace.
    const bool something = v.education.Total() > 0 || v.medical > 0;
    t += something ? " 기본공제 대상이 아닙니다" : " 공제 대상이 아닙니다";
    if (something) {
      const size_t at = t.size();
      AppendExpenses(v, education_given, t);
      t.replace(at, 2, "; ");  // the expenses' leading ", "
      t += " 공제";
    }
    t += refusals;
    return v;
  }

  t += RelationName(p.relation);
  t += " 기본공제";
  // A person outside the age rule gets this far by being disabled; otherwise Age would have
  // excluded them.
  if (outside_age) t += "(장애인이라 나이 제한 없음)";
  AppendElderly(year, v, t);
  if (v.disabled) t += ", 장애인";
  if (v.child_care) t += ", 자녀양육비";
  // A birth in the year goes before the adoption mark when both hold.
  if (v.birth_adoption) t += InYear(year, p.birth) ? ", 출산" : ", 입양";
  AppendExpenses(v, education_given, t);
  t += refusals;
  return v;
}

// `persons` must hold the verdicts of h.persons in the same order. The taxpayer has the basic
// deduction without a test, and no ceiling is applied to their medical or education expenses here.
PersonVerdict DecideSelf(const TaxYear& year, const Household& h,
                         const std::vector<PersonVerdict>& persons, bool texts) {
  const Taxpayer& self = h.self;
  PersonVerdict v;
  v.basic = true;
  AddAgeAndDisability(year, self.birth, self.disabled, v);
  bool dependant = false;
  // Neither a spouse nor a person refused the basic deduction makes a dependant here.
  for (size_t i = 0; i < h.persons.size(); ++i)
    dependant = dependant || (persons[i].basic && h.persons[i].relation != Relation::Spouse);
  // A married woman passes at once; an unmarried one has to be household head and have a
  // dependant.
  v.female_householder =
      self.sex == Sex::Female && (h.Married() || (self.household_head && dependant));
  v.medical = NonNegative(self.medical);
  v.medical_uncapped = true;
  v.education.self = NonNegative(self.education);
  if (!texts) return v;

  std::string& t = v.text;
  t.reserve(kVerdictCapacity);
  t = "본인 기본공제";
  AppendElderly(year, v, t);
  if (v.disabled) t += ", 장애인";
  if (v.female_householder) t += ", 부녀자";
  AppendExpenses(v, v.education.self, t);
  return v;
}

// The value and its bit are set together, so a decided 0 differs from a field left alone, and
// ApplyHousehold writes that 0 over what was there.
void Put(HouseholdDecision& d, int field, int64_t value) {
  d.fields[field] = ToSlotValue(value);
  d.decided.set(field);
}

}  // namespace

std::string_view EducationKindName(EducationKind kind) {
  switch (kind) {
    case EducationKind::Preschool:
      return "유치원·보육";
    case EducationKind::School:
      return "초·중·고";
    case EducationKind::University:
      return "대학교";
    case EducationKind::Special:
      return "장애인 특수교육";
  }
  return {};
}

// Asks the household alone, without a year or verdicts, so HouseholdLines::Finish can use it
// before anything is decided. The medical fields go in as a pair and the education fields as five,
// as DecideHousehold writes them.
FieldSet HouseholdFields(const Household& household) {
  FieldSet set;
  for (const int field : kCountFields) set.set(field);
  if (household.AnyMedical()) set.set(kMedicalTotal).set(kMedicalUncapped);
  if (household.AnyEducation())
    for (const int field : kEducationFields) set.set(field);
  return set;
}

// Decides each person alone, then the taxpayer, then adds the verdicts up into fields, which
// ApplyHousehold can copy into the form's values. d.persons keeps the order of household.persons,
// and the index pairs the two.
HouseholdDecision DecideHousehold(const TaxYear& year, const Household& household,
                                  VerdictTexts texts) {
  const bool written = texts == VerdictTexts::Written;
  HouseholdDecision d;
  d.persons.reserve(household.persons.size());
  for (const Person& person : household.persons)
    d.persons.push_back(DecidePerson(year, person, written));
  // Comes after the persons, because DecideSelf looks through their verdicts for a dependant.
  d.self = DecideSelf(year, household, d.persons, written);

  int64_t counts[kFieldCount] = {};
  // 64 bits wide, as a few int32_t amounts can pass 2,147,483,647 together: two of 1,500,000,000
  // already do.
  int64_t medical_total = 0, medical_uncapped = 0;
  int64_t education_sums[5] = {};
  const auto add = [&](const PersonVerdict& v) {
    if (v.basic) {
      counts[kElderly65To69] += v.elderly_65_to_69;
      counts[kElderly70Plus] += v.elderly_70_plus;
      counts[kDisabled] += v.disabled;
      counts[kChildCare] += v.child_care;
      counts[kBirthAdoption] += v.birth_adoption;
    }
    // Outside the test of v.basic, since expenses can count for a member without the basic
    // deduction; DecidePerson has left at 0 what does not count.
    medical_total += v.medical;
    // The uncapped amount is a part of the total, not an addition to it.
    if (v.medical_uncapped) medical_uncapped += v.medical;
    const int32_t kinds[] = {v.education.self, v.education.preschool, v.education.school,
                             v.education.university, v.education.disabled};
    for (int k = 0; k < 5; ++k) education_sums[k] += kinds[k];
  };
  add(d.self);
  for (size_t i = 0; i < household.persons.size(); ++i) {
    const PersonVerdict& v = d.persons[i];
    add(v);
    if (!v.basic) continue;
    switch (household.persons[i].relation) {
      case Relation::Spouse:
        counts[kSpouse] = 1;
        break;
      case Relation::Parent:
        ++counts[kParents];
        break;
      case Relation::Child:
        ++counts[kChildren];
        break;
      case Relation::Sibling:
        ++counts[kSiblings];
        break;
    }
  }
  counts[kFemaleHouseholder] = d.self.female_householder;
  for (const int field : kCountFields) Put(d, field, counts[field]);
  const FieldSet decided = HouseholdFields(household);
  if (decided.test(kMedicalTotal)) {
    Put(d, kMedicalTotal, medical_total);
    Put(d, kMedicalUncapped, medical_uncapped);
  }
  if (decided.test(kEducationFields[0]))
    for (int k = 0; k < 5; ++k) Put(d, kEducationFields[k], education_sums[k]);
  return d;
}

// Fields the household does not decide keep what `values` held.
void ApplyHousehold(const HouseholdDecision& decision, FieldValues& values) {
  for (int i = 0; i < kFieldCount; ++i)
    if (decision.decided.test(i)) values[i] = decision.fields[i];
}

std::string PersonLimitText() {
  return "가족은 " + std::to_string(kMaxPersons) + "명까지 적을 수 있습니다";
}

// Returns the first problem, the taxpayer's before the persons', or an empty text. It takes a
// finished Household, whether or not the line parsers built it, so it tests again things they
// refuse, such as a second spouse or OverIncome beside an amount.
std::string HouseholdProblem(const TaxYear& year, const Household& household) {
  const auto negative = [](std::optional<int32_t> amount) { return amount && *amount < 0; };
  if (household.persons.size() > static_cast<size_t>(kMaxPersons)) return PersonLimitText();
  if (household.self.birth > year.LastDay() || !IsRealDay(household.self.birth))
    return "본인의 생년월일이 " + HintDateText(year.LastDay()) + " 이후이거나 없는 날입니다";
  if (negative(household.self.medical) || negative(household.self.education))
    return "본인의 금액이 음수입니다";
  int spouses = 0;
  for (size_t i = 0; i < household.persons.size(); ++i) {
    const Person& p = household.persons[i];
    const std::string who = std::to_string(i + 1) + "번째 가족(" + PersonName(p) + "): ";
    // && stops before ++spouses for other relations, so the count holds spouses alone and the
    // second one is blamed.
    if (p.relation == Relation::Spouse && ++spouses > 1) return who + "배우자는 한 사람뿐입니다";
    if (p.birth > year.LastDay() || !IsRealDay(p.birth))
      return who + "생년월일이 " + HintDateText(year.LastDay()) + " 이후이거나 없는 날입니다";
    if (p.adopted_2008 && p.relation != Relation::Child)
      return who + "입양은 자녀에게만 표시합니다";
    if (p.over_income && (p.salary || p.other_income))
      return who + YearText(
                       "'다른 소득 {income_limit} 초과' 표시는 총급여나 그 밖의 소득금액과 함께 "
                       "입력할 수 없습니다",
                       year);
    if (negative(p.salary) || negative(p.other_income) || negative(p.medical) ||
        negative(p.education.preschool) || negative(p.education.school) ||
        negative(p.education.university) || negative(p.education.disabled))
      return who + "금액이 음수입니다";
    if (std::string problem = LabelProblem(p.label); !problem.empty()) return who + problem;
  }
  return {};
}

}  // namespace wendrup
