// Stage 1: earned income and the personal deductions, lines 21 to 31.
#include "engine/EarnedIncome.h"
#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"
#include "engine/Stages.h"
#include "engine/TaxYear.h"
#include "engine/Working.h"

namespace wendrup {
namespace {

// Computes the earned-income part of a settlement sheet: the salary, its bracket deduction, the
// remainder, and then the personal deductions with their head counts. Rules fills the slots from
// top to bottom, and later lines read back slots set earlier, so the order matters. Each helper
// returns its figure and, when given a non-null Explanations, also writes the Korean working for
// that line. The two functions at the end reuse the bracket rule without a sheet.
constexpr Term kDependents[] = {
    {ParentsDeduction, "직계존속"}, {ChildrenDeduction, "자녀"}, {SiblingsDeduction, "형제자매"}};
constexpr Term kDependentsCount[] = {
    {ParentsCount, "직계존속"}, {ChildrenCount, "자녀"}, {SiblingsCount, "형제자매"}};

// Line 22: the deduction of the bracket the salary falls in.
int64_t DeductionOfBracket(const TaxYear& year, int64_t salary, Explanations* why) {
  const auto& brackets = year.earned_income_brackets;
  // The last bracket whose lower bound the salary reaches wins, so the brackets must be in
  // ascending order. With lower bounds 0, 500 and 1500, a salary of 500 gives row 1 and 499 gives
  // row 0. A salary below every bound stays in row 0.
  size_t row = 0;
  // Unrolled, every rate is a constant and its division a multiplication.
#pragma GCC unroll 8
  for (size_t i = 0; i < brackets.size(); ++i)
    if (salary >= brackets[i].lower) row = i;
  const EarnedIncomeBracket& b = brackets[row];
  // Only the part above the bracket's lower bound takes its rate; base stands for everything
  // below. With base 400, lower 500 and a rate of 1/2, a salary of 700 gives 400 + 100 = 500.
  const int64_t deduction = b.base + ApplyRate(salary - b.lower, b.rate);
  if (why) {
    const Slot line = Line22EarnedIncomeDeduction;
    why->Say(line, "총급여 ", Won{salary}, " (");
    // The first bracket is written without a lower bound and the last without an upper one; those
    // between show both.
    if (row > 0) {
      AddTenThousands(*why, line, b.lower);
      why->Add(line, " 이상");
    }
    if (row + 1 < brackets.size()) {
      if (row > 0) why->Add(line, " ");
      AddTenThousands(*why, line, brackets[row + 1].lower);
      why->Add(line, " 미만");
    }
    why->Add(line, "): ");
    // This wording says the whole salary is deducted, which fits only a first bracket with lower
    // 0, base 0 and rate 1.
    if (row == 0)
      why->Add(line, "총급여 전액 ", Won{deduction});
    else
      why->Add(line, Won{b.base}, " + (", Won{salary}, " − ", Won{b.lower}, ") × ", Percent{b.rate},
               " = ", CutWon{b.base + (salary - b.lower) * b.rate});
  }
  return deduction;
}

// Line 31: nothing below the year's least number of children, else the
// per-child amount for each less the year's offset.
int64_t MultiChildDeduction(const TaxYear& year, int64_t children, Explanations* why) {
  const Slot line = Line31MultiChild;
  if (why) {
    why->Say(line, "");
    AddInput(*why, line, "자녀", ChildrenCount, children, true);
    why->Add(line, ": ");
  }
  if (children < year.multi_child_minimum_children) {
    if (why)
      why->Add(line, Persons{year.multi_child_minimum_children}, " 이상부터 공제하므로 ", Won{0});
    return 0;
  }
  // With 50 per child and an offset of 50, three children give 3 × 50 − 50 = 100. Nothing here
  // stops a negative result, so the year's minimum count must be high enough to cover the offset.
  const int64_t deduction = children * year.multi_child_per_child - year.multi_child_offset;
  if (why)
    why->Add(line, Persons{children}, " × ", Won{year.multi_child_per_child}, " − ",
             Won{year.multi_child_offset}, " = ", Won{deduction});
  return deduction;
}

void Rules(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  const int64_t salary = s[TotalSalary];
  Copy(s, why, Line21Salary, TotalSalary, "총급여");
  s.Set(Line22EarnedIncomeDeduction, DeductionOfBracket(year, salary, why));
  s.Set(Line23EarnedIncome, salary - s[Line22EarnedIncomeDeduction]);
  if (why)
    why->Say(Line23EarnedIncome, LineName(Line21Salary), " ", Won{salary}, " − ",
             LineName(Line22EarnedIncomeDeduction), " ", Won{s[Line22EarnedIncomeDeduction]}, " = ",
             Won{s[Line23EarnedIncome]});

  s.Set(Line24Self, year.basic_per_head);
  if (why) why->Say(Line24Self, "본인공제는 누구나 ", Won{s[Line24Self]});
  Copy(s, why, Line25Spouse, SpouseDeduction, "배우자공제");
  SetSum(s, why, Line26Dependents, kDependents);
  // The elderly's names state the year's ages; formed only when explained.
  NameText younger, older;
  if (why) {
    // The upper age belongs to the older group, hence the minus one: ages 65 and 70 give "만65-69세"
    // here and "만70세 이상" below.
    younger << "만" << int64_t{year.elderly_lower_age} << "-" << int64_t{year.elderly_upper_age - 1}
            << "세";
    older << "만" << int64_t{year.elderly_upper_age} << "세 이상";
  }
  // Without explanations both names are empty, and only the slots matter to the sums.
  const Term elderly[] = {{Elderly65To69Deduction, younger.View()},
                          {Elderly70PlusDeduction, older.View()}};
  const Term elderly_count[] = {{Elderly65To69Count, younger.View()},
                                {Elderly70PlusCount, older.View()}};
  SetSum(s, why, Line27Elderly, elderly);
  Copy(s, why, Line28Disabled, DisabledDeduction, "장애인");
  Copy(s, why, Line29FemaleHouseholder, FemaleHouseholderDeduction, "부녀자공제");
  // The names state the year's age; formed only when explained.
  const auto name = [&](std::string_view rest) {
    // The text is returned by value; at each call the temporary lives until the full Copy
    // expression ends, so its View stays valid there.
    NameText text;
    if (why) text << int64_t{year.child_care_max_age} << rest;
    return text;
  };
  Copy(s, why, Line30ChildCare, ChildCareDeduction, name("세 이하 자녀").View());
  Copy(s, why, Line30_1BirthAdoption, BirthAdoptionDeduction, "출산·입양자");
  s.Set(Line31MultiChild, MultiChildDeduction(year, s[ChildrenCount], why));

  SetSum(s, why, Line26Count, kDependentsCount, true);
  SetSum(s, why, Line27Count, elderly_count, true);
  Copy(s, why, Line28Count, DisabledCount, "장애인 인원", true);
  Copy(s, why, Line30Count, ChildCareCount, name("세 이하 자녀 인원").View(), true);
  Copy(s, why, Line31Count, ChildrenCount, "자녀 인원", true);
  Copy(s, why, Line30_1Count, BirthAdoptionCount, "출산·입양자 인원", true);
}

}  // namespace

void ComputeEarnedIncomeAndPersonalDeductions(const TaxYear& year, SettlementSheet& s,
                                              Explanations* why) {
  RunStage<Rules>(year, s, why);
}

int64_t EarnedIncomeDeduction(const TaxYear& year, int64_t salary) {
  return DeductionOfBracket(year, salary, nullptr);
}

int64_t EarnedIncomeAmount(const TaxYear& year, int64_t salary) {
  return salary - EarnedIncomeDeduction(year, salary);
}

}  // namespace wendrup
