// Every split of a couple's family weighed; each side decided by the
// household's rules and computed by the engine.
#include "inputs/CoupleSplit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <unordered_map>

#include "engine/EarnedIncome.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/SheetFromFields.h"
#include "inputs/SheetInputs.h"

namespace wendrup {
namespace {

// The index is looked up by name once; the search overwrites this field on both sides for each
// count it tries.
constexpr int kChildCare = FieldNamed("ChildCareCount");

const SpouseInput& InputOf(const Couple& couple, Side side) {
  return side == Side::A ? couple.a : couple.b;
}

// The spouse's own taxpayer line: in a couple both are married.
Taxpayer MarriedSelf(const SpouseInput& spouse) {
  // Works on a copy, so the household in the couple keeps its self line as entered.
  Taxpayer self = spouse.household.self;
  self.married = true;
  return self;
}

// Which persons may have their 자녀양육비 taken, by the rules of the household.
std::vector<bool> ChildCareOf(const Couple& couple) {
  // Pools both lists under A's self line. Persons() puts A's before B's, so flag i belongs to the
  // same person as index i of a claim.
  const Household pooled{MarriedSelf(couple.a), couple.Persons()};
  const HouseholdDecision decision = DecideHousehold(*couple.year, pooled, VerdictTexts::Skipped);
  std::vector<bool> care(pooled.persons.size());
  for (size_t i = 0; i < care.size(); ++i) care[i] = decision.persons[i].child_care;
  return care;
}

bool SamePerson(const Person& x, const Person& y) {
  // The label is not compared, so one person written under two different names still matches.
  return x.relation == y.relation && x.sex == y.sex && x.birth == y.birth;
}

// One side's fields for the persons it claims and its count of 자녀양육비.
struct SideFields {
  FieldValues values;
  int own_child_care = 0;  // of the children it claims
};

SideFields FieldsFor(const TaxYear& year, const SpouseInput& spouse, const Household& household) {
  const HouseholdDecision decision = DecideHousehold(year, household, VerdictTexts::Skipped);
  // Starts from the spouse's own fields and lets the decision write over them. The child care
  // count is kept apart because the search replaces that field in `values` while still needing the
  // count that goes with the claimed children.
  SideFields side{spouse.values};
  ApplyHousehold(decision, side.values);
  side.own_child_care = side.values[kChildCare].value_or(0);
  return side;
}

// The fields a split can change on one side: those the family's household
// decides. The others are the spouse's own and the same in every split.
constexpr size_t kKeyFields = 32;
using SideKey = std::array<int32_t, kKeyFields>;

struct SideKeyHash {
  size_t operator()(const SideKey& key) const {
    uint64_t hash = 14695981039346656037u;  // FNV-1a, a field at a time
    for (const int32_t value : key) hash = (hash ^ static_cast<uint32_t>(value)) * 1099511628211u;
    // Folds the high half into the low one, so that all 64 bits count even where size_t is
    // narrower.
    return static_cast<size_t>(hash ^ (hash >> 32));
  }
};

// Line 64 of each computed set of fields, remembered: many splits give one
// side the same fields. Remembered by the fields a split changes.
class SideTaxes {
 public:
  // `changing` must name every field that differs between calls to Of. A varying field left out of
  // it would let two different sets share one remembered tax.
  SideTaxes(const TaxYear& year, const FieldSet& changing) : sheet_(year) {
    for (int i = 0; i < kFieldCount; ++i)
      if (changing.test(i)) changing_.push_back(i);
  }

  int64_t Of(const FieldValues& values) {
    if (changing_.size() > kKeyFields) {  // more than a key holds: computed each time
      ++computes_;
      return sheet_.Compute(values).Value(Slot::Line64Total);
    }
    // Zeroed, so unused places at the end are equal in every key and do not spoil a match.
    SideKey key{};
    for (size_t k = 0; k < changing_.size(); ++k) {
      const std::optional<int32_t>& value = values[changing_[k]];
      // A field without a value gets its own mark, so it is not taken for a given 0.
      key[k] = value ? *value : std::numeric_limits<int32_t>::min();  // never a count or sum
    }
    // One lookup both finds a known key and makes room for a new one; the placeholder 0 is
    // replaced at once when the key was new.
    const auto [at, added] = taxes_.try_emplace(key, 0);
    if (added) {
      ++computes_;
      at->second = sheet_.Compute(values).Value(Slot::Line64Total);
    }
    return at->second;
  }
  int Computes() const { return computes_; }

 private:
  std::vector<int> changing_;
  std::unordered_map<SideKey, int64_t, SideKeyHash> taxes_;
  SheetFromFields sheet_;
  int computes_ = 0;
};

// The order of splits of equal sum: fewer persons moved, then fewer
// 자녀양육비 apart from the basic deduction.
struct Rank {
  // Compared member by member in this order: a total of 100 with 2 moved beats 101 with none
  // moved, and `moved` matters between equal totals.
  int64_t total;
  int moved;
  int care_apart;
  auto operator<=>(const Rank&) const = default;
};

}  // namespace

std::vector<Person> Couple::Persons() const {
  // A's persons must come first: ListedBy tells the files apart by comparing an index with the
  // length of A's list.
  std::vector<Person> persons = a.household.persons;
  persons.insert(persons.end(), b.household.persons.begin(), b.household.persons.end());
  return persons;
}

int CoupleClaim::MovedPersons(const Couple& couple) const {
  int moved = 0;
  // Needs no more entries in `basic` than there are persons. With A, A, B listed and A, B, A
  // claimed, the last two differ and the result is 2.
  for (size_t i = 0; i < basic.size(); ++i) moved += basic[i] != couple.ListedBy(i);
  return moved;
}

CoupleClaim AsEnteredClaim(const Couple& couple) {
  const std::vector<bool> care = ChildCareOf(couple);
  CoupleClaim claim;
  for (size_t i = 0; i < care.size(); ++i) {
    claim.basic.push_back(couple.ListedBy(i));
    // Reads back the side just pushed, so each child care starts with the basic deduction; a
    // person without one gets none.
    claim.child_care.push_back(care[i] ? std::optional(claim.basic[i]) : std::nullopt);
  }
  return claim;
}

// Returns the first problem met, or none. The year must be set, since it is dereferenced at once.
// Each household is checked by itself before the two lists are compared with each other.
std::optional<CoupleProblem> FindCoupleProblem(const Couple& couple) {
  using Kind = CoupleProblem::Kind;
  const std::vector<Person> persons = couple.Persons();
  for (const Side side : {Side::A, Side::B}) {
    if (std::string problem = HouseholdProblem(*couple.year, InputOf(couple, side).household);
        !problem.empty())
      return CoupleProblem{Kind::Household, std::move(problem), {}, side};
  }
  for (size_t i = 0; i < persons.size(); ++i)
    if (persons[i].relation == Relation::Spouse)
      return CoupleProblem{Kind::SpouseListed,
                           "맞벌이 계산에서는 배우자를 가족(Person=Spouse)으로 적지 않습니다: "
                           "두 사람 모두 자기 파일의 본인(Self=)입니다",
                           {i}};
  const size_t in_a = couple.a.household.persons.size();
  // Pairs one person from A's list with one from B's, so i is below in_a and j is not; both
  // indices are into Persons().
  for (size_t i = 0; i < in_a; ++i)
    for (size_t j = in_a; j < persons.size(); ++j)
      if (SamePerson(persons[i], persons[j]))
        return CoupleProblem{Kind::ListedTwice,
                             "같은 사람(" + PersonName(persons[i]) +
                                 ")이 두 파일에 모두 있습니다: 한 사람은 한 파일에만 적습니다",
                             {i, j}};
  if (persons.size() > static_cast<size_t>(kMaxCouplePersons))
    return CoupleProblem{Kind::TooManyPersons,
                         "맞벌이 배분은 두 파일을 합해 가족 " + std::to_string(kMaxCouplePersons) +
                             "명까지 계산합니다 (" + std::to_string(persons.size()) + "명)"};
  for (const Side side : {Side::A, Side::B}) {
    const SpouseInput& spouse = InputOf(couple, side);
    // Asks for the fields decided by the whole family, not just by the persons this file lists,
    // because a split may hand any of them to this spouse. A value given there would mix with what
    // the household writes.
    const FieldSet decided = HouseholdFields(Household{spouse.household.self, persons});
    for (int i = 0; i < kFieldCount; ++i)
      if (decided.test(i) && spouse.values[i])
        return CoupleProblem{Kind::DecidedField,
                             std::string(kInputFields[i].name) +
                                 ": 맞벌이 계산에서는 가족이 정하는 항목이라 줄 수 없습니다 "
                                 "(가족의 의료비와 교육비는 Self=와 Person= 줄에 적습니다)",
                             {},
                             side,
                             i};
  }
  return std::nullopt;
}

FieldValues SpouseFields(const Couple& couple, const CoupleClaim& claim, Side side,
                         Household* household, HouseholdDecision* decision) {
  const SpouseInput& spouse = InputOf(couple, side);
  const std::vector<Person> persons = couple.Persons();
  Household own{MarriedSelf(spouse), {}};
  // Keeps the order of Persons(), which ClaimedForText relies on to find a person's verdict by
  // counting.
  for (size_t i = 0; i < persons.size(); ++i)
    if (claim.basic[i] == side) own.persons.push_back(persons[i]);
  HouseholdDecision decided = DecideHousehold(*couple.year, own);
  FieldValues values = spouse.values;
  ApplyHousehold(decided, values);
  // The claim, not the household, settles the count: a child's care may go to the spouse who does
  // not claim the child. It is written after ApplyHousehold, which could otherwise replace it, and
  // into the decision too, so both agree. Entries of none match neither side.
  const auto care = std::count(claim.child_care.begin(), claim.child_care.end(), side);
  values[kChildCare] = static_cast<int32_t>(care);
  decided.fields[kChildCare] = static_cast<int32_t>(care);
  if (household) *household = std::move(own);
  if (decision) *decision = std::move(decided);
  return values;
}

CoupleSettlement SettleCouple(const Couple& couple, const CoupleClaim& claim) {
  CoupleSettlement settled;
  SheetFromFields sheet(*couple.year);
  for (const Side side : {Side::A, Side::B}) {
    SpouseSettlement& s = side == Side::A ? settled.a : settled.b;
    // Also fills in the household and decision, which later give the texts for each person.
    s.values = SpouseFields(couple, claim, side, &s.household, &s.decision);
    const SettlementSheet& computed = sheet.Compute(s.values);
    s.line64 = computed.Value(Slot::Line64Total);
    s.line67 = computed.Value(Slot::Line67Total);
  }
  return settled;
}

std::vector<Side> SpousesWithinIncomeLimit(const Couple& couple) {
  static constexpr int kSalary = FieldNamed("TotalSalary");
  std::vector<Side> within;
  // A missing salary counts as 0, and an amount exactly at the limit is within it. The result can
  // hold none, one or both spouses.
  for (const Side side : {Side::A, Side::B})
    if (EarnedIncomeAmount(*couple.year, InputOf(couple, side).values[kSalary].value_or(0)) <=
        couple.year->dependant_income_limit)
      within.push_back(side);
  return within;
}

// Tries each assignment of persons to sides, and within it each division of the child care count,
// keeping the best by Rank. Along the way it records the least totals for the opposite choice of
// each person. With the 16 persons FindCoupleProblem lets through there are 65,536 assignments,
// which is why SideTaxes remembers results.
Result<CoupleSplit> BestCoupleSplit(const Couple& couple) {
  if (const std::optional<CoupleProblem> problem = FindCoupleProblem(couple))
    return Failure{problem->message};
  std::vector<Person> persons = couple.Persons();
  for (Person& p : persons) p.label.clear();  // names decide nothing; no copies of them
  const size_t n = persons.size();
  const std::vector<bool> care = ChildCareOf(couple);
  // The mask of the split as entered: two persons listed by A and then one by B give binary 100.
  uint32_t listed_b = 0;
  for (size_t i = 0; i < n; ++i)
    if (couple.ListedBy(i) == Side::B) listed_b |= 1u << i;

  CoupleSplit split;
  split.as_entered = AsEnteredClaim(couple);
  constexpr int64_t kNone = std::numeric_limits<int64_t>::max();
  // Indexed by person, then by side: 0 when A claims them, 1 when B does.
  std::vector<std::array<int64_t, 2>> least_by_side(n, {kNone, kNone});
  std::vector<int64_t> least_by_care;  // by A's count of 자녀양육비
  const auto changing = [&](const SpouseInput& spouse) {
    // Built from all persons of the family, since either side may hold any of them during the
    // search. Child care is added because the loop sets it directly.
    FieldSet set = HouseholdFields(Household{spouse.household.self, persons});
    return set.set(kChildCare);
  };
  SideTaxes taxes[2] = {SideTaxes(*couple.year, changing(couple.a)),
                        SideTaxes(*couple.year, changing(couple.b))};
  Household sides[2] = {{MarriedSelf(couple.a), {}}, {MarriedSelf(couple.b), {}}};
  // Starts at the largest total, so the first real one replaces it.
  Rank best{kNone, 0, 0};
  uint32_t best_mask = 0;
  int best_care_a = 0, best_own_a = 0;

  // Bit i of a mask set: B claims person i. The 자녀양육비 are a count on
  // each side, so each split tries every count A may take.
  for (uint32_t mask = 0; mask < (1u << n); ++mask) {
    for (Household& h : sides) h.persons.clear();
    // A clear bit puts person i in sides[0], A's household; a set bit puts them in sides[1], B's.
    for (size_t i = 0; i < n; ++i) sides[(mask >> i) & 1].persons.push_back(persons[i]);
    SideFields a = FieldsFor(*couple.year, couple.a, sides[0]);
    SideFields b = FieldsFor(*couple.year, couple.b, sides[1]);
    const int all_care = a.own_child_care + b.own_child_care;
    // Sized once, from the first split, and indexed by care_a in all later ones; this relies on
    // the family's child care count being the same however the persons are divided.
    if (least_by_care.empty()) least_by_care.assign(all_care + 1, kNone);
    int64_t least = kNone;
    for (int care_a = 0; care_a <= all_care; ++care_a) {
      // The other fields stay as decided for this split, so just the two counts are rewritten;
      // together they make all_care.
      a.values[kChildCare] = care_a;
      b.values[kChildCare] = all_care - care_a;
      const int64_t total = taxes[0].Of(a.values) + taxes[1].Of(b.values);
      least = std::min(least, total);
      least_by_care[care_a] = std::min(least_by_care[care_a], total);
      // The set bits of the XOR are the persons who changed files: listed 100 against mask 001
      // gives 101, so 2 moved. If A claims 1 child with care but takes 2, care_apart is 1.
      const Rank rank{total, std::popcount(mask ^ listed_b), std::abs(care_a - a.own_child_care)};
      // Strictly less, so of splits equal in all three parts the first one tried stays.
      if (rank < best)
        best = rank, best_mask = mask, best_care_a = care_a, best_own_a = a.own_child_care;
    }
    for (size_t i = 0; i < n; ++i) {
      // `least` is already the minimum over the care counts of this split, so each person's entry
      // ends as the least total of any split with them on that side.
      int64_t& side_least = least_by_side[i][(mask >> i) & 1];
      side_least = std::min(side_least, least);
    }
  }

  split.best_total = best.total;
  const CoupleSettlement as_entered = SettleCouple(couple, split.as_entered);
  split.as_entered_total = as_entered.Total();
  CoupleClaim& claim = split.best;
  // A takes its own children's 자녀양육비 first, then B's; B the rest.
  int care_left_a = best_care_a;
  // With 3 taken by A and 2 from its own children, 1 comes from B's. With 1 taken and 2 of its
  // own, this is 0 and one of A's children is left for B.
  const int care_from_b = std::max(0, best_care_a - best_own_a);
  int taken_from_b = 0;
  for (size_t i = 0; i < n; ++i) {
    claim.basic.push_back((best_mask >> i) & 1 ? Side::B : Side::A);
    claim.child_care.push_back(std::nullopt);
  }
  // Stops when what is left equals the part due from B's children: from 3 with 1 due, it takes two
  // and stops at 1.
  for (size_t i = 0; i < n; ++i)
    if (care[i] && claim.basic[i] == Side::A && care_left_a > care_from_b)
      claim.child_care[i] = Side::A, --care_left_a;
  for (size_t i = 0; i < n; ++i)
    if (care[i] && claim.basic[i] == Side::B && taken_from_b < care_from_b)
      claim.child_care[i] = Side::A, ++taken_from_b;
  // Whatever A did not take goes to B, be it B's own children or one A claims.
  for (size_t i = 0; i < n; ++i)
    if (care[i] && !claim.child_care[i]) claim.child_care[i] = Side::B;

  for (size_t i = 0; i < n; ++i) {
    // Picks the column of the side that does not claim the person in the best split.
    split.other_basic_total.push_back(least_by_side[i][claim.basic[i] == Side::A ? 1 : 0]);
    std::optional<int64_t> other_care;
    if (claim.child_care[i]) {
      // Any count but all to one side lets this child's go the other way.
      const bool to_b = *claim.child_care[i] == Side::A;
      // With 2 child cares, moving one to B allows A's counts 0 and 1, and moving one to A allows
      // 1 and 2. The range is not empty, as this person's own care makes the count at least 1.
      const auto from = least_by_care.begin() + (to_b ? 0 : 1);
      const auto to = least_by_care.end() - (to_b ? 1 : 0);
      other_care = *std::min_element(from, to);
    }
    split.other_care_total.push_back(other_care);
  }
  // The 2 are the sheets SettleCouple computed for the split as entered.
  split.computes = taxes[0].Computes() + taxes[1].Computes() + 2;
  return split;
}

}  // namespace wendrup
