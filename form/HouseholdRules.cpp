// Who counts for what in 2008, and the fields that follow from it.
#include "form/HouseholdRules.h"

#include <algorithm>

#include "engine/Arithmetic.h"
#include "engine/EarnedIncome.h"
#include "engine/FormatAmount.h"
#include "engine/TaxConstants.h"
#include "form/HouseholdFile.h"

namespace wendrup {
namespace {

namespace tax = wendrup::tax;

// Looks a field up by name while compiling. Being consteval, a name missing from kInputFields
// reaches the throw and stops the build, so a renamed field cannot end up as a wrong index at run
// time.
consteval int Field(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i)
    if (kInputFields[i].name == name) return i;
  throw "no such field";
}

constexpr int kSpouse = Field("Spouse");
constexpr int kFemaleHouseholder = Field("FemaleHouseholder");
constexpr int kParents = Field("ParentsCount");
constexpr int kChildren = Field("ChildrenCount");
constexpr int kSiblings = Field("SiblingsCount");
constexpr int kElderly65To69 = Field("Elderly65To69Count");
constexpr int kElderly70Plus = Field("Elderly70PlusCount");
constexpr int kDisabled = Field("DisabledCount");
constexpr int kChildCare = Field("ChildCareCount");
constexpr int kBirthAdoption = Field("BirthAdoptionCount");
constexpr int kMedicalTotal = Field("MedicalTotal");
constexpr int kMedicalUncapped = Field("MedicalUncapped");
constexpr int kEducationFields[] = {Field("EducationSelf"), Field("EducationPreschool"),
                                    Field("EducationSchool"), Field("EducationUniversity"),
                                    Field("EducationDisabled")};
// The fields a household decides even when the count is zero; the medical and education fields
// join them only once such an expense is entered.
constexpr int kCountFields[] = {kSpouse,        kFemaleHouseholder, kParents,  kChildren,
                                kSiblings,      kElderly65To69,     kElderly70Plus, kDisabled,
                                kChildCare,     kBirthAdoption};

std::string Won(int64_t amount) {
  std::string text;
  AppendAmountText(amount, text);
  return text + "원";
}

// "100만원": a limit as the form's hints write it.
std::string TenThousands(int64_t amount) {
  // Whole division drops anything below 10,000, so this suits only round limits: 1,000,000 /
  // 10,000 gives 100.
  std::string text;
  AppendAmountText(amount / 10'000, text);
  return text + "만원";
}

// Why a person counts for nothing, and the particle that joins it to the
// rest of the sentence.
struct Reason {
  std::string phrase;
  std::string_view particle;  // "이라" after a final consonant, "라" after a vowel
};

// The income limit, which holds for everyone but the taxpayer.
std::optional<Reason> OverIncome(const Person& p) {
  // The tick is tested first and settles the matter without looking at the salary. With neither
  // tick nor salary the person passes.
  if (p.over_income)
    return Reason{"근로소득 외 소득금액 " + TenThousands(tax::kDependantIncomeLimit) + " 초과", "라"};
  if (!p.salary) return std::nullopt;
  // The limit is compared with the income worked out from the salary, not with the gross salary
  // itself, and an income exactly at the limit still passes. The phrase shows both figures.
  const int64_t income = EarnedIncomeAmount(*p.salary);
  if (income <= tax::kDependantIncomeLimit) return std::nullopt;
  return Reason{"소득금액 " + Won(income) + "(총급여 " + Won(*p.salary) + ") " +
                    TenThousands(tax::kDependantIncomeLimit) + " 초과",
                "라"};
}

// "만60세 미만(1949.1.1 이후 출생)" for a person born after `born_by`.
Reason TooYoung(std::string_view age, CalendarDate born_by) {
  // `born_by` is the last birth date that still qualifies, so the hint names the day after it:
  // 1948.12.31 becomes "1949.1.1 이후 출생".
  return {std::string(age) + " 미만(" + HintDateText(DayAfter(born_by)) + " 이후 출생)", "이라"};
}

// An earlier date means an older person, hence `<=`; someone born on the cutoff day itself
// qualifies.
bool OldEnough(const Person& p, CalendarDate male_by, CalendarDate female_by) {
  return p.birth <= (p.sex == Sex::Male ? male_by : female_by);
}

// The age rule of the person's relation, before the disability exemption.
std::optional<Reason> OutsideAge(const Person& p) {
  const bool male = p.sex == Sex::Male;
  switch (p.relation) {
    case Relation::Spouse:
      return std::nullopt;
    case Relation::Parent:
      if (OldEnough(p, tax::kParentMaleBornBy, tax::kParentFemaleBornBy)) return std::nullopt;
      return male ? TooYoung("만60세", tax::kParentMaleBornBy)
                  : TooYoung("만55세", tax::kParentFemaleBornBy);
    case Relation::Child:
      // Children have a lower bound on the birth date instead: born on the cutoff day still
      // qualifies, and the phrase names the day before it as the last one that fails.
      if (p.birth >= tax::kChildBornFrom) return std::nullopt;
      return Reason{"만20세 초과(" + HintDateText(DayBefore(tax::kChildBornFrom)) + " 이전 출생)",
                    "이라"};
    case Relation::Sibling: {
      // A sibling qualifies from either side, young enough or old enough. Only the gap between the
      // two cutoffs fails, and the phrase gives its first and last day, both inclusive.
      if (p.birth >= tax::kSiblingYoungBornFrom ||
          OldEnough(p, tax::kSiblingMaleBornBy, tax::kSiblingFemaleBornBy))
        return std::nullopt;
      const CalendarDate old_by = male ? tax::kSiblingMaleBornBy : tax::kSiblingFemaleBornBy;
      return Reason{std::string("만20세 초과 ") + (male ? "만60세" : "만55세") + " 미만(" +
                        HintDateText(DayAfter(old_by)) + "~" +
                        HintDateText(DayBefore(tax::kSiblingYoungBornFrom)) + " 출생)",
                    "이라"};
    }
  }
  return std::nullopt;
}

bool InYear(CalendarDate d) { return d >= tax::kTaxYearFirstDay && d <= tax::kTaxYearLastDay; }

// A missing amount and a negative one both count as zero, so no expense can lower a total.
int32_t NonNegative(std::optional<int32_t> amount) { return std::max<int32_t>(amount.value_or(0), 0); }

// The additional deductions by age and disability, for anyone who has the
// basic deduction.
void AddAgeAndDisability(CalendarDate birth, bool disabled, PersonVerdict& v) {
  v.elderly_70_plus = birth <= tax::kElderly70PlusBornBy;
  v.elderly_65_to_69 =
      birth >= tax::kElderly65To69BornFrom && birth <= tax::kElderly65To69BornBy;
  v.disabled = disabled;
}

// Education of a person other than the taxpayer who meets the income limit.
CountedEducation PersonEducation(const Person& p) {
  CountedEducation e;
  // Special education counts only for a disabled person and has no ceiling here. It is set before
  // the return for parents, who keep it.
  if (p.disabled) e.disabled = NonNegative(p.education.disabled);
  if (p.relation == Relation::Parent) return e;  // only their special education counts
  const int64_t school_ceiling = tax::kEducationSchoolCeilingPerPerson;
  e.preschool = static_cast<int32_t>(std::min<int64_t>(NonNegative(p.education.preschool), school_ceiling));
  // Preschool and school share one ceiling, and preschool draws on it first. Were the ceiling
  // 3,000,000, preschool 2,000,000 and school 1,500,000 would count as 2,000,000 and 1,000,000.
  // The remainder cannot go negative, because preschool was already capped by the same ceiling.
  e.school = static_cast<int32_t>(
      std::min<int64_t>(NonNegative(p.education.school), school_ceiling - e.preschool));
  e.university = static_cast<int32_t>(std::min<int64_t>(
      NonNegative(p.education.university), tax::kEducationUniversityCeilingPerPerson));
  return e;
}

// What was entered, before ceilings and relation rules, so that the text can show it against what
// counts. The first operand is widened so that the whole sum runs in 64 bits; four large int32_t
// amounts could overflow.
int64_t GivenEducation(const Person& p) {
  return int64_t{NonNegative(p.education.preschool)} + NonNegative(p.education.school) +
         NonNegative(p.education.university) + NonNegative(p.education.disabled);
}

// ", 교육비 2,000,000원(한도 적용)" and ", 의료비 1,200,000원(한도 없음)".
void AddExpenses(PersonVerdict& v, int64_t education_given, std::string& text) {
  // Education is mentioned whenever some was entered, even if none of it counts, so the user sees
  // that it was not overlooked. With 4,000,000 entered and 3,000,000 counted, the text gives both
  // amounts.
  if (const int64_t counted = v.education.Total(); education_given > 0) {
    text += ", 교육비 " + Won(counted);
    if (counted == 0)
      text += "(해당 없음)";
    else if (counted < education_given)
      text += "(" + Won(education_given) + " 중 한도 적용)";
  }
  if (v.medical > 0) {
    text += ", 의료비 " + Won(v.medical);
    if (v.medical_uncapped) text += "(한도 없음)";
  }
}

// Tests income, then living apart, then age, and the first failure becomes the stated reason. The
// order also separates the effects: income or living apart costs the education deduction too,
// while age alone costs only the basic deduction and those that hang on it.
PersonVerdict DecidePerson(const Person& p) {
  PersonVerdict v;
  // Set before any test, since medical expenses count whatever the person's income or age.
  v.medical = NonNegative(p.medical);
  v.medical_uncapped = p.disabled || p.birth <= tax::kMedicalUncappedBornBy;
  std::optional<Reason> reason = OverIncome(p);
  const bool income_ok = !reason;
  if (!reason && p.relation == Relation::Sibling && p.lives_apart)
    reason = Reason{"따로 사는 형제자매", "라"};
  // Taken before the age rule can fill `reason`; moved below it, a person who fails only on age
  // would lose the education deduction.
  const bool living_ok = !reason;
  // Kept apart from `reason` because a disabled person outside the age range stays in, and the
  // text below then mentions the exemption.
  const std::optional<Reason> age = OutsideAge(p);
  if (!reason && age && !p.disabled) reason = age;

  v.eligible = income_ok && living_ok;
  if (v.eligible) v.education = PersonEducation(p);
  const int64_t education_given = GivenEducation(p);

  if (reason) {
    v.excluded = reason->phrase;
    // Decides the wording: with some expense still counting, the person is only refused the basic
    // deduction; otherwise they are no deduction case at all.
    const bool something = v.education.Total() > 0 || v.medical > 0;
    v.text = reason->phrase + std::string(reason->particle) +
             (something ? " 기본공제 대상이 아닙니다" : " 공제 대상이 아닙니다");
    if (something) {
      std::string rest;
      AddExpenses(v, education_given, rest);
      // `something` guarantees that AddExpenses wrote at least one part, so there are two leading
      // characters to cut.
      v.text += "; " + rest.substr(2) + " 공제";  // without the leading ", "
    }
    return v;
  }

  v.basic = true;
  AddAgeAndDisability(p.birth, p.disabled, v);
  if (p.relation == Relation::Child) {
    v.child_care = p.birth >= tax::kChildCareBornFrom;
    // Birth and adoption in the same year still make one count, and the text then names the birth.
    v.birth_adoption = InYear(p.birth) || p.adopted_2008;
  }
  std::string& t = v.text;
  t = std::string(RelationName(p.relation)) + " 기본공제";
  // An age reason can reach this point only for a disabled person; anyone else returned above.
  if (age) t += "(장애인이라 나이 제한 없음)";
  if (v.elderly_65_to_69) t += ", 경로우대(65-69세)";
  if (v.elderly_70_plus) t += ", 경로우대(70세 이상)";
  if (v.disabled) t += ", 장애인";
  if (v.child_care) t += ", 자녀양육비";
  if (v.birth_adoption) t += InYear(p.birth) ? ", 출산" : ", 입양";
  AddExpenses(v, education_given, t);
  return v;
}

// Expects `persons` to hold the verdicts in the order of `h.persons`, already decided, because the
// householder test reads their `basic` flags.
PersonVerdict DecideSelf(const Household& h, const std::vector<PersonVerdict>& persons) {
  const Taxpayer& self = h.self;
  PersonVerdict v;
  v.basic = true;
  AddAgeAndDisability(self.birth, self.disabled, v);
  bool dependant = false;
  for (size_t i = 0; i < h.persons.size(); ++i)
    dependant = dependant || (persons[i].basic && h.persons[i].relation != Relation::Spouse);
  // A married woman qualifies without being head of household; an unmarried one must be head and
  // have a dependant other than a spouse with the basic deduction.
  v.female_householder =
      self.sex == Sex::Female && (h.Married() || (self.household_head && dependant));
  v.medical = NonNegative(self.medical);
  v.medical_uncapped = true;
  v.education.self = NonNegative(self.education);

  std::string& t = v.text;
  t = "본인 기본공제";
  if (v.elderly_65_to_69) t += ", 경로우대(65-69세)";
  if (v.elderly_70_plus) t += ", 경로우대(70세 이상)";
  if (v.disabled) t += ", 장애인";
  if (v.female_householder) t += ", 부녀자";
  // Own education has no ceiling here, so the same amount is passed as entered and as counted.
  AddExpenses(v, v.education.self, t);
  return v;
}

// Setting the bit matters as much as the value: ApplyHousehold copies only marked fields, so a
// decided zero must be marked to replace an older number.
void Put(HouseholdDecision& d, int field, int64_t value) {
  d.fields[field] = ToSlotValue(value);
  d.decided.set(field);
}

}  // namespace

// Depends only on what was entered, not on the verdicts. Without any medical or education expense
// in the household, those fields stay undecided and keep the values they had.
FieldSet HouseholdFields(const Household& household) {
  FieldSet set;
  for (const int field : kCountFields) set.set(field);
  if (household.AnyMedical()) set.set(kMedicalTotal).set(kMedicalUncapped);
  if (household.AnyEducation())
    for (const int field : kEducationFields) set.set(field);
  return set;
}

// Decides each person, then the taxpayer, and sums the verdicts into form fields. The persons come
// first because the taxpayer's verdict depends on theirs.
HouseholdDecision DecideHousehold(const Household& household) {
  HouseholdDecision d;
  d.persons.reserve(household.persons.size());
  for (const Person& person : household.persons) d.persons.push_back(DecidePerson(person));
  d.self = DecideSelf(household, d.persons);

  // Indexed by field number, like `d.fields`, so only the entries of kCountFields are used.
  int64_t counts[kFieldCount] = {};
  int64_t medical_total = 0, medical_uncapped = 0;
  int64_t education_sums[5] = {};
  const auto add = [&](const PersonVerdict& v) {
    // Only the counts need the basic deduction. Medical and education are added outside this test,
    // since a person refused for age may still bring them in.
    if (v.basic) {
      counts[kElderly65To69] += v.elderly_65_to_69;
      counts[kElderly70Plus] += v.elderly_70_plus;
      counts[kDisabled] += v.disabled;
      counts[kChildCare] += v.child_care;
      counts[kBirthAdoption] += v.birth_adoption;
    }
    medical_total += v.medical;
    if (v.medical_uncapped) medical_uncapped += v.medical;
    // The order must match kEducationFields, because the sums are later written out by position.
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
        // The spouse field is a yes or no, so it is set, not counted up.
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
  // HouseholdFields marks both medical fields together, so testing one is enough; the same goes
  // for the first education field below.
  if (decided.test(kMedicalTotal)) {
    Put(d, kMedicalTotal, medical_total);
    Put(d, kMedicalUncapped, medical_uncapped);
  }
  if (decided.test(kEducationFields[0]))
    for (int k = 0; k < 5; ++k) Put(d, kEducationFields[k], education_sums[k]);
  return d;
}

// Fields the household does not decide keep what `values` already holds.
void ApplyHousehold(const HouseholdDecision& decision, FieldValues& values) {
  for (int i = 0; i < kFieldCount; ++i)
    if (decision.decided.test(i)) values[i] = decision.fields[i];
}

// Returns the first problem found, or an empty string when there is none. Persons are numbered
// from 1 in the messages.
std::string HouseholdProblem(const Household& household) {
  const auto negative = [](std::optional<int32_t> amount) { return amount && *amount < 0; };
  if (household.persons.size() > static_cast<size_t>(kMaxPersons))
    return "가족은 " + std::to_string(kMaxPersons) + "명까지 적을 수 있습니다";
  if (household.self.birth > tax::kTaxYearLastDay || !IsRealDay(household.self.birth))
    return "본인의 생년월일이 " + HintDateText(tax::kTaxYearLastDay) + " 이후이거나 없는 날입니다";
  if (negative(household.self.medical) || negative(household.self.education))
    return "본인의 금액이 음수입니다";
  int spouses = 0;
  for (size_t i = 0; i < household.persons.size(); ++i) {
    const Person& p = household.persons[i];
    const std::string who = std::to_string(i + 1) + "번째 가족(" + PersonName(p) + "): ";
    // The counter moves only for spouses, so the message lands on the second one listed.
    if (p.relation == Relation::Spouse && ++spouses > 1) return who + "배우자는 한 사람뿐입니다";
    if (p.birth > tax::kTaxYearLastDay || !IsRealDay(p.birth))
      return who + "생년월일이 " + HintDateText(tax::kTaxYearLastDay) + " 이후이거나 없는 날입니다";
    if (p.adopted_2008 && p.relation != Relation::Child)
      return who + "입양은 자녀에게만 표시합니다";
    // Both state the person's income, and OverIncome would silently ignore the salary if they came
    // together.
    if (p.salary && p.over_income)
      return who + "총급여와 '그 밖의 소득 초과' 표시는 함께 줄 수 없습니다";
    if (negative(p.salary) || negative(p.medical) || negative(p.education.preschool) ||
        negative(p.education.school) || negative(p.education.university) ||
        negative(p.education.disabled))
      return who + "금액이 음수입니다";
    if (std::string problem = LabelProblem(p.label); !problem.empty()) return who + problem;
  }
  return {};
}

}  // namespace wendrup
