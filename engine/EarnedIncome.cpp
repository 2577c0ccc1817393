// Stage 1: earned income and the personal deductions, lines 21 to 31.
#include "engine/Stages.h"
#include "engine/TaxConstants.h"

namespace wendrup {
namespace {

// Line 22: the deduction of the bracket the salary falls in.
int64_t EarnedIncomeDeduction(int64_t salary) {
  const tax::EarnedIncomeBracket* row = &tax::kEarnedIncomeBrackets.front();
  // Unrolled, every rate is a constant and its division a multiplication.
#pragma GCC unroll 8
  for (const auto& bracket : tax::kEarnedIncomeBrackets)
    if (salary >= bracket.lower) row = &bracket;
  return row->base + ApplyRate(salary - row->lower, row->rate);
}

// Line 31: nothing for one child; 500,000 for two and 1,000,000 per further child.
int64_t MultiChildDeduction(int64_t children) {
  if (children < tax::kMultiChildMinimumChildren) return 0;
  return children * tax::kMultiChildPerChild - tax::kMultiChildOffset;
}

}  // namespace

void ComputeEarnedIncomeAndPersonalDeductions(SettlementSheet& s) {
  const int64_t salary = s[TotalSalary];
  s.Set(Line21Salary, salary);
  s.Set(Line22EarnedIncomeDeduction, EarnedIncomeDeduction(salary));
  s.Set(Line23EarnedIncome, salary - s[Line22EarnedIncomeDeduction]);

  s.Set(Line24Self, tax::kSelfDeduction);
  s.Set(Line25Spouse, s[SpouseDeduction]);
  s.Set(Line26Dependents,
        int64_t{s[ParentsDeduction]} + s[ChildrenDeduction] + s[SiblingsDeduction]);
  s.Set(Line27Elderly, int64_t{s[Elderly65To69Deduction]} + s[Elderly70PlusDeduction]);
  s.Set(Line28Disabled, s[DisabledDeduction]);
  s.Set(Line29FemaleHouseholder, s[FemaleHouseholderDeduction]);
  s.Set(Line30ChildCare, s[ChildCareDeduction]);
  s.Set(Line30_1BirthAdoption, s[BirthAdoptionDeduction]);
  s.Set(Line31MultiChild, MultiChildDeduction(s[ChildrenCount]));

  s.Set(Line26Count, int64_t{s[ParentsCount]} + s[ChildrenCount] + s[SiblingsCount]);
  s.Set(Line27Count, int64_t{s[Elderly65To69Count]} + s[Elderly70PlusCount]);
  s.Set(Line28Count, s[DisabledCount]);
  s.Set(Line30Count, s[ChildCareCount]);
  s.Set(Line31Count, s[ChildrenCount]);
  s.Set(Line30_1Count, s[BirthAdoptionCount]);
}

}  // namespace wendrup
