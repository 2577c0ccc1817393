// From the household dialog's entries to a household and its verdicts.
#include "inputs/HouseholdEntries.h"

#include "engine/FormatAmount.h"
#include "engine/YearText.h"
#include "inputs/HouseholdFile.h"

namespace wendrup {
namespace {

// What applying fills in, by field, as the summary says it (a YearText).
// A name that is no field does not compile; the table holds each field a
// household decides once (checked below).
struct SummaryName {
  // The index shared by `decision.decided`, `decision.fields` and `kInputFields`; `FieldNamed`
  // works it out from the name at compile time.
  int field;
  // May hold placeholders in braces, such as the age limits, which `Summary` has filled in for its
  // year.
  std::string_view words;
};
constexpr SummaryName kSummaryNames[] = {
    {FieldNamed("Spouse"), "배우자"},
    {FieldNamed("ParentsCount"), "직계존속"},
    {FieldNamed("ChildrenCount"), "자녀"},
    {FieldNamed("SiblingsCount"), "형제자매"},
    {FieldNamed("Elderly65To69Count"),
     "경로우대({elderly_65_to_69_lower_age}~{elderly_65_to_69_upper_age}세)"},
    {FieldNamed("Elderly70PlusCount"), "경로우대({elderly_70_plus_age}세 이상)"},
    {FieldNamed("DisabledCount"), "장애인"},
    {FieldNamed("FemaleHouseholder"), "부녀자"},
    {FieldNamed("ChildCareCount"), "자녀양육비"},
    {FieldNamed("BirthAdoptionCount"), "출산·입양"},
    {FieldNamed("MedicalTotal"), "의료비"},
    {FieldNamed("MedicalUncapped"), "그중 한도 없는 의료비"},
    {FieldNamed("EducationSelf"), "본인 교육비"},
    {FieldNamed("EducationPreschool"), "유치원·보육 교육비"},
    {FieldNamed("EducationSchool"), "초·중·고 교육비"},
    {FieldNamed("EducationUniversity"), "대학교 교육비"},
    {FieldNamed("EducationDisabled"), "장애인 특수교육비"},
};

// Ten counts and switches, two medical and five education fields, each once.
constexpr bool EachFieldOnce() {
  // Compares each pair of rows once. A repeated field would be named twice in the summary.
  for (size_t i = 0; i < std::size(kSummaryNames); ++i)
    for (size_t k = i + 1; k < std::size(kSummaryNames); ++k)
      if (kSummaryNames[i].field == kSummaryNames[k].field) return false;
  // Uniqueness alone would not notice a missing row, so the size is pinned too: 10 + 2 + 5 = 17. A
  // new field needs its row and a new number here.
  return std::size(kSummaryNames) == 17;
}
static_assert(EachFieldOnce(), "every field a household decides needs its summary name");
// Checks the words while compiling, so a malformed placeholder stops the build instead of turning
// up in the dialog.
static_assert([] {
  for (const SummaryName& name : kSummaryNames)
    if (!IsYearText(name.words)) return false;
  return true;
}());

// Walks the table, so the order of its rows is the order on the line. A spouse, two children and
// medical expenses of 500 give "적용하면: 배우자, 자녀 2명, 의료비 500원".
std::string Summary(const TaxYear& year, const HouseholdDecision& decision) {
  std::string counted;
  for (const SummaryName& name : kSummaryNames) {
    const int field = name.field;
    if (!decision.decided.test(field)) continue;
    // A field decided as empty reads as zero, and the next line leaves both out of the summary.
    const int32_t value = decision.fields[field].value_or(0);
    if (value == 0) continue;
    if (!counted.empty()) counted += ", ";
    counted += YearText(name.words, year);
    // The kind chooses the unit: a switch is its name alone, a count is in persons, and whatever
    // else is an amount in won.
    switch (kInputFields[field].kind) {
      case FieldKind::Switch:
        break;
      case FieldKind::Count:
        counted += " " + AmountText(value) + "명";
        break;
      default:
        counted += " " + AmountText(value) + "원";
        break;
    }
  }
  if (counted.empty()) return "적용하면: 공제받을 가족이 없습니다 (인원은 모두 0명)";
  return "적용하면: " + counted;
}

// Indexes count from 0 and names from 1: index 0 is "가족 1".
std::string RowName(int index) { return "가족 " + std::to_string(index + 1); }

// The person of an entry whose birth date reads.
Person PersonOf(const PersonEntry& entry, const CalendarDate& birth) {
  Person person;
  person.relation = entry.relation;
  person.sex = entry.sex;
  person.birth = birth;
  person.disabled = entry.disabled;
  person.adopted_2008 = entry.adopted_2008;
  person.lives_apart = entry.lives_apart;
  person.over_income = entry.over_income;
  // The mark stands for the other income beyond the limit: the amounts,
  // greyed out beside it, do not count.
  person.salary = entry.over_income ? std::nullopt : entry.salary;
  person.other_income = entry.over_income ? std::nullopt : entry.other_income;
  person.label = entry.label;
  person.medical = entry.medical;
  // Filled by position in the member order of `EducationExpenses`, `special` landing in
  // `disabled`. All four have the same type, so a swapped pair would still compile.
  person.education = {entry.preschool, entry.school, entry.university, entry.special};
  return person;
}

// Leaves `birth` at the default of `Taxpayer`, since the entry holds only text; both callers set
// it once `BirthOf` has read the date.
Taxpayer TaxpayerOf(const SelfEntry& entry) {
  Taxpayer self;
  self.sex = entry.sex;
  self.married = entry.married;
  self.household_head = entry.household_head;
  self.disabled = entry.disabled;
  self.medical = entry.medical;
  self.education = entry.education;
  return self;
}

// `who` goes in front of either failure, so the message can be shown as it stands: an empty date
// in the second row gives "가족 2의 생년월일을 입력하세요 (YYYY-MM-DD)".
Result<CalendarDate> BirthOf(const TaxYear& year, const std::string& text, const std::string& who) {
  if (text.empty()) return Failure{who + "의 생년월일을 입력하세요 (YYYY-MM-DD)"};
  Result<CalendarDate> birth = ParseBirthDate(text, year);
  if (!birth.Ok()) return Failure{who + "의 생년월일 " + text + ": " + birth.Message()};
  return birth;
}

}  // namespace

// Unlike `HouseholdOf`, does not stop at a problem: an entry without a readable date gets that
// message as its verdict, and the others are still judged.
EntriesDecision DecideEntries(const TaxYear& year, const HouseholdEntries& entries) {
  EntriesDecision shown;
  Household household;
  household.self = TaxpayerOf(entries.self);
  // Until the taxpayer's date reads, the persons are judged without it; it
  // matters for the taxpayer's own additional deductions only.
  const Result<CalendarDate> self_birth = BirthOf(year, entries.self.birth, "본인");
  // Otherwise the default date stays in, and the taxpayer's verdict is replaced below by the
  // message.
  if (self_birth.Ok()) household.self.birth = self_birth.Value();
  // Sized before the loop because verdicts are written by entry index, the failed ones first and
  // the judged ones after the decision.
  shown.persons.resize(entries.persons.size());
  std::vector<int> judged;  // the entry of each person judged
  for (int i = 0; i < static_cast<int>(entries.persons.size()); ++i) {
    if (const Result<CalendarDate> birth = BirthOf(year, entries.persons[i].birth, RowName(i));
        birth.Ok()) {
      household.persons.push_back(PersonOf(entries.persons[i], birth.Value()));
      // Keeps pace with `household.persons`. If the second of three entries fails, `judged` is {0,
      // 2}, and the household's person 1 is entry 2.
      judged.push_back(i);
    } else {
      shown.persons[i] = {birth.Message(), false};
    }
  }
  const HouseholdDecision decision = DecideHousehold(year, household);
  // The decision lists persons in the household's order; `judged` leads each verdict back to its
  // entry.
  for (size_t k = 0; k < judged.size(); ++k)
    shown.persons[judged[k]] = {decision.persons[k].text, decision.persons[k].basic};
  shown.self = self_birth.Ok() ? EntryVerdict{decision.self.text, true}
                               : EntryVerdict{self_birth.Message(), false};
  shown.summary = Summary(year, decision);
  return shown;
}

// Adds the persons one by one and checks after each, so that a problem can be pinned on an entry.
// `problem` may be null and is written only on failure.
std::optional<Household> HouseholdOf(const TaxYear& year, const HouseholdEntries& entries,
                                     EntryProblem* problem) {
  EntryProblem found;
  Household household;
  household.self = TaxpayerOf(entries.self);
  if (const Result<CalendarDate> birth = BirthOf(year, entries.self.birth, "본인"); birth.Ok()) {
    household.self.birth = birth.Value();
  } else {
    // A non-empty message is also the stop sign: the loop below does not start, and the taxpayer's
    // date is reported before any person's.
    found.message = birth.Message();
    found.birth = true;
  }
  for (int i = 0; i < static_cast<int>(entries.persons.size()) && found.message.empty(); ++i) {
    const Result<CalendarDate> birth = BirthOf(year, entries.persons[i].birth, RowName(i));
    if (!birth.Ok()) {
      found.message = birth.Message();
      found.person = i;
      found.birth = true;
      break;
    }
    household.persons.push_back(PersonOf(entries.persons[i], birth.Value()));
    // The first person with whom the household turns undecidable is where
    // to look (a second spouse, an adoption of someone not a child, ...).
    found.message = HouseholdProblem(year, household);
    // `birth` stays false here: the date did read, and the trouble lies elsewhere in the entry.
    if (!found.message.empty()) found.person = i;
  }
  // With no persons the loop never checked anything, so the taxpayer alone is checked here;
  // `person` then stays -1.
  if (found.message.empty()) found.message = HouseholdProblem(year, household);
  if (found.message.empty()) return household;
  if (problem) *problem = std::move(found);
  return std::nullopt;
}

// The way back from `HouseholdOf`, with dates written out as text again. Amounts beside a set
// `over_income` are copied here, but `PersonOf` drops them on the next conversion.
HouseholdEntries EntriesOf(const Household& household) {
  HouseholdEntries entries;
  const Taxpayer& self = household.self;
  // Filled by position in the member order of `SelfEntry`, where the birth date comes second.
  entries.self = {
      self.sex,     IsoDateText(self.birth), self.married, self.household_head, self.disabled,
      self.medical, self.education};
  for (const Person& person : household.persons) {
    PersonEntry& entry = entries.persons.emplace_back();
    entry.relation = person.relation;
    entry.sex = person.sex;
    entry.birth = IsoDateText(person.birth);
    entry.disabled = person.disabled;
    entry.adopted_2008 = person.adopted_2008;
    entry.lives_apart = person.lives_apart;
    entry.over_income = person.over_income;
    entry.salary = person.salary;
    entry.other_income = person.other_income;
    entry.label = person.label;
    entry.medical = person.medical;
    entry.preschool = person.education.preschool;
    entry.school = person.education.school;
    entry.university = person.education.university;
    entry.special = person.education.disabled;
  }
  return entries;
}

}  // namespace wendrup
