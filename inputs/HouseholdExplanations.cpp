// The persons behind lines 24 to 31, 35 and 36.
#include "inputs/HouseholdExplanations.h"

#include <algorithm>
#include <array>

#include "engine/FormatAmount.h"
#include "inputs/InputFields.h"

namespace wendrup {
namespace {

// What the household's part of lines 35 and 36 starts with.
constexpr std::string_view kLead = "가족 명세: ";

// Takes 64 bits because sums over the whole household pass through here, not just single amounts.
std::string Won(int64_t amount) {
  std::string text;
  AppendAmountText(amount, text);
  return text + "원";
}

std::string SelfName(const Taxpayer& self) { return "본인 " + IsoDateText(self.birth); }

// Everyone of the household with their verdict, the taxpayer first.
struct Member {
  std::string name;
  // Points into the household, as `verdict` refers into the decision, so both must outlive the
  // list of members.
  const Person* person;  // none for the taxpayer
  const PersonVerdict& verdict;
};

// Pairs persons and verdicts by index, so `d` must be the decision made from this very `h`, with
// its persons in the same order.
std::vector<Member> Members(const Household& h, const HouseholdDecision& d) {
  std::vector<Member> members;
  members.reserve(h.persons.size() + 1);
  members.push_back({SelfName(h.self), nullptr, d.self});
  for (size_t i = 0; i < h.persons.size(); ++i)
    members.push_back({PersonName(h.persons[i]), &h.persons[i], d.persons[i]});
  return members;
}

// "아버지 1937-03-02, 어머니 1935-01-01": the members that `counts`.
template <typename Counts>
std::string Names(const std::vector<Member>& members, Counts counts) {
  std::string names;
  for (const Member& m : members) {
    if (!counts(m)) continue;
    if (!names.empty()) names += ", ";
    names += m.name;
  }
  return names;
}

// False for the taxpayer, who has no relation, whichever one is asked for.
bool Is(const Member& m, Relation relation) { return m.person && m.person->relation == relation; }

// "; 공제 안 됨 — 어머니 1955-11-11: 만55세 미만(1954.1.1 이후 출생)" for the
// members of `relations` that count for nothing.
std::string Excluded(const std::vector<Member>& members,
                     std::initializer_list<Relation> relations) {
  // Stays empty when nobody is excluded, so callers can add the result without asking first.
  std::string text;
  for (const Member& m : members) {
    if (!m.person || m.verdict.basic) continue;
    bool listed = false;
    for (const Relation r : relations) listed = listed || m.person->relation == r;
    if (!listed) continue;
    // The heading comes once, before the first person; later ones follow after a plain "; ".
    text += text.empty() ? "; 공제 안 됨 — " : "; ";
    text += m.name + ": " + m.verdict.excluded;
  }
  return text;
}

// Who stands behind each count, and why the two switches are on or off.
FieldPersons PersonsOf(const std::vector<Member>& members, const HouseholdDecision& d,
                       const Household& h) {
  // The inner lambda captures `r` by value because it outlives the call that made it; a reference
  // would dangle.
  const auto basic = [](Relation r) {
    return [r](const Member& m) { return Is(m, r) && m.verdict.basic; };
  };
  // A flag counts only together with `basic`: a disabled person over the income limit is not
  // named. The taxpayer is not filtered out here, as `Is` does above, and can appear among the
  // disabled or the elderly.
  const auto of_basic = [](bool PersonVerdict::*flag) {
    return [flag](const Member& m) { return m.verdict.basic && m.verdict.*flag; };
  };
  FieldPersons persons;
  persons[FieldNamed("ParentsCount")] = Names(members, basic(Relation::Parent));
  persons[FieldNamed("ChildrenCount")] = Names(members, basic(Relation::Child));
  persons[FieldNamed("SiblingsCount")] = Names(members, basic(Relation::Sibling));
  persons[FieldNamed("Elderly65To69Count")] =
      Names(members, of_basic(&PersonVerdict::elderly_65_to_69));
  persons[FieldNamed("Elderly70PlusCount")] =
      Names(members, of_basic(&PersonVerdict::elderly_70_plus));
  persons[FieldNamed("DisabledCount")] = Names(members, of_basic(&PersonVerdict::disabled));
  persons[FieldNamed("ChildCareCount")] = Names(members, of_basic(&PersonVerdict::child_care));
  persons[FieldNamed("BirthAdoptionCount")] =
      Names(members, of_basic(&PersonVerdict::birth_adoption));

  const std::string spouse = Names(members, basic(Relation::Spouse));
  // Tells a spouse who was entered but does not count from no spouse entered at all; the two get
  // different texts.
  const bool spouse_given = std::any_of(members.begin(), members.end(),
                                        [](const Member& m) { return Is(m, Relation::Spouse); });
  persons[FieldNamed("Spouse")] = !spouse.empty() ? "배우자 있음: " + spouse
                                  : spouse_given  ? "배우자가 기본공제 대상이 아님"
                                                  : "가족 명세에 배우자 없음";
  // A count nobody stands behind is the household's too, not a figure typed.
  constexpr int kCounts[] = {FieldNamed("ParentsCount"),       FieldNamed("ChildrenCount"),
                             FieldNamed("SiblingsCount"),      FieldNamed("Elderly65To69Count"),
                             FieldNamed("Elderly70PlusCount"), FieldNamed("DisabledCount"),
                             FieldNamed("ChildCareCount"),     FieldNamed("BirthAdoptionCount")};
  // Must come after all the names are filled in, since it takes an empty text to mean that nobody
  // counts.
  for (const int count : kCounts)
    if (persons[count].empty()) persons[count] = "가족 명세에 해당자 없음";

  // Why the taxpayer is or is not a female householder.
  int dependants = 0;
  // Adds one for each true condition, leaving out the taxpayer and the spouse. With a spouse and
  // two children, one of them over the income limit, the result is 1.
  for (const Member& m : members)
    dependants += m.person && m.verdict.basic && m.person->relation != Relation::Spouse;
  // The order of the tests carries meaning: each text relies on the earlier ones having failed.
  // The one about a head without dependants is right only because men, the married and those the
  // decision accepts are already dealt with.
  std::string& householder = persons[FieldNamed("FemaleHouseholder")];
  if (h.self.sex == Sex::Male)
    householder = "본인이 남성이라 해당 없음";
  else if (h.Married())
    householder = "본인이 배우자 있는 여성";
  else if (d.self.female_householder)
    householder = "본인이 부양가족 " + std::to_string(dependants) + "명 있는 여성 세대주";
  else if (h.self.household_head)
    householder = "본인이 여성 세대주지만 기본공제 받는 부양가족이 없어 해당 없음";
  else
    householder = "본인이 배우자 없는 여성이고 세대주가 아니라 해당 없음";
  return persons;
}

// The excluded persons' text begins with "; " because it continues what the line already says;
// with nobody excluded it adds nothing.
void ExplainPersonal(const std::vector<Member>& members, const Household& h, Explanations& why) {
  why.Add(Line24Self, "(", SelfName(h.self), ")");
  why.Add(Line25Spouse, Excluded(members, {Relation::Spouse}));
  why.Add(Line26Dependents,
          Excluded(members, {Relation::Parent, Relation::Child, Relation::Sibling}));
}

void ExplainMedical(const std::vector<Member>& members, Explanations& why) {
  std::string text, refused;
  // Up to 99 persons and the taxpayer are summed, which can go beyond what 32 bits hold.
  int64_t total = 0, uncapped = 0;
  for (const Member& m : members) {
    // The taxpayer's own entry is not looked at: they are listed only when their counted amount is
    // not zero.
    const bool given = m.person ? m.person->medical.has_value() : false;
    if (!m.verdict.medical_refused.empty()) {
      // Relies on a refusal being set only for a person who gave an amount; both `person` and
      // `medical` are dereferenced. Refused amounts stay out of the totals.
      refused += (refused.empty() ? "; 공제 안 됨 — " : "; ") + m.name + ' ' +
                 Won(*m.person->medical) + ": " + m.verdict.medical_refused;
      continue;
    }
    // A person who entered 0 is still listed with 0 won; one who entered nothing is passed over.
    if (!given && m.verdict.medical == 0) continue;
    if (!text.empty()) text += ", ";
    text += m.name + ' ' + Won(m.verdict.medical);
    if (m.verdict.medical_uncapped) text += "(한도 없음)";
    total += m.verdict.medical;
    // The uncapped part is contained in the total, not added to it: 300 uncapped for a parent and
    // 200 for a child give a total of 500, of which 300 is uncapped.
    if (m.verdict.medical_uncapped) uncapped += m.verdict.medical;
  }
  if (text.empty()) text = "해당 없음";
  // Where the totals come from, before the engine's working with them.
  const std::string working(why[Line35Medical]);
  why.Say(Line35Medical, kLead, "의료비 ", text, " = 총액 ", Won(total),
          ", 그중 본인·장애인·경로우대자 ", Won(uncapped), refused, "; ", working);
}

void ExplainEducation(const Household& h, const std::vector<Member>& members, Explanations& why) {
  std::string counted, not_counted;
  for (const Member& m : members) {
    const CountedEducation& e = m.verdict.education;
    std::string parts;
    if (!m.person) {
      // The taxpayer's own, in full.
      if (h.self.education && *h.self.education > 0) parts = Won(*h.self.education) + "(전액)";
    } else {
      const EducationExpenses& given = m.person->education;
      // The order must be that of `EducationKind`: `k` is cast to it for the name and also picks
      // the refusal. `counts` below keeps the same order.
      const std::optional<int32_t> kinds[kEducationKinds] = {given.preschool, given.school,
                                                             given.university, given.disabled};
      const int32_t counts[kEducationKinds] = {e.preschool, e.school, e.university, e.disabled};
      for (int k = 0; k < kEducationKinds; ++k) {
        if (!kinds[k] || *kinds[k] <= 0) continue;
        const std::string kind(EducationKindName(static_cast<EducationKind>(k)));
        // A refused kind goes to its own list, so one person can appear in both, with school
        // counted and university refused.
        if (const std::string& reason = m.verdict.education_refused[k]; !reason.empty()) {
          not_counted += "; " + m.name + ' ' + kind + ' ' + Won(*kinds[k]) + ": " + reason;
          continue;
        }
        if (!parts.empty()) parts += ", ";
        parts += kind + ' ' + Won(*kinds[k]);
        // Shows the counted part only where the limit cut it: 500 given and 300 counted reads
        // "500원 중 한도로 300원", while 200 counted in full reads "200원".
        if (counts[k] < *kinds[k]) parts += " 중 한도로 " + Won(counts[k]);
      }
    }
    // Someone whose kinds were all refused has no parts and is named only in the second list.
    if (!parts.empty()) counted += (counted.empty() ? "" : "; ") + m.name + ' ' + parts;
  }
  const std::string working(why[Line36Education]);
  // Each refusal was added with a leading "; ", and `substr(2)` takes off the first one so that
  // the heading can stand in its place.
  why.Say(Line36Education, kLead, counted.empty() ? "해당 없음" : counted,
          not_counted.empty() ? "" : "; 공제 안 됨 — " + not_counted.substr(2), "; ", working);
}

}  // namespace

// The temporary list of members lives until `PersonsOf` returns, which is as long as its pointers
// and references are needed.
FieldPersons PersonsOfFields(const Household& household, const HouseholdDecision& decision) {
  return PersonsOf(Members(household, decision), decision, household);
}

void ExplainInputSources(const TaxYear& year, const FieldValues& values, const Household* household,
                         const HouseholdDecision* decision, Explanations& why) {
  // Persons can be named only with both the household and its decision; if either is null, the
  // sources are explained from the values alone.
  if (!household || !decision) {
    ExplainFieldSources(year, values, why);
    return;
  }
  const FieldPersons persons = PersonsOfFields(*household, *decision);
  ExplainFieldSources(year, values, why, &persons);
}

// Runs after the engine has explained its lines, because the medical and education parts quote
// that working.
void ExplainHousehold(const Household& household, const HouseholdDecision& decision,
                      Explanations& why) {
  const std::vector<Member> members = Members(household, decision);
  ExplainPersonal(members, household, why);
  // One field stands for its group: `MedicalTotal` for both medical fields, and `EducationSelf`
  // below for all of education. An undecided group leaves its line as it was.
  if (decision.decided.test(FieldNamed("MedicalTotal"))) ExplainMedical(members, why);
  if (decision.decided.test(FieldNamed("EducationSelf"))) ExplainEducation(household, members, why);
}

}  // namespace wendrup
