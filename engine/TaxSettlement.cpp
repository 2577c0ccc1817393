// Stage 4: tax base, calculated tax, credits, local tax and the difference
// still to pay (positive) or to be refunded (zero or negative), lines 50 to 67.
#include <algorithm>

#include "engine/Stages.h"
#include "engine/TaxConstants.h"

namespace wendrup {
namespace {

// Line 51: the progressive rates over the tax base.
int64_t CalculatedTax(int64_t base) {
  // Unrolled, every rate is a constant and its division a multiplication.
#pragma GCC unroll 8
  for (const auto& bracket : tax::kTaxBrackets)
    if (base <= bracket.upper) return (base * bracket.rate - bracket.deduction).Trunc();
  return 0;  // unreachable: the last bracket has no upper bound
}

// Line 56: never more than the ceiling, and never more than the tax itself.
int64_t EarnedIncomeCredit(int64_t tax_amount) {
  const int64_t credit =
      tax_amount <= tax::kEarnedCreditThreshold
          ? ApplyRate(tax_amount, tax::kEarnedCreditLowRate)
          : ((tax_amount - tax::kEarnedCreditThreshold) * tax::kEarnedCreditHighRate +
             tax::kEarnedCreditAtThreshold)
                .Trunc();
  return std::min(credit, tax::kEarnedCreditCeiling);
}

int64_t LocalTax(int64_t income_tax) { return ApplyRate(income_tax, tax::kLocalTaxRate); }

// Line 63 and the credits cut back, from the last towards the first, so that
// they add up to no more than the tax. The earned-income credit is never cut.
void LimitCreditsToTax(SettlementSheet& s, int64_t tax_amount) {
  const int64_t total = int64_t{s[Line56EarnedIncomeCredit]} + s[Line57TaxUnionCredit] +
                        s[Line58HousingLoanCredit] + s[Line59PoliticalCredit] +
                        s[Line60ForeignTaxCredit];
  if (total <= tax_amount) {
    s.Set(Line63CreditsTotal, total);
    return;
  }
  s.Set(Line63CreditsTotal, tax_amount);
  constexpr Slot kCutOrder[] = {Line60ForeignTaxCredit, Line59PoliticalCredit,
                                Line58HousingLoanCredit, Line57TaxUnionCredit};
  for (Slot credit : kCutOrder) {
    int64_t room = tax_amount;
    for (int earlier = Line56EarnedIncomeCredit; earlier < credit; ++earlier)
      room -= s.Value(earlier);
    s.Set(credit, room);
    if (room >= 0 || credit == Line57TaxUnionCredit) return;
    s.Set(credit, 0);
  }
}

}  // namespace

void ComputeTaxAndSettlement(SettlementSheet& s) {
  s.Set(Line50TaxBase,
        std::max<int64_t>(int64_t{s[Line42IncomeAfterDeductions]} - s[Line49OtherDeductionsTotal],
                          0));
  s.Set(Line51CalculatedTax, CalculatedTax(s[Line50TaxBase]));
  const int64_t tax_amount = s[Line51CalculatedTax];

  s.Set(Line55Reductions, 0);
  s.Set(Line56EarnedIncomeCredit, EarnedIncomeCredit(tax_amount));
  s.Set(Line57TaxUnionCredit, s[TaxUnionCredit]);
  s.Set(Line58HousingLoanCredit, s[HousingLoanInterestCredit]);
  s.Set(Line59PoliticalCredit, ApplyRate(int64_t{s[PoliticalDonation]} - s[PoliticalDonationExcess],
                                         tax::kPoliticalCreditRate));
  s.Set(Line60ForeignTaxCredit, s[ForeignTaxCredit]);
  LimitCreditsToTax(s, tax_amount);

  s.Set(Line64IncomeTax, tax_amount - s[Line63CreditsTotal]);
  s.Set(Line64LocalTax, LocalTax(s[Line64IncomeTax]));
  s.Set(Line64Total, int64_t{s[Line64IncomeTax]} + s[Line64LocalTax]);

  s.Set(Line65IncomeTax, s[WithheldIncomeTax]);
  s.Set(Line65LocalTax, LocalTax(s[WithheldIncomeTax]));
  s.Set(Line65Total, int64_t{s[Line65IncomeTax]} + s[Line65LocalTax]);

  // The local tax of the difference is 10 % of the income-tax difference,
  // not the difference of the two local taxes above it.
  s.Set(Line67IncomeTax, int64_t{s[Line64IncomeTax]} - s[Line65IncomeTax]);
  s.Set(Line67LocalTax, LocalTax(s[Line67IncomeTax]));
  s.Set(Line67Total, int64_t{s[Line67IncomeTax]} + s[Line67LocalTax]);
}

}  // namespace wendrup
