// The best split of a working couple's family: couples worked by hand, the
// split against every other on random small families, and the couples the
// split refuses.
#include "engine/TaxYear.h"
#include "inputs/CoupleSplit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "inputs/InputFile.h"

namespace wendrup {
namespace {

SpouseInput Spouse(const std::string& text) {
  const InputFile file = ParseInputFile(text);
  EXPECT_FALSE(file.error) << (file.error ? DescribeError(*file.error) : "");
  return {file.values, file.household.value_or(Household{})};
}

constexpr Side A = Side::A, B = Side::B;

struct WorkedCouple {
  const char* name;
  std::string a, b;
  std::vector<Side> basic;
  std::vector<std::optional<Side>> child_care;
  int64_t a64, a67, b64, b67;
  int64_t as_entered;
  int64_t saving;
};

// The salaries' lines 22 and 23 (earned income deduction and amount):
//   60,000,000: 13,750,000 + 15,000,000 × 5% = 14,500,000; E 45,500,000
//   40,000,000: 12,250,000 + 10,000,000 × 10% = 13,250,000; E 26,750,000
//   90,000,000: 13,750,000 + 45,000,000 × 5% = 16,000,000; E 74,000,000
//   50,000,000: 13,750,000 + 5,000,000 × 5% = 14,000,000; E 36,000,000
//   24,000,000: 10,000,000 + 9,000,000 × 15% = 11,350,000; E 12,650,000
// Tax on a base b of 12,000,001..46,000,000: b × 17% − 1,080,000; every
// case's credit is then the 500,000 ceiling unless said; line 64 is the
// income tax plus 10 %.
const std::string kHusband60 =
    "Self=Male 1970-01-01\n"
    "TotalSalary=60,000,000\nNationalPension=1,944,000\n"
    "HealthInsurance=1,500,000\nEmploymentInsurance=270,000\n";
const std::string kWife40 =
    "Self=Female 1972-01-01\n"
    "TotalSalary=40,000,000\nNationalPension=1,800,000\n"
    "HealthInsurance=1,000,000\nEmploymentInsurance=180,000\n";
const std::string kFather = "Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000\n";

const WorkedCouple kCouples[] = {
    // The father (70 or more, medical uncapped) with H: H's personal
    // deductions 1,000,000 + 1,000,000 + 1,500,000; medical 2,500,000 −
    // 1,800,000 = 700,000; special 1,770,000 + 700,000; base 45,500,000 −
    // 3,500,000 − 1,944,000 − 2,470,000 = 37,586,000; tax 5,309,620; line 64
    // 4,809,620 + 480,962 = 5,290,582. W alone: 1,000,000 + 500,000 (부녀자);
    // base 26,750,000 − 1,500,000 − 1,800,000 − 1,180,000 = 22,270,000; tax
    // 2,705,900; line 64 2,205,900 + 220,590 = 2,426,490. Sum 7,717,072.
    // With W: medical 2,500,000 − 1,200,000 = 1,300,000; base 26,750,000 −
    // 4,000,000 − 1,800,000 − 2,480,000 = 18,470,000; tax 2,059,900; line 64
    // 1,715,890. H alone: base 45,500,000 − 1,000,000 − 1,944,000 − 1,770,000
    // = 40,786,000; tax 5,853,620; line 64 5,888,982. Sum 7,604,872.
    {"FatherToTheWife",
     kHusband60 + kFather,
     kWife40,
     {B},
     {std::nullopt},
     5'888'982,
     5'888'982,
     1'715'890,
     1'715'890,
     7'717'072,
     112'200},
    // Two children of 2004 and 2006 listed by W. With H: persons 1,000,000 ×
    // 3 + 자녀양육비 2 × 1,000,000 = 5,000,000, 다자녀 2 × 1,000,000 −
    // 1,500,000 = 500,000; base 36,000,000 − 5,500,000 − 1,800,000 − 1,425,000
    // = 27,275,000; tax 3,556,750; line 64 3,056,750 + 305,675 = 3,362,425;
    // withheld 4,000,000 + 400,000: line 67 −943,250 − 94,325 = −1,037,575.
    // W alone: 1,500,000; base 12,650,000 − 1,500,000 − 1,080,000 − 1,000,000
    // (standard; insurance only 708,000) = 9,070,000; tax 725,600; credit
    // (725,600 − 500,000) × 30% + 275,000 = 342,680; line 64 382,920 +
    // 38,292 = 421,212; line 67 (382,920 − 1,000,000) = −617,080 − 61,708 =
    // −678,788. Sum 3,783,637. As entered (both with W):
    // W 1,000,000 × 3 + 500,000 + 2,000,000, 다자녀 500,000; base 12,650,000 −
    // 6,000,000 − 1,080,000 − 1,000,000 = 4,570,000; tax 365,600; credit
    // 201,080; line 64 164,520 + 16,452 = 180,972. H alone: base 36,000,000 −
    // 1,000,000 − 1,800,000 − 1,425,000 = 31,775,000; tax 4,321,750; line 64
    // 4,203,925. Sum 4,384,897; saving 601,260.
    {"BothChildrenToTheHusband",
     "Self=Male 1975-01-01\nTotalSalary=50,000,000\nNationalPension=1,800,000\n"
     "HealthInsurance=1,200,000\nEmploymentInsurance=225,000\nWithheldIncomeTax=4,000,000\n",
     "Self=Female 1976-01-01\nPerson=Child Male 2004-03-01\nPerson=Child Female 2006-07-01\n"
     "TotalSalary=24,000,000\nNationalPension=1,080,000\nHealthInsurance=600,000\n"
     "EmploymentInsurance=108,000\nWithheldIncomeTax=1,000,000\n",
     {A, A},
     {A, A},
     3'362'425,
     -1'037'575,
     421'212,
     -678'788,
     4'384'897,
     601'260},
    // A child of 2005 with 3,000,000 of medical, listed by H (26 % bracket).
    // Best: W claims the child (medical 3,000,000 − 1,200,000 = 1,800,000
    // above W's floor; above H's 2,700,000 only 300,000) but H takes the
    // 자녀양육비 at 26 %. H: 1,000,000 + 1,000,000 (양육비); special
    // 2,500,000; base 74,000,000 − 2,000,000 − 1,944,000 − 2,500,000 =
    // 67,556,000; tax 67,556,000 × 26% − 5,220,000 = 12,344,560; line 64
    // 11,844,560 + 1,184,456 = 13,029,016; line 67 (11,844,560 − 9,000,000)
    // × 1.1 = 3,129,016. W: 1,000,000 + 500,000 + 1,000,000; special
    // 1,180,000 + 1,800,000; base 26,750,000 − 2,500,000 − 1,800,000 −
    // 2,980,000 = 19,470,000; tax 2,229,900; line 64 1,729,900 + 172,990 =
    // 1,902,890; line 67 (1,729,900 − 2,000,000) = −270,100 − 27,010 =
    // −297,110. Sum 14,931,906. As entered (all with H): H 3,000,000 of
    // persons, medical 300,000, base 66,256,000, tax 12,006,560, line 64
    // 12,657,216; W alone 2,426,490 (as above). Sum 15,083,706; saving 151,800.
    {"ChildCareApartFromTheChild",
     "Self=Male 1965-01-01\nPerson=Child Female 2005-05-05 Medical=3,000,000\n"
     "TotalSalary=90,000,000\nNationalPension=1,944,000\nHealthInsurance=2,000,000\n"
     "EmploymentInsurance=500,000\nWithheldIncomeTax=9,000,000\n",
     kWife40 + "WithheldIncomeTax=2,000,000\n",
     {B},
     {A},
     13'029'016,
     3'129'016,
     1'902'890,
     -297'110,
     15'083'706,
     151'800},
    // The first couple and a child of 1995 listed by W. Both spouses stay at
    // 17 % with the child or without, so the child saves 1,000,000 × 17% ×
    // 1.1 = 187,000 either way: a tie, and the child stays where listed.
    // Father with W: W base 18,470,000 − 1,000,000 = 17,470,000, tax
    // 1,889,900, line 64 1,528,890; H alone 5,888,982. Sum 7,417,872. As
    // entered: H 5,290,582; W base 21,270,000, tax 2,535,900, line 64
    // 2,239,490; sum 7,530,072.
    {"TieStaysWhereListed",
     kHusband60 + kFather,
     kWife40 + "Person=Child Male 1995-01-01\n",
     {B, B},
     {std::nullopt, std::nullopt},
     5'888'982,
     5'888'982,
     1'528'890,
     1'528'890,
     7'530'072,
     112'200},
};

void PrintTo(const WorkedCouple& couple, std::ostream* os) { *os << couple.name; }

class WorkedCouples : public ::testing::TestWithParam<WorkedCouple> {};

TEST_P(WorkedCouples, BestSplitAndBothSettlements) {
  const WorkedCouple& worked = GetParam();
  const Couple couple{Spouse(worked.a), Spouse(worked.b), &kTaxYear2008};
  const Result<CoupleSplit> split = BestCoupleSplit(couple);
  ASSERT_TRUE(split.Ok()) << split.Message();
  EXPECT_EQ(split.Value().best.basic, worked.basic);
  EXPECT_EQ(split.Value().best.child_care, worked.child_care);
  const CoupleSettlement settled = SettleCouple(couple, split.Value().best);
  EXPECT_EQ(settled.a.line64, worked.a64);
  EXPECT_EQ(settled.a.line67, worked.a67);
  EXPECT_EQ(settled.b.line64, worked.b64);
  EXPECT_EQ(settled.b.line67, worked.b67);
  EXPECT_EQ(split.Value().best_total, worked.a64 + worked.b64);
  EXPECT_EQ(split.Value().as_entered_total, worked.as_entered);
  EXPECT_EQ(split.Value().Saving(), worked.saving);
}

INSTANTIATE_TEST_SUITE_P(ByHand, WorkedCouples, ::testing::ValuesIn(kCouples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoupleSplit, ASpouseWithinTheIncomeLimitIsNamed) {
  // 7,000,000: 5,000,000 + 2,000,000 × 50% = 6,000,000 deducted, an income
  // of 1,000,000, within the limit; 7,000,002 gives 1,000,001.
  const auto within = [](int32_t salary) {
    Couple couple{Spouse(kHusband60), Spouse(kWife40), &kTaxYear2008};
    couple.b.values[*FindField("TotalSalary")] = salary;
    return SpousesWithinIncomeLimit(couple);
  };
  EXPECT_EQ(within(7'000'000), std::vector<Side>{B});
  EXPECT_EQ(within(7'000'002), std::vector<Side>{});
}

TEST(CoupleSplit, TheOtherChoiceOfEachPersonCostsItsSaving) {
  // The first couple: the father with H costs 7,717,072 (worked above).
  const Couple couple{Spouse(kHusband60 + kFather), Spouse(kWife40), &kTaxYear2008};
  const CoupleSplit split = BestCoupleSplit(couple).Value();
  EXPECT_EQ(split.other_basic_total, std::vector<int64_t>{7'717'072});
  EXPECT_EQ(split.as_entered, (CoupleClaim{{A}, {std::nullopt}}));
}

// Every split, each child's 자녀양육비 to either side, settled one by one.
struct Exhausted {
  int64_t least = INT64_MAX;
  int fewest_moved = INT32_MAX;                    // among the splits of the least sum
  std::vector<std::array<int64_t, 2>> least_with;  // person i claimed by A, B
};

Exhausted Exhaust(const Couple& couple) {
  const size_t n = couple.Persons().size();
  const CoupleClaim entered = AsEnteredClaim(couple);
  std::vector<size_t> cared;
  for (size_t i = 0; i < n; ++i)
    if (entered.child_care[i]) cared.push_back(i);
  Exhausted e;
  e.least_with.assign(n, {INT64_MAX, INT64_MAX});
  for (uint32_t mask = 0; mask < (1u << n); ++mask)
    for (uint32_t care = 0; care < (1u << cared.size()); ++care) {
      CoupleClaim claim = entered;
      for (size_t i = 0; i < n; ++i) claim.basic[i] = (mask >> i) & 1 ? B : A;
      for (size_t k = 0; k < cared.size(); ++k)
        claim.child_care[cared[k]] = (care >> k) & 1 ? B : A;
      const int64_t total = SettleCouple(couple, claim).Total();
      const int moved = claim.MovedPersons(couple);
      if (total < e.least || (total == e.least && moved < e.fewest_moved)) e.fewest_moved = moved;
      e.least = std::min(e.least, total);
      for (size_t i = 0; i < n; ++i) {
        int64_t& least = e.least_with[i][claim.basic[i] == A ? 0 : 1];
        least = std::min(least, total);
      }
    }
  return e;
}

Person RandomPerson(std::mt19937& random) {
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  Person p;
  p.relation =
      std::array{Relation::Parent, Relation::Child, Relation::Child, Relation::Sibling}[pick(4)];
  p.sex = pick(2) ? Sex::Male : Sex::Female;
  const int year = p.relation == Relation::Parent  ? 1925 + pick(40)
                   : p.relation == Relation::Child ? 1985 + pick(24)
                                                   : 1940 + pick(69);
  p.birth = {year, 1 + pick(12), 1 + pick(28)};
  p.disabled = pick(6) == 0;
  p.lives_apart = p.relation == Relation::Sibling && pick(3) == 0;
  if (pick(5) == 0) p.salary = 3'000'000 + pick(5) * 1'000'000;
  if (pick(6) == 0) p.other_income = pick(3) * 600'000;
  if (pick(2)) p.medical = pick(50) * 100'000;
  if (pick(3) == 0) p.education.school = pick(30) * 100'000;
  if (p.disabled && pick(2)) p.education.disabled = pick(30) * 100'000;
  return p;
}

SpouseInput RandomSpouse(std::mt19937& random, Sex sex) {
  SpouseInput s;
  s.household.self.sex = sex;
  s.household.self.birth = {1960 + static_cast<int>(random() % 20), 3, 3};
  if (random() % 2) s.household.self.medical = static_cast<int32_t>(random() % 30) * 100'000;
  const auto set = [&](std::string_view name, int64_t value) {
    s.values[*FindField(name)] = static_cast<int32_t>(value);
  };
  const int64_t salary = 8'000'000 + static_cast<int64_t>(random() % 100) * 1'000'000;
  set("TotalSalary", salary);
  set("NationalPension", std::min<int64_t>(salary * 45 / 1000, 1'944'000));
  set("HealthInsurance", salary * 25 / 1000);
  if (random() % 2) set("CardSpending", static_cast<int64_t>(random() % 300) * 100'000);
  return s;
}

TEST(CoupleSplit, NeverWorseThanAnyOtherSplit) {
  std::mt19937 random(20080101);
  int checked = 0, moved = 0, care_apart = 0;
  for (int round = 0; round < 300; ++round) {
    Couple couple{RandomSpouse(random, Sex::Male), RandomSpouse(random, Sex::Female),
                  &kTaxYear2008};
    const int persons = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < persons; ++i)
      (random() % 2 ? couple.a : couple.b).household.persons.push_back(RandomPerson(random));
    if (FindCoupleProblem(couple)) continue;  // the same person drawn twice
    SCOPED_TRACE("round " + std::to_string(round));
    const CoupleSplit split = BestCoupleSplit(couple).Value();
    const Exhausted e = Exhaust(couple);
    ++checked;
    moved += split.best.MovedPersons(couple) > 0;
    for (size_t i = 0; i < split.best.basic.size(); ++i)
      care_apart += split.best.child_care[i] && *split.best.child_care[i] != split.best.basic[i];
    EXPECT_EQ(split.best_total, e.least);
    EXPECT_EQ(SettleCouple(couple, split.best).Total(), e.least);
    EXPECT_EQ(split.best.MovedPersons(couple), e.fewest_moved);
    EXPECT_EQ(split.as_entered_total, SettleCouple(couple, AsEnteredClaim(couple)).Total());
    for (size_t i = 0; i < e.least_with.size(); ++i)
      EXPECT_EQ(split.other_basic_total[i], e.least_with[i][split.best.basic[i] == A ? 1 : 0]);
  }
  // The families drawn are ones where the split matters.
  EXPECT_GT(checked, 250);
  EXPECT_GT(moved, 50);
  EXPECT_GT(care_apart, 0);
}

TEST(CoupleSplit, RefusesWhatCannotBeSplit) {
  const std::string husband = "Self=Male 1970-01-01\nTotalSalary=30,000,000\n";
  const std::string wife = "Self=Female 1972-01-01\nTotalSalary=20,000,000\n";
  using Kind = CoupleProblem::Kind;
  const auto problem = [](const std::string& a, const std::string& b) {
    return FindCoupleProblem(Couple{Spouse(a), Spouse(b), &kTaxYear2008});
  };

  auto found = problem(husband + "Person=Spouse Female 1972-01-01\n", wife);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->kind, Kind::SpouseListed);
  EXPECT_EQ(found->persons, std::vector<size_t>{0});

  found = problem(husband + "Person=Child Male 2000-01-01\nPerson=Parent Female 1940-02-02\n",
                  wife + "Person=Parent Female 1940-02-02 Label=어머니\n");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->kind, Kind::ListedTwice);
  EXPECT_EQ(found->persons, (std::vector<size_t>{1, 2}));

  std::string many = husband;
  for (int i = 1; i <= 17; ++i)
    many += "Person=Child Male 2000-01-" + std::to_string(10 + i) + "\n";
  found = problem(many, wife);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->kind, Kind::TooManyPersons);
  EXPECT_NE(found->message.find("16명"), std::string::npos);
  EXPECT_FALSE(BestCoupleSplit(Couple{Spouse(many), Spouse(wife), &kTaxYear2008}).Ok());

  // W's own medical total typed as a field, while H's file lists a person
  // with medical expenses who may move to W.
  found = problem(husband + "Person=Child Male 2000-01-01 Medical=100,000\n",
                  wife + "MedicalTotal=500,000\n");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->kind, Kind::DecidedField);
  EXPECT_EQ(found->side, B);

  // Sixteen persons are worked.
  many = husband;
  for (int i = 1; i <= 16; ++i)
    many += "Person=Child Male 2000-01-" + std::to_string(10 + i) + "\n";
  EXPECT_FALSE(problem(many, wife));
  // The split of sixteen is worked, and never costs more than as entered.
  const Result<CoupleSplit> sixteen =
      BestCoupleSplit(Couple{Spouse(many), Spouse(wife), &kTaxYear2008});
  ASSERT_TRUE(sixteen.Ok());
  EXPECT_LE(sixteen.Value().best_total, sixteen.Value().as_entered_total);
}

}  // namespace
}  // namespace wendrup
