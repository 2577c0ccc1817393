// Stage 3: the other income deductions, lines 43 to 49.
#include <algorithm>

#include "engine/Stages.h"
#include "engine/TaxConstants.h"

namespace wendrup {
namespace {

// Line 44: pension savings share one ceiling with the retirement pension,
// which takes its share first.
int64_t PensionSavingsDeduction(const SettlementSheet& s) {
  int64_t savings = std::min<int64_t>(s[PensionSavings], tax::kPensionSavingsCeiling);
  if (savings + s[Line33RetirementPension] > tax::kPensionSavingsCeiling)
    savings = tax::kPensionSavingsCeiling - s[Line33RetirementPension];
  return savings;
}

// Line 46: a share of the spending above a share of the salary, at most that
// share of the salary and at most the ceiling.
int64_t CardDeduction(const SettlementSheet& s) {
  const int64_t spending = int64_t{s[CardSpending]} + s[CashReceipts] + s[TuitionGiro];
  const Fraction threshold = s[TotalSalary] * tax::kCardThresholdRate;
  const int64_t share = ((spending - threshold) * tax::kCardDeductionRate).Trunc();
  int64_t c = share < threshold ? share : threshold.Trunc();
  if (c >= tax::kCardDeductionCeiling) c = tax::kCardDeductionCeiling;
  if (c < 0) c = 0;
  return c;
}

// Line 45: at most half of the earned income.
int64_t InvestmentUnionDeduction(const SettlementSheet& s) {
  const Fraction limit = s[Line23EarnedIncome] * tax::kInvestmentUnionRate;
  return s[InvestmentUnion] <= limit ? s[InvestmentUnion] : limit.Trunc();
}

}  // namespace

void ComputeOtherIncomeDeductions(SettlementSheet& s) {
  s.Set(Line43PersonalPension, s[PersonalPensionSavings]);
  s.Set(Line44PensionSavings, PensionSavingsDeduction(s));
  s.Set(Line46Cards, CardDeduction(s));
  s.Set(Line45InvestmentUnion, InvestmentUnionDeduction(s));
  s.Set(Line47StockUnion, std::min<int64_t>(s[StockUnionContribution], tax::kStockUnionCeiling));
  s.Set(Line48LongTermStock,
        std::min<int64_t>(s[LongTermStockSavings], tax::kLongTermStockCeiling));

  const int64_t total = int64_t{s[Line48LongTermStock]} + s[Line46Cards] +
                        s[Line43PersonalPension] + s[Line44PensionSavings] + s[Line47StockUnion] +
                        s[Line45InvestmentUnion];
  s.Set(Line49OtherDeductionsTotal, std::max<int64_t>(total, 0));
}

}  // namespace wendrup
