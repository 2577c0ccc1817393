// The persons behind lines 24 to 31, 35 and 36.
#include "form/HouseholdExplanations.h"

#include <array>

#include "engine/FormatAmount.h"
#include "form/InputFields.h"

namespace wendrup {
namespace {

// What the working of each line starts its household part with.
constexpr std::string_view kLead = " · 가족 명세: ";

std::string Won(int64_t amount) {
  std::string text;
  AppendAmountText(amount, text);
  return text + "원";
}

// The amount one head of a count field fills in, by its row's own rule.
int64_t PerHead(int field) { return RowOf(kInputFields[field]).rule(1); }

std::string SelfName(const Taxpayer& self) { return "본인 " + IsoDateText(self.birth); }

// Everyone of the household with their verdict, the taxpayer first.
struct Member {
  std::string name;
  // Points into the Household, as `verdict` refers into the HouseholdDecision, so both must
  // outlive the members.
  const Person* person;  // none for the taxpayer
  const PersonVerdict& verdict;
};

// Pairs persons and verdicts by index, so the decision must come from this same household with its
// persons in unchanged order.
std::vector<Member> Members(const Household& h, const HouseholdDecision& d) {
  std::vector<Member> members;
  members.reserve(h.persons.size() + 1);
  members.push_back({SelfName(h.self), nullptr, d.self});
  for (size_t i = 0; i < h.persons.size(); ++i)
    members.push_back({PersonName(h.persons[i]), &h.persons[i], d.persons[i]});
  return members;
}

// "직계존속 2명(아버지 1937-03-02, 어머니 1935-01-01)" of the members that
// `counts`, followed by " × 1,000,000원" when `per_head` is given; empty for none.
template <typename Counts>
std::string Group(const std::vector<Member>& members, std::string_view what, Counts counts,
                  int64_t per_head = 0) {
  // Names and head count are gathered in one pass, since the count is written before the names.
  std::string names;
  int n = 0;
  for (const Member& m : members) {
    if (!counts(m)) continue;
    if (n++ > 0) names += ", ";
    names += m.name;
  }
  // An empty text, not "0명", lets Joined leave the group out.
  if (n == 0) return {};
  std::string text = std::string(what) + ' ' + std::to_string(n) + "명(" + names + ")";
  if (per_head > 0) text += " × " + Won(per_head);
  return text;
}

// The groups joined with ", ", or "해당 없음".
std::string Joined(std::initializer_list<std::string> groups) {
  std::string text;
  for (const std::string& group : groups) {
    if (group.empty()) continue;
    if (!text.empty()) text += ", ";
    text += group;
  }
  // Reached with nothing when each group was empty, so the line still says that nobody counted.
  return text.empty() ? "해당 없음" : text;
}

// The taxpayer has no Person and so matches no relation.
bool Is(const Member& m, Relation relation) { return m.person && m.person->relation == relation; }

// "; 공제 안 됨 — 어머니 1955-11-11: 만55세 미만(1954.1.1 이후 출생)" for the
// members of `relations` that count for nothing.
std::string Excluded(const std::vector<Member>& members,
                     std::initializer_list<Relation> relations) {
  std::string text;
  for (const Member& m : members) {
    // The taxpayer is passed over, and so is whoever gets the basic deduction, even if some
    // further deduction was refused.
    if (!m.person || m.verdict.basic) continue;
    bool listed = false;
    for (const Relation r : relations) listed = listed || m.person->relation == r;
    if (!listed) continue;
    // The first person brings the heading, later ones just a separator.
    text += text.empty() ? "; 공제 안 됨 — " : "; ";
    text += m.name + ": " + m.verdict.excluded;
  }
  return text;
}

void ExplainPersonal(const std::vector<Member>& members, const HouseholdDecision& d,
                     const Household& h, Explanations& why) {
  // The returned test keeps its own copy of `r`; a reference would dangle once `basic` returns.
  const auto basic = [](Relation r) {
    return [r](const Member& m) { return Is(m, r) && m.verdict.basic; };
  };
  const auto of_basic = [](bool PersonVerdict::*flag) {
    return [flag](const Member& m) { return m.verdict.basic && m.verdict.*flag; };
  };
  why.Add(Line24Self, kLead, SelfName(h.self));
  why.Add(
      Line25Spouse, kLead,
      Joined({Group(members, "배우자", basic(Relation::Spouse), PerHead(FieldNamed("Spouse")))}),
      Excluded(members, {Relation::Spouse}));
  why.Add(
      Line26Dependents, kLead,
      Joined(
          {Group(members, "직계존속", basic(Relation::Parent), PerHead(FieldNamed("ParentsCount"))),
           Group(members, "자녀", basic(Relation::Child), PerHead(FieldNamed("ChildrenCount"))),
           Group(members, "형제자매", basic(Relation::Sibling),
                 PerHead(FieldNamed("SiblingsCount")))}),
      Excluded(members, {Relation::Parent, Relation::Child, Relation::Sibling}));
  // The two age bands are separate groups because each has its own row and rule, and so its own
  // amount per head.
  why.Add(Line27Elderly, kLead,
          Joined({Group(members, "만65-69세", of_basic(&PersonVerdict::elderly_65_to_69),
                        PerHead(FieldNamed("Elderly65To69Count"))),
                  Group(members, "만70세 이상", of_basic(&PersonVerdict::elderly_70_plus),
                        PerHead(FieldNamed("Elderly70PlusCount")))}));
  why.Add(Line28Disabled, kLead,
          Joined({Group(members, "장애인", of_basic(&PersonVerdict::disabled),
                        PerHead(FieldNamed("DisabledCount")))}));
  why.Add(Line30ChildCare, kLead,
          Joined({Group(members, "6세 이하 자녀", of_basic(&PersonVerdict::child_care),
                        PerHead(FieldNamed("ChildCareCount")))}));
  why.Add(Line30_1BirthAdoption, kLead,
          Joined({Group(members, "출산·입양자", of_basic(&PersonVerdict::birth_adoption),
                        PerHead(FieldNamed("BirthAdoptionCount")))}));
  // No amount per head is passed, so only the children are named.
  why.Add(Line31MultiChild, kLead, Joined({Group(members, "자녀", basic(Relation::Child))}));

  // Line 29 says why the taxpayer is or is not a female householder.
  std::string householder;
  // Counts those with the basic deduction other than the taxpayer and the spouse, for the sentence
  // about a woman heading a household.
  int dependants = 0;
  for (const Member& m : members)
    dependants += m.person && m.verdict.basic && m.person->relation != Relation::Spouse;
  // The order matters: a married woman is answered before the household head is looked at, so the
  // last two texts apply only to unmarried women without the deduction.
  if (h.self.sex == Sex::Male)
    householder = "본인이 남성이라 해당 없음";
  else if (h.Married())
    householder = "본인이 배우자 있는 여성이라 " + Won(PerHead(FieldNamed("FemaleHouseholder")));
  else if (d.self.female_householder)
    householder = "본인이 부양가족 " + std::to_string(dependants) + "명 있는 여성 세대주라 " +
                  Won(PerHead(FieldNamed("FemaleHouseholder")));
  else if (h.self.household_head)
    householder = "본인이 여성 세대주지만 기본공제 받는 부양가족이 없어 해당 없음";
  else
    householder = "본인이 배우자 없는 여성이고 세대주가 아니라 해당 없음";
  why.Add(Line29FemaleHouseholder, kLead, householder);
}

void ExplainMedical(const std::vector<Member>& members, Explanations& why) {
  std::string text;
  int64_t total = 0, uncapped = 0;
  for (const Member& m : members) {
    const bool given = m.person ? m.person->medical.has_value() : false;
    // A person with an entered amount is listed even if 0 of it counts; the taxpayer only when
    // something does.
    if (!given && m.verdict.medical == 0) continue;
    if (!text.empty()) text += ", ";
    text += m.name + ' ' + Won(m.verdict.medical);
    if (m.verdict.medical_uncapped) text += "(한도 없음)";
    total += m.verdict.medical;
    // Uncapped costs are in the total as well. With 1,200,000 uncapped for a father and 300,000
    // for a child, the text gives 1,500,000, of which 1,200,000.
    if (m.verdict.medical_uncapped) uncapped += m.verdict.medical;
  }
  if (text.empty()) text = "해당 없음";
  why.Add(Line35Medical, kLead, "의료비 ", text, " = 총액 ", Won(total),
          ", 그중 본인·장애인·경로우대자 ", Won(uncapped));
}

struct Kind {
  std::string_view name;
  std::optional<int32_t> given;
  int32_t counted;
};

void ExplainEducation(const Household& h, const std::vector<Member>& members, Explanations& why) {
  std::string counted, not_counted;
  for (const Member& m : members) {
    const CountedEducation& e = m.verdict.education;
    // Entries left unset have no given amount and are skipped below, so the taxpayer can fill just
    // the first.
    std::array<Kind, 4> kinds{};
    if (m.person) {
      const EducationExpenses& given = m.person->education;
      kinds = {{{"유치원·보육", given.preschool, e.preschool},
                {"초·중·고", given.school, e.school},
                {"대학교", given.university, e.university},
                {"장애인 특수교육", given.disabled, e.disabled}}};
    } else {
      // The empty name marks the taxpayer's own expenses, written without a kind and followed by
      // "(전액)".
      kinds[0] = {"", h.self.education, e.self};  // the taxpayer's own, in full
    }
    std::string parts, refused;
    for (const Kind& k : kinds) {
      if (!k.given || *k.given <= 0) continue;
      // Nothing counted of a positive amount means the kind was refused; a partly counted one
      // stays in `parts` with its limit, such as 3,000,000 entered and 2,000,000 counted.
      if (k.counted == 0) {
        refused += (refused.empty() ? "" : ", ") + std::string(k.name) + ' ' + Won(*k.given);
        continue;
      }
      if (!parts.empty()) parts += ", ";
      if (!k.name.empty()) parts += std::string(k.name) + ' ';
      parts += Won(*k.given);
      if (k.name.empty())
        parts += "(전액)";
      else if (k.counted < *k.given)
        parts += " 중 한도로 " + Won(k.counted);
    }
    if (!parts.empty()) counted += (counted.empty() ? "" : "; ") + m.name + ' ' + parts;
    if (refused.empty()) continue;
    std::string reason;
    // One reason serves all refused kinds of a person, so the widest comes first: not being
    // eligible at all, then being a parent, then not being disabled.
    if (!m.verdict.eligible)
      reason = m.verdict.excluded;
    else if (m.person->relation == Relation::Parent)
      reason = "직계존속은 장애인 특수교육비만 공제";
    else
      reason = "장애인이 아니라 특수교육비 공제 없음";
    not_counted += "; " + m.name + ' ' + refused + ": " + reason;
  }
  // Each refused entry starts with "; ", so substr(2) drops those two bytes from the first, where
  // the heading takes their place.
  why.Add(Line36Education, kLead, counted.empty() ? "해당 없음" : counted,
          not_counted.empty() ? "" : "; 공제 안 됨 — " + not_counted.substr(2));
}

}  // namespace

void ExplainHousehold(const Household& household, const HouseholdDecision& decision,
                      Explanations& why) {
  const std::vector<Member> members = Members(household, decision);
  ExplainPersonal(members, decision, household, why);
  // One field stands for its whole line: if the household does not decide it, the line gets no
  // household part, as its figure does not come from these persons.
  if (decision.decided.test(FieldNamed("MedicalTotal"))) ExplainMedical(members, why);
  if (decision.decided.test(FieldNamed("EducationSelf"))) ExplainEducation(household, members, why);
}

}  // namespace wendrup
