// Stage 3: the other income deductions, lines 43 to 49.
#include <algorithm>
#include <iterator>

#include "engine/LineCaptions.h"
#include "engine/Stages.h"
#include "engine/TaxYear.h"
#include "engine/Working.h"

namespace wendrup {
namespace {

constexpr Term kCardKinds[] = {{CardSpending, "신용·직불·선불카드"},
                               {CashReceipts, "현금영수증"},
                               {TuitionGiro, "학원비 지로납부"}};

// Line 44: pension savings share one ceiling with the retirement pension,
// which takes its share first.
int64_t PensionSavingsDeduction(const TaxYear& year, const SettlementSheet& s, Explanations* why) {
  const int64_t ceiling = year.pension_savings_ceiling;
  const int64_t retirement = s[Line33RetirementPension];
  int64_t savings = std::min<int64_t>(s[PensionSavings], ceiling);
  const bool shared = savings + retirement > ceiling;
  if (shared) savings = ceiling - retirement;
  if (why) {
    const Slot line = Line44PensionSavings;
    // Saying an empty text drops what an earlier computation left; the parts that follow are
    // appended.
    why->Say(line, "");
    AddCapped(*why, line, "연금저축", s[PensionSavings], ceiling, PensionSavings);
    if (shared)
      why->Add(line, ", 퇴직연금 ", Won{retirement}, "과 합쳐 한도 ", Won{ceiling}, "을 넘으므로 ",
               Won{ceiling}, " − ", Won{retirement}, " = ", Won{savings});
    else
      why->Add(line, " = ", Won{savings});
  }
  return savings;
}

// Line 46: a share of the spending above a share of the salary, at most that
// share of the salary and at most the ceiling.
int64_t CardDeduction(const TaxYear& year, const SettlementSheet& s, Explanations* why) {
  const int64_t spending = Sum(s, kCardKinds);
  const Fraction threshold = s[TotalSalary] * year.card_threshold_rate;
  // Exact until the one cut below, and negative when the spending is under the threshold.
  const Fraction exact_share = (spending - threshold) * year.card_deduction_rate;
  const int64_t share = exact_share.Trunc();
  const bool above_threshold = !(share < threshold);
  // The threshold serves a second time, as a cap on the share. With a salary of 10,000,000 and
  // rates of 10% and 20% it is 1,000,000: spending of 3,500,000 gives 500,000, while 7,000,000
  // gives 1,200,000 and is held to 1,000,000.
  int64_t c = above_threshold ? threshold.Trunc() : share;
  // Taken before the ceiling and the floor at zero, so that the text can show the amount the
  // ceiling was applied to.
  const int64_t before_ceiling = c;
  if (c >= year.card_deduction_ceiling) c = year.card_deduction_ceiling;
  if (c < 0) c = 0;
  if (why) {
    const Slot line = Line46Cards;
    const auto spent = [&](const Term& kind) { return s[kind.slot] != 0; };
    const auto kinds = std::count_if(std::begin(kCardKinds), std::end(kCardKinds), spent);
    if (kinds == 0) {
      why->Say(line, "카드 등 사용액 없음: ", Won{c});
      return c;
    }
    // Spending that does not pass the threshold is said in words.
    if (!(threshold < spending)) {
      // The deduction is 0 on this path: spending at or below the threshold leaves no positive
      // share.
      why->Say(line, "사용액 ");
      if (kinds == 1) {
        const Term& kind = *std::find_if(std::begin(kCardKinds), std::end(kCardKinds), spent);
        why->Add(line, kind.name, " ", Won{spending}, "이");
      } else {
        ExplainSum(*why, line, s, kCardKinds, spending);
        why->Add(line, "이");
      }
      why->Add(line, " 총급여 ", Won{s[TotalSalary]}, "의 ", Percent{year.card_threshold_rate}, " ",
               Won{threshold}, spending == threshold ? "을 넘지 않아" : "에 못 미쳐",
               " 공제 없음: ", Won{c});
      return c;
    }
    // The spending first, summed only when there is more than one kind.
    if (kinds == 1) {
      const Term& kind = *std::find_if(std::begin(kCardKinds), std::end(kCardKinds), spent);
      why->Say(line, "(사용액 ", kind.name, " ", Won{spending});
    } else {
      why->Say(line, "사용액 ");
      ExplainSum(*why, line, s, kCardKinds, spending);
      why->Add(line, ", (", Won{spending});
    }
    // Both branches above leave a parenthesis open after the spending; it is closed here behind
    // the threshold, so the three pieces have to change together.
    why->Add(line, " − 총급여 ", Won{s[TotalSalary]}, "의 ", Percent{year.card_threshold_rate}, " ",
             Won{threshold}, ") × ", Percent{year.card_deduction_rate}, " = ", CutWon{exact_share});
    if (above_threshold)
      why->Add(line, ", 총급여의 ", Percent{year.card_threshold_rate},
               share == threshold ? " 이상이므로 " : "를 넘으므로 ", CutWon{threshold});
    if (before_ceiling < 0)
      why->Add(line, ", 0원 미만이므로 ", Won{c});
    else
      AddCeiling(*why, line, before_ceiling, year.card_deduction_ceiling, false);
  }
  return c;
}

// Line 45: at most half of the earned income.
int64_t InvestmentUnionDeduction(const TaxYear& year, const SettlementSheet& s, Explanations* why) {
  // The limit stays exact for the comparison and the text. An earned income of 1,000,001 at a rate
  // of one half gives 500,000.5: an input of 500,000 passes whole, one of 500,001 is reduced to
  // 500,000.
  const Fraction limit = s[Line23EarnedIncome] * year.investment_union_rate;
  const bool within = s[InvestmentUnion] <= limit;
  const int64_t deduction = within ? s[InvestmentUnion] : limit.Trunc();
  if (why) {
    const Slot line = Line45InvestmentUnion;
    why->Say(line, "");
    AddInput(*why, line, "투자조합 출자 공제액", InvestmentUnion, s[InvestmentUnion]);
    why->Add(line, ", 한도 근로소득금액 ", Won{s[Line23EarnedIncome]}, "의 ",
             Percent{year.investment_union_rate}, " ", Won{limit});
    if (within)
      why->Add(line, " 이내이므로 ", Won{deduction});
    else
      why->Add(line, "을 넘으므로 ", CutWon{limit});
  }
  return deduction;
}

// A line that is its input up to a ceiling.
void SetCapped(SettlementSheet& s, Explanations* why, Slot line, Slot input, std::string_view name,
               int64_t ceiling) {
  // Set comes before the text, which ends with the value read back from the line.
  s.Set(line, std::min<int64_t>(s[input], ceiling));
  if (!why) return;
  why->Say(line, "");
  AddCapped(*why, line, name, s[input], ceiling, input);
  why->Add(line, " = ", Won{s[line]});
}

void Rules(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  Copy(s, why, Line43PersonalPension, PersonalPensionSavings, "개인연금저축 공제액");
  s.Set(Line44PensionSavings, PensionSavingsDeduction(year, s, why));
  s.Set(Line46Cards, CardDeduction(year, s, why));
  s.Set(Line45InvestmentUnion, InvestmentUnionDeduction(year, s, why));
  SetCapped(s, why, Line47StockUnion, StockUnionContribution, "우리사주조합 출자금",
            year.stock_union_ceiling);
  SetCapped(s, why, Line48LongTermStock, LongTermStockSavings, "장기주식형저축 공제액",
            year.long_term_stock_ceiling);

  constexpr Slot kOtherLines[] = {Line43PersonalPension, Line44PensionSavings,
                                  Line45InvestmentUnion, Line46Cards,
                                  Line47StockUnion,      Line48LongTermStock};
  int64_t total = 0;
  for (const Slot line : kOtherLines) total += s[line];
  // The total itself keeps its sign, because the text shows the sum as it came out and then names
  // the floor at zero.
  s.Set(Line49OtherDeductionsTotal, std::max<int64_t>(total, 0));
  if (why) {
    // Each line by its caption on the panel.
    const Term terms[] = {{kOtherLines[0], LineCaption(kOtherLines[0])},
                          {kOtherLines[1], LineCaption(kOtherLines[1])},
                          {kOtherLines[2], LineCaption(kOtherLines[2])},
                          {kOtherLines[3], LineCaption(kOtherLines[3])},
                          {kOtherLines[4], LineCaption(kOtherLines[4])},
                          {kOtherLines[5], LineCaption(kOtherLines[5])}};
    why->Say(Line49OtherDeductionsTotal, "");
    ExplainSum(*why, Line49OtherDeductionsTotal, s, terms, total);
    if (total < 0) why->Add(Line49OtherDeductionsTotal, ", 0원 미만이므로 ", Won{0});
  }
}

}  // namespace

void ComputeOtherIncomeDeductions(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  RunStage<Rules>(year, s, why);
}

}  // namespace wendrup
