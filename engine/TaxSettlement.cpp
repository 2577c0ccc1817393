// Stage 4: tax base, calculated tax, credits, local tax and the difference
// still to pay (positive) or to be refunded (zero or negative), lines 50 to 67.
#include <algorithm>

#include "engine/LineCaptions.h"
#include "engine/Stages.h"
#include "engine/TaxYear.h"
#include "engine/Working.h"
#include "engine/YearText.h"

namespace wendrup {
namespace {

// Line 51: the progressive rates over the tax base.
int64_t CalculatedTax(const TaxYear& year, int64_t base, Explanations* why) {
  // Unrolled, every rate is a constant and its division a multiplication.
  const auto& brackets = year.tax_rate_rows;
#pragma GCC unroll 8
  for (size_t row = 0; row < brackets.size(); ++row) {
    const TaxRateRow& bracket = brackets[row];
    if (base > bracket.upper) continue;
    const Fraction exact = base * bracket.rate - bracket.deduction;
    const int64_t tax_amount = exact.Trunc();
    if (why) {
      // The bracket named as line 22 names its own.
      const Slot line = Line51CalculatedTax;
      why->Say(line, "과세표준 ", Won{base}, " (");
      if (row > 0) {
        AddTenThousands(*why, line, brackets[row - 1].upper);
        why->Add(line, " 초과");
      }
      if (row + 1 < brackets.size()) {
        if (row > 0) why->Add(line, " ");
        AddTenThousands(*why, line, bracket.upper);
        why->Add(line, " 이하");
      }
      why->Add(line, "): ", Won{base}, " × ", Percent{bracket.rate});
      if (bracket.deduction != 0) why->Add(line, " − ", Won{bracket.deduction});
      why->Add(line, " = ", CutWon{exact});
    }
    return tax_amount;
  }
  return 0;  // unreachable: the last bracket has no upper bound
}

// Line 56: never more than the ceiling, and never more than the tax itself.
int64_t EarnedIncomeCredit(const TaxYear& year, int64_t tax_amount, Explanations* why) {
  const Slot line = Line56EarnedIncomeCredit;
  const bool low = tax_amount <= year.earned_credit_threshold;
  const Fraction exact =
      low ? tax_amount * year.earned_credit_low_rate
          : (tax_amount - year.earned_credit_threshold) * year.earned_credit_high_rate +
                year.EarnedCreditAtThreshold();
  const int64_t credit = exact.Trunc();
  if (why) {
    if (low)
      why->Say(line, LineName(Line51CalculatedTax), " ", Won{tax_amount}, "이 ",
               Won{year.earned_credit_threshold}, " 이하: ", Won{tax_amount}, " × ",
               Percent{year.earned_credit_low_rate}, " = ", CutWon{exact});
    else
      why->Say(line, LineName(Line51CalculatedTax), " ", Won{tax_amount}, "이 ",
               Won{year.earned_credit_threshold}, " 초과: (", Won{tax_amount}, " − ",
               Won{year.earned_credit_threshold}, ") × ", Percent{year.earned_credit_high_rate},
               " + ", Won{year.EarnedCreditAtThreshold()}, " = ", CutWon{exact});
    AddCeiling(*why, line, credit, year.earned_credit_ceiling);
  }
  return std::min(credit, year.earned_credit_ceiling);
}

int64_t LocalTax(const TaxYear& year, int64_t income_tax) {
  return ApplyRate(income_tax, year.local_tax_rate);
}

// The income tax of lines 64, 65 and 67 is held within the largest amount
// whose total with its local tax (1,952,257,861 + 195,225,786 =
// 2,147,483,647) fits a slot, on either side: so each total is the sum of its
// two parts as shown, turned for a refund too. Saturating the total alone
// would not be.
constexpr int64_t kMaxIncomeTaxOfATotal = 1'952'257'861;

void SetIncomeTaxOfATotal(SettlementSheet& s, Explanations* why, Slot line, int64_t income_tax) {
  s.Set(line, std::clamp(income_tax, -kMaxIncomeTaxOfATotal, kMaxIncomeTaxOfATotal));
  if (why && s[line] != income_tax)
    why->Add(line, " (계가 32비트에 들도록 ", Won{kMaxIncomeTaxOfATotal}, "까지)");
}

constexpr Slot kCredits[] = {Line56EarnedIncomeCredit, Line57TaxUnionCredit,
                             Line58HousingLoanCredit, Line59PoliticalCredit,
                             Line60ForeignTaxCredit};

// Line 63 and the credits cut back, from the last towards the first, so that
// they add up to no more than the tax. The earned-income credit is never cut.
void LimitCreditsToTax(SettlementSheet& s, int64_t tax_amount, Explanations* why) {
  int64_t total = 0;
  for (Slot credit : kCredits) total += s[credit];
  if (why) {
    why->Say(Line63CreditsTotal, "");
    bool first = true;
    for (Slot credit : kCredits) {
      if (s[credit] == 0) continue;
      why->Add(Line63CreditsTotal, first ? "" : " + ", LineCaption(credit), " ", Won{s[credit]});
      first = false;
    }
    why->Add(Line63CreditsTotal, first ? "세액공제 없음: " : " = ", Won{total});
  }
  if (total <= tax_amount) {
    s.Set(Line63CreditsTotal, total);
    if (why && total != 0)
      why->Add(Line63CreditsTotal, ", ", LineName(Line51CalculatedTax), " ", Won{tax_amount},
               " 이내이므로 ", Won{total});
    return;
  }
  s.Set(Line63CreditsTotal, tax_amount);
  if (why)
    why->Add(Line63CreditsTotal, ", ", LineName(Line51CalculatedTax), " ", Won{tax_amount},
             "을 넘으므로 뒤의 공제부터 줄임:");
  constexpr Slot kCutOrder[] = {Line60ForeignTaxCredit, Line59PoliticalCredit,
                                Line58HousingLoanCredit, Line57TaxUnionCredit};
  for (Slot credit : kCutOrder) {
    const int64_t before = s[credit];
    int64_t room = tax_amount;
    for (int earlier = Line56EarnedIncomeCredit; earlier < credit; ++earlier)
      room -= s.Value(earlier);
    const bool last = room >= 0 || credit == Line57TaxUnionCredit;
    s.Set(credit, last ? room : 0);
    // A credit of nothing is not cut and not listed among the cuts.
    if (why && before != 0) {
      // The credit's own text says how it was cut; line 63 lists the cuts.
      why->Add(credit, ", 세액공제 합계가 ", LineName(Line51CalculatedTax), " ", Won{tax_amount},
               "을 넘어 ");
      if (last) {
        why->Add(credit, LineName(Line51CalculatedTax), " ", Won{tax_amount});
        for (int earlier = Line56EarnedIncomeCredit; earlier < credit; ++earlier)
          if (s.Value(earlier) != 0)
            why->Add(credit, " − ", LineCaption(static_cast<Slot>(earlier)), " ",
                     Won{s.Value(earlier)});
        why->Add(credit, " = ", Won{s[credit]}, "으로 줄임");
      } else {
        why->Add(credit, "앞의 공제만으로 ", LineName(Line51CalculatedTax), "을 채우므로 ",
                 Won{s[credit]});
      }
      why->Add(Line63CreditsTotal, " ", LineCaption(credit), " ", Won{before}, " → ",
               Won{s[credit]}, ";");
    }
    if (last) break;
  }
  if (why)
    why->Add(Line63CreditsTotal, " ", LineName(Line63CreditsTotal), " ",
             Won{s[Line63CreditsTotal]});
}

// Line 67. A refund is said as a refund, in the positive amounts the table
// shows: the one minus sign is the subtraction that gives it.
void ExplainDifference(const TaxYear& year, const SettlementSheet& s, int64_t tax_difference,
                       Explanations& why) {
  const bool refund = IsRefund(s);
  const int64_t sign = refund ? -1 : 1;
  const std::string_view kind = refund ? "환급 " : "";
  const int64_t income_tax = sign * s[Line67IncomeTax];
  why.Say(Line67IncomeTax, LineName(Line64IncomeTax), " ", Won{s[Line64IncomeTax]}, " − ",
          LineName(Line65IncomeTax), " ", Won{s[Line65IncomeTax]}, " = ", kind,
          Won{sign * tax_difference});
  if (s[Line67IncomeTax] != tax_difference)
    why.Add(Line67IncomeTax, " (계가 32비트에 들도록 ", Won{kMaxIncomeTaxOfATotal}, "까지) ", kind,
            Won{income_tax});
  why.Say(Line67LocalTax, "주민세는 소득세 차액의 ", Percent{year.local_tax_rate},
          "(64·65의 주민세 차이가 아님): ", kind, Won{income_tax}, " × ",
          Percent{year.local_tax_rate}, " = ", kind, CutWon{income_tax * year.local_tax_rate});
  why.Say(Line67Total, "소득세 ", kind, Won{income_tax}, " + 주민세 ", kind,
          Won{sign * s[Line67LocalTax]}, " = ", kind, Won{sign * s[Line67Total]});
  if (!refund) why.Add(Line67Total, ", 더 낼 금액(납부)");
}

void Rules(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  const int64_t difference =
      int64_t{s[Line42IncomeAfterDeductions]} - s[Line49OtherDeductionsTotal];
  s.Set(Line50TaxBase, std::max<int64_t>(difference, 0));
  if (why) {
    why->Say(Line50TaxBase, LineCaption(Line42IncomeAfterDeductions), " ",
             Won{s[Line42IncomeAfterDeductions]}, " − ", LineCaption(Line49OtherDeductionsTotal),
             " ", Won{s[Line49OtherDeductionsTotal]}, " = ", Won{difference});
    if (difference < 0) why->Add(Line50TaxBase, ", 0원 미만이므로 ", Won{s[Line50TaxBase]});
  }
  s.Set(Line51CalculatedTax, CalculatedTax(year, s[Line50TaxBase], why));
  const int64_t tax_amount = s[Line51CalculatedTax];

  s.Set(Line55Reductions, 0);
  if (why) why->Say(Line55Reductions, "감면세액은 계산하지 않으므로 ", Won{0});
  s.Set(Line56EarnedIncomeCredit, EarnedIncomeCredit(year, tax_amount, why));
  Copy(s, why, Line57TaxUnionCredit, TaxUnionCredit, "납세조합공제");
  Copy(s, why, Line58HousingLoanCredit, HousingLoanInterestCredit, "주택차입금 이자 세액공제");
  const int64_t credited_donation = int64_t{s[PoliticalDonation]} - s[PoliticalDonationExcess];
  s.Set(Line59PoliticalCredit, ApplyRate(credited_donation, year.political_credit_rate));
  if (why)
    why->Say(Line59PoliticalCredit, "(정치자금기부금 ", Won{s[PoliticalDonation]}, " − ",
             TenThousandsText(year.fill_political_credited_part), " 초과분 ",
             Won{s[PoliticalDonationExcess]}, ") × ", Percent{year.political_credit_rate}, " = ",
             CutWon{credited_donation * year.political_credit_rate});
  Copy(s, why, Line60ForeignTaxCredit, ForeignTaxCredit, "외국납부세액공제");
  LimitCreditsToTax(s, tax_amount, why);

  const int64_t decided = tax_amount - s[Line63CreditsTotal];
  if (why)
    why->Say(Line64IncomeTax, LineName(Line51CalculatedTax), " ", Won{tax_amount}, " − ",
             LineName(Line63CreditsTotal), " ", Won{s[Line63CreditsTotal]}, " = ", Won{decided});
  SetIncomeTaxOfATotal(s, why, Line64IncomeTax, decided);
  s.Set(Line64LocalTax, LocalTax(year, s[Line64IncomeTax]));
  s.Set(Line64Total, int64_t{s[Line64IncomeTax]} + s[Line64LocalTax]);
  if (why) {
    why->Say(Line64LocalTax, LineName(Line64IncomeTax), " 소득세 ", Won{s[Line64IncomeTax]}, " × ",
             Percent{year.local_tax_rate}, " = ", CutWon{s[Line64IncomeTax] * year.local_tax_rate});
    why->Say(Line64Total, "소득세 ", Won{s[Line64IncomeTax]}, " + 주민세 ", Won{s[Line64LocalTax]},
             " = ", Won{s[Line64Total]});
  }

  if (why)
    ExplainCopy(*why, Line65IncomeTax, "기납부세액", WithheldIncomeTax, s[WithheldIncomeTax],
                false);
  SetIncomeTaxOfATotal(s, why, Line65IncomeTax, s[WithheldIncomeTax]);
  s.Set(Line65LocalTax, LocalTax(year, s[Line65IncomeTax]));
  s.Set(Line65Total, int64_t{s[Line65IncomeTax]} + s[Line65LocalTax]);
  if (why) {
    why->Say(Line65LocalTax, "소득세와 함께 낸 것으로 보는 주민세: ", Won{s[Line65IncomeTax]},
             " × ", Percent{year.local_tax_rate}, " = ",
             CutWon{s[Line65IncomeTax] * year.local_tax_rate});
    why->Say(Line65Total, "소득세 ", Won{s[Line65IncomeTax]}, " + 주민세 ", Won{s[Line65LocalTax]},
             " = ", Won{s[Line65Total]});
  }

  // The local tax of the difference is 10 % of the income-tax difference,
  // not the difference of the two local taxes above it.
  const int64_t tax_difference = int64_t{s[Line64IncomeTax]} - s[Line65IncomeTax];
  SetIncomeTaxOfATotal(s, nullptr, Line67IncomeTax, tax_difference);
  s.Set(Line67LocalTax, LocalTax(year, s[Line67IncomeTax]));
  s.Set(Line67Total, int64_t{s[Line67IncomeTax]} + s[Line67LocalTax]);
  if (why) ExplainDifference(year, s, tax_difference, *why);
}
}  // namespace

void ComputeTaxAndSettlement(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  RunStage<Rules>(year, s, why);
}

}  // namespace wendrup
