// Explanations of the computed lines: the working of each branch with the
// person's own figures, and on random inputs, every explanation ends on the
// figure its line shows.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Explanations.h"
#include "engine/Stages.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

// Types amounts into a settlement sheet, computes it with an Explanations object attached, and
// checks the Korean working kept for the computed lines. The table tests pass lists of cases to
// ExpectTexts, which starts each case from a new sheet and compares the whole text of one line.
// The property tests instead read the last figure back out of a text with LastFigure: on random
// inputs it must equal the figure shown, at the 32-bit limits it need only exist. The last test
// computes two sheets with equal inputs, one explained and one not, and wants the same values in
// both.
struct Case {
  const char* name;
  // Typed in this order; a slot not listed is never typed, so an empty list explains a sheet
  // without inputs.
  std::vector<std::pair<Slot, int32_t>> inputs;
  // Only this line's text is compared, so a case says nothing about the other lines the same
  // inputs produce.
  Slot line;
  // Compared whole, so spacing and signs count: a subtraction is written with "−" and a space, a
  // negative figure with a plain "-" right before its digits. LastFigure relies on that
  // difference.
  std::string text;
};

// The sheet and the explanations are made inside the loop, so no amount carries over from one case
// to the next, and a wrong text is reported without stopping the remaining cases.
void ExpectTexts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSheet sheet;
    for (const auto& [slot, value] : c.inputs) sheet.Type(slot, std::to_string(value));
    Explanations why;
    // Goes to the inner sheet because the explanations are passed by pointer to this call; the
    // texts can be read only after it.
    sheet.Sheet().Compute(&why);
    EXPECT_EQ(why[c.line], c.text);
  }
}

// One salary for each bracket. The fixed amounts make the brackets meet: 5,000,000 + 10,000,000 ×
// 50 % = 10,000,000 at a salary of 15,000,000, 10,000,000 + 15,000,000 × 15 % = 12,250,000 at
// 30,000,000, and 12,250,000 + 15,000,000 × 10 % = 13,750,000 at 45,000,000. A change to a rate or
// a bound has to keep those joins.
TEST(Explanations, EarnedIncomeBrackets) {
  ExpectTexts({
      {"below 5,000,000: all of it",
       {{TotalSalary, 4'999'999}},
       Line22EarnedIncomeDeduction,
       "총급여 4,999,999원 (500만원 미만): 총급여 전액 4,999,999원"},
      // 5,000,000 + 1,000,000 x 50 / 100
      {"50 %",
       {{TotalSalary, 6'000'000}},
       Line22EarnedIncomeDeduction,
       "총급여 6,000,000원 (500만원 이상 1,500만원 미만): 5,000,000원 + (6,000,000원 − "
       "5,000,000원) × 50% = 5,500,000원"},
      // 10,000,000 + 5,000,000 x 15 / 100
      {"15 %",
       {{TotalSalary, 20'000'000}},
       Line22EarnedIncomeDeduction,
       "총급여 20,000,000원 (1,500만원 이상 3,000만원 미만): 10,000,000원 + (20,000,000원 − "
       "15,000,000원) × 15% = 10,750,000원"},
      // 12,250,000 + 10,000,000 x 10 / 100
      {"10 %",
       {{TotalSalary, 40'000'000}},
       Line22EarnedIncomeDeduction,
       "총급여 40,000,000원 (3,000만원 이상 4,500만원 미만): 12,250,000원 + (40,000,000원 − "
       "30,000,000원) × 10% = 13,250,000원"},
      // 13,750,000 + 55,000,000 x 5 / 100
      {"5 %",
       {{TotalSalary, 100'000'000}},
       Line22EarnedIncomeDeduction,
       "총급여 100,000,000원 (4,500만원 이상): 13,750,000원 + (100,000,000원 − 45,000,000원) × "
       "5% = 16,500,000원"},
      {"line 23",
       {{TotalSalary, 30'000'000}},
       Line23EarnedIncome,
       "총급여 30,000,000원 − 근로소득공제 12,250,000원 = 17,750,000원"},
  });
}

TEST(Explanations, PersonalDeductions) {
  ExpectTexts({
      {"self", {}, Line24Self, "본인공제는 누구나 1,000,000원"},
      {"spouse copied",
       {{SpouseDeduction, 1'000'000}},
       Line25Spouse,
       "입력한 배우자공제 그대로 1,000,000원"},
      {"dependants summed, zero kinds left out",
       {{ParentsDeduction, 1'000'000}, {SiblingsDeduction, 2'000'000}},
       Line26Dependents,
       "직계존속 1,000,000원 + 형제자매 2,000,000원 = 3,000,000원"},
      {"nothing to sum", {}, Line27Elderly, "해당 금액 없음: 0원"},
      {"head counts",
       {{ParentsCount, 2}, {ChildrenCount, 1}},
       Line26Count,
       "직계존속 2명 + 자녀 1명 = 3명"},
      {"one child",
       {{ChildrenCount, 1}},
       Line31MultiChild,
       "자녀 1명: 2명 이상부터 공제하므로 0원"},
      // 3 x 1,000,000 - 1,500,000
      {"three children",
       {{ChildrenCount, 3}},
       Line31MultiChild,
       "자녀 3명: 3명 × 1,000,000원 − 1,500,000원 = 1,500,000원"},
  });
}

// A ceiling cuts its own term before the sum is made, not the sum: 2,000,000 of national pension
// counts as 1,944,000 and the other 100 is added in full. In these texts the ceiling is mentioned
// only beside an amount it cuts. For the insurance line that makes 100 + 200 + 1,000,000 + 999,999
// = 2,000,299.
TEST(Explanations, PensionAndInsuranceCeilings) {
  ExpectTexts({
      {"national pension capped",
       {{NationalPension, 2'000'000}, {PublicPension, 100}},
       Line32Pension,
       "국민연금 2,000,000원 중 한도 1,944,000원 + 공무원·군인·사학연금 100원 = 1,944,100원"},
      {"retirement within",
       {{RetirementPension, 1'000'000}},
       Line33RetirementPension,
       "퇴직연금 1,000,000원 = 1,000,000원"},
      {"insurance",
       {{HealthInsurance, 100},
        {EmploymentInsurance, 200},
        {ProtectionInsurance, 1'500'000},
        {DisabledProtectionInsurance, 999'999}},
       Line34Insurance,
       "건강보험 100원 + 고용보험 200원 + 일반보장성보험 1,500,000원 중 한도 1,000,000원 + "
       "장애인보장성보험 999,999원 = 2,000,299원"},
  });
}

// At a salary of 30,000,000 the medical floor is 900,000.
TEST(Explanations, MedicalEachCeiling) {
  // The cases below share their wording up to the subtraction, so they spell out only the total
  // and what follows the equals sign. The shared piece holds the salary and its 3 %, so a case
  // with another salary could not use it.
  const std::string floor = "의료비 총액 ";
  const std::string of_salary = " − 총급여 30,000,000원의 3% 900,000원 = ";
  // With x the total less the floor, the line is 0 for a negative x, x itself up to 5,000,000, and
  // above that 5,000,000 plus the smaller of x − 5,000,000 and the uncapped expenses. The last
  // three cases take that smaller part as nothing, as all the uncapped amount, and as the excess,
  // each with different wording.
  ExpectTexts({
      {"below the floor",
       {{TotalSalary, 30'000'000}, {MedicalTotal, 800'000}},
       Line35Medical,
       floor + "800,000원" + of_salary + "-100,000원, 0원 미만이므로 0원"},
      {"within the ceiling",
       {{TotalSalary, 30'000'000}, {MedicalTotal, 2'000'000}},
       Line35Medical,
       floor + "2,000,000원" + of_salary + "1,100,000원, 한도 5,000,000원 이내이므로 1,100,000원"},
      {"ceiling, nothing uncapped",
       {{TotalSalary, 30'000'000}, {MedicalTotal, 7'000'000}},
       Line35Medical,
       floor + "7,000,000원" + of_salary + "6,100,000원, 한도 5,000,000원을 넘으므로 5,000,000원"},
      // 8,100,000 - 5,000,000 = 3,100,000 covers all 3,000,000 uncapped.
      {"ceiling plus all uncapped",
       {{TotalSalary, 30'000'000}, {MedicalTotal, 9'000'000}, {MedicalUncapped, 3'000'000}},
       Line35Medical,
       floor + "9,000,000원" + of_salary +
           "8,100,000원, 한도 5,000,000원 + 본인·장애인·경로우대자 의료비 3,000,000원 = "
           "8,000,000원"},
      // 6,100,000 - 5,000,000 = 1,100,000 is within the 2,000,000 uncapped.
      {"beyond the ceiling within uncapped",
       {{TotalSalary, 30'000'000}, {MedicalTotal, 7'000'000}, {MedicalUncapped, 2'000'000}},
       Line35Medical,
       floor + "7,000,000원" + of_salary +
           "6,100,000원, 한도 5,000,000원을 넘는 부분이 본인·장애인·경로우대자 의료비 "
           "2,000,000원 이내이므로 6,100,000원"},
  });
}

// Each ceiling is applied to the running total before the next item is added: 4,000,000 is cut to
// 3,000,000, 7,000,000 to 6,000,000, and 11,000,000 to 10,000,000. Cutting the plain sum of
// 13,000,000 once would also end on 10,000,000, so it is the steps in the text, not the result,
// that pin the order. A step without an amount is skipped, as the first case shows.
TEST(Explanations, HousingEachCeiling) {
  ExpectTexts({
      {"below every ceiling",
       {{HousingSavings, 1'000'000}, {MortgageInterestFrom2004, 2'000'000}},
       Line37Housing,
       "장기주택 1,000,000원 = 1,000,000원; 여기에 2004년 이후 차입분 이자상환액 2,000,000원을 "
       "더해 3,000,000원"},
      {"all three ceilings",
       {{HousingSavings, 2'000'000},
        {HousingSubscription, 2'000'000},
        {MortgageInterestTo2003, 4'000'000},
        {MortgageInterestFrom2004, 5'000'000}},
       Line37Housing,
       "장기주택 2,000,000원 + 청약저축 2,000,000원 = 4,000,000원, 한도 3,000,000원을 넘으므로 "
       "3,000,000원; 여기에 2003년 이전 차입분 이자상환액 4,000,000원을 더해 7,000,000원, 한도 "
       "6,000,000원을 넘으므로 6,000,000원; 여기에 2004년 이후 차입분 이자상환액 5,000,000원을 "
       "더해 11,000,000원, 한도 10,000,000원을 넘으므로 10,000,000원"},
  });
}

// At a salary of 30,000,000, E = 17,750,000.
TEST(Explanations, DonationsEachLimit) {
  // The order of the kinds matters, since what one kind is granted lowers the income the later
  // limits are taken from. A kind that was typed stays in the text even when its limit is 0, while
  // kinds without an amount are left out. A limit may show half a won; only the amount granted is
  // cut to whole won.
  ExpectTexts({
      {"none", {{TotalSalary, 30'000'000}}, Line38Donations, "기부금 없음: 0원"},
      // The whole chain: A 1,000,000 of 17,750,000; B 200,000 of 16,750,000; C1 500,000
      // of 16,550,000; C2 half of 16,050,000 = 8,025,000; D 30 % of 8,025,000 =
      // 2,407,500; r = 5,617,500: E1 15 % = 842,625; E2 min(561,750, 842,625 - 842,625).
      {"every kind",
       {{TotalSalary, 30'000'000},
        {StatutoryDonation, 1'000'000},
        {PoliticalDonationExcess, 200'000},
        {SpecialDonation100, 500'000},
        {SpecialDonation50, 9'000'000},
        {StockUnionDonation, 3'000'000},
        {DesignatedDonation, 1'000'000},
        {ReligiousDonation, 2'000'000}},
       Line38Donations,
       "법정기부금 1,000,000원, 한도 17,750,000원 → 1,000,000원; 정치자금 10만원 초과분 "
       "200,000원, 한도 16,750,000원 → 200,000원; 특례기부금(100%) 500,000원, 한도 "
       "16,550,000원 → 500,000원; 특례기부금(50%) 9,000,000원, 한도 8,025,000원 → "
       "8,025,000원; 우리사주조합 기부금(30%) 3,000,000원, 한도 2,407,500원 → 2,407,500원; "
       "지정기부금(15%) 1,000,000원, 한도 842,625원 → 842,625원; 종교단체 기부금(10%, "
       "지정기부금과 합쳐 15%) 2,000,000원, 한도 0원 → 0원; 합계 12,975,125원"},
      // E = 17,750,001 (salary 30,000,001): half is 8,875,000.5, cut to 8,875,000.
      {"half a won of limit",
       {{TotalSalary, 30'000'001}, {SpecialDonation50, 9'000'000}},
       Line38Donations,
       "특례기부금(50%) 9,000,000원, 한도 8,875,000.5원 → 8,875,000원(원 미만 버림); 합계 "
       "8,875,000원"},
      // E2: min(1,775,000, 2,662,500 - 100,000)
      {"religious beside small designated",
       {{TotalSalary, 30'000'000}, {DesignatedDonation, 100'000}, {ReligiousDonation, 5'000'000}},
       Line38Donations,
       "지정기부금(15%) 100,000원, 한도 2,662,500원 → 100,000원; 종교단체 기부금(10%, "
       "지정기부금과 합쳐 15%) 5,000,000원, 한도 1,775,000원 → 1,775,000원; 합계 1,875,000원"},
  });
}

TEST(Explanations, WeddingStandardAndLineFortyTwo) {
  ExpectTexts({
      {"wedding within the salary limit",
       {{TotalSalary, 25'000'000}, {WeddingCost, 1'000'000}, {MovingCost, 1'000'000}},
       Line39WeddingFuneralMoving,
       "혼인 1,000,000원 + 이사 1,000,000원 = 2,000,000원"},
      {"wedding above the salary limit",
       {{TotalSalary, 25'000'001}, {WeddingCost, 1'000'000}},
       Line39WeddingFuneralMoving,
       "총급여 25,000,001원이 25,000,000원을 넘으므로 0원"},
      {"standard deduction",
       {{TotalSalary, 30'000'000}, {EducationSelf, 500'000}},
       Line40SpecialOrStandard,
       "특별공제 36.교육비 500,000원 = 500,000원, 표준공제 1,000,000원보다 적으므로 표준공제 "
       "1,000,000원"},
      {"special deductions",
       {{TotalSalary, 30'000'000}, {EducationSelf, 1'500'000}, {HealthInsurance, 100}},
       Line40SpecialOrStandard,
       "특별공제 34.보험료 100원 + 36.교육비 1,500,000원 = 1,500,100원, 표준공제 1,000,000원보다 "
       "많으므로 특별공제 1,500,100원"},
      // 17,750,000 - 1,000,000 - 1,000,000 - 1,000,000
      {"line 42",
       {{TotalSalary, 30'000'000}, {SpouseDeduction, 1'000'000}},
       Line42IncomeAfterDeductions,
       "23.근로소득금액 17,750,000원 − 24.본인 1,000,000원 − 25.배우자 1,000,000원 − 40.계(또는 "
       "표준공제) 1,000,000원 = 14,750,000원"},
      {"line 42 not below zero",
       {{TotalSalary, 3'000'000}},
       Line42IncomeAfterDeductions,
       "23.근로소득금액 0원 − 24.본인 1,000,000원 − 40.계(또는 표준공제) 1,000,000원 = "
       "-2,000,000원, 0원 미만이므로 0원"},
  });
}

// At a salary of 30,000,000 the card threshold is 6,000,000.
TEST(Explanations, OtherDeductions) {
  // The card line passes through up to three steps: 20 % of the spending above the threshold, then
  // not more than 20 % of the salary, then the 5,000,000 ceiling. Spending of 40,000,000 gives
  // 6,800,000, 6,000,000 and 5,000,000 in turn. Spending of 36,000,000 ends on the same 5,000,000,
  // so only the wording tells "above" from "exactly at". Several kinds of spending are summed
  // first; a single kind goes straight into the brackets.
  ExpectTexts({
      {"pension savings share the ceiling",
       {{PensionSavings, 2'500'000}, {RetirementPension, 1'000'000}},
       Line44PensionSavings,
       "연금저축 2,500,000원, 퇴직연금 1,000,000원과 합쳐 한도 3,000,000원을 넘으므로 "
       "3,000,000원 − 1,000,000원 = 2,000,000원"},
      {"cards below the threshold",
       {{TotalSalary, 30'000'000}, {CardSpending, 1'000'000}},
       Line46Cards,
       "사용액 신용·직불·선불카드 1,000,000원이 총급여 30,000,000원의 20% 6,000,000원에 못 "
       "미쳐 공제 없음: 0원"},
      // (5,000,000 + 3,000,000 + 2,000,000 - 6,000,000) x 20 / 100
      {"cards above the threshold",
       {{TotalSalary, 30'000'000},
        {CardSpending, 5'000'000},
        {CashReceipts, 3'000'000},
        {TuitionGiro, 2'000'000}},
       Line46Cards,
       "사용액 신용·직불·선불카드 5,000,000원 + 현금영수증 3,000,000원 + 학원비 지로납부 "
       "2,000,000원 = 10,000,000원, (10,000,000원 − 총급여 30,000,000원의 20% 6,000,000원) × "
       "20% = 800,000원"},
      // (2,000,000 + 1,000,000 - 6,000,000) x 20 / 100: the two kinds spent summed.
      {"cards of two kinds, the one of none left out",
       {{TotalSalary, 30'000'000}, {CashReceipts, 2'000'000}, {TuitionGiro, 1'000'000}},
       Line46Cards,
       "사용액 현금영수증 2,000,000원 + 학원비 지로납부 1,000,000원 = 3,000,000원이 총급여 "
       "30,000,000원의 20% 6,000,000원에 못 미쳐 공제 없음: 0원"},
      // (40,000,000 - 6,000,000) x 20 / 100 = 6,800,000: not below 6,000,000.
      {"cards at 20 % of the salary, then the ceiling",
       {{TotalSalary, 30'000'000}, {CardSpending, 40'000'000}},
       Line46Cards,
       "(사용액 신용·직불·선불카드 40,000,000원 − 총급여 30,000,000원의 20% "
       "6,000,000원) × 20% = 6,800,000원, 총급여의 20%를 넘으므로 6,000,000원, 한도 "
       "5,000,000원을 넘으므로 5,000,000원"},
      // (36,000,000 - 6,000,000) x 20 / 100 = 6,000,000: at 20 % of the salary exactly.
      {"cards exactly at 20 % of the salary",
       {{TotalSalary, 30'000'000}, {CashReceipts, 36'000'000}},
       Line46Cards,
       "(사용액 현금영수증 36,000,000원 − 총급여 30,000,000원의 20% 6,000,000원) × 20% = "
       "6,000,000원, 총급여의 20% 이상이므로 6,000,000원, 한도 5,000,000원을 넘으므로 "
       "5,000,000원"},
      {"investment above half",
       {{TotalSalary, 30'000'000}, {InvestmentUnion, 9'000'000}},
       Line45InvestmentUnion,
       "투자조합 출자 공제액 9,000,000원, 한도 근로소득금액 17,750,000원의 50% 8,875,000원을 "
       "넘으므로 8,875,000원"},
      {"stock union capped",
       {{StockUnionContribution, 5'000'000}},
       Line47StockUnion,
       "우리사주조합 출자금 5,000,000원 중 한도 4,000,000원 = 4,000,000원"},
  });
}

// The amount subtracted makes neighbouring brackets agree at their bound: 12,000,000 × 8 % =
// 960,000 and 12,000,000 × 17 % − 1,080,000 = 960,000. A base on a bound belongs to the lower
// bracket. With only a salary typed, the base is the earned income less 1,000,000 for the person
// and 1,000,000 of standard deduction.
TEST(Explanations, TaxBrackets) {
  ExpectTexts({
      // Salary 10,000,000: E 2,500,000, base 500,000.
      {"8 %",
       {{TotalSalary, 10'000'000}},
       Line51CalculatedTax,
       "과세표준 500,000원 (1,200만원 이하): 500,000원 × 8% = 40,000원"},
      // Salary 30,000,000 with 1,000,000 of spouse: base 14,750,000 x 17 / 100 - 1,080,000.
      {"17 %",
       {{TotalSalary, 30'000'000}, {SpouseDeduction, 1'000'000}},
       Line51CalculatedTax,
       "과세표준 14,750,000원 (1,200만원 초과 4,600만원 이하): 14,750,000원 × 17% − 1,080,000원 = "
       "1,427,500원"},
      // Salary 100,000,000: E 83,500,000, base 81,500,000 x 26 / 100 - 5,220,000.
      {"26 %",
       {{TotalSalary, 100'000'000}},
       Line51CalculatedTax,
       "과세표준 81,500,000원 (4,600만원 초과 8,800만원 이하): 81,500,000원 × 26% − 5,220,000원 = "
       "15,970,000원"},
      // Salary 200,000,000: E 200,000,000 - 21,500,000 = 178,500,000, base 176,500,000
      // x 35 / 100 = 61,775,000 - 13,140,000.
      {"35 %",
       {{TotalSalary, 200'000'000}},
       Line51CalculatedTax,
       "과세표준 176,500,000원 (8,800만원 초과): 176,500,000원 × 35% − 13,140,000원 = "
       "48,635,000원"},
  });
}

// The two formulas meet at a tax of 500,000, where 55 % is the 275,000 the second one starts from.
// The ceiling of 500,000 is reached at a tax of 1,250,000: 750,000 × 30 % + 275,000 = 500,000.
TEST(Explanations, EarnedIncomeCredit) {
  ExpectTexts({
      {"55 % of a small tax",
       {{TotalSalary, 10'000'000}},
       Line56EarnedIncomeCredit,
       "산출세액 40,000원이 500,000원 이하: 40,000원 × 55% = 22,000원, 한도 500,000원 이내이므로 "
       "22,000원"},
      // (1,597,500 - 500,000) x 30 / 100 + 275,000 = 604,250
      {"30 % above 500,000, capped",
       {{TotalSalary, 30'000'000}},
       Line56EarnedIncomeCredit,
       "산출세액 1,597,500원이 500,000원 초과: (1,597,500원 − 500,000원) × 30% + 275,000원 = "
       "604,250원, 한도 500,000원을 넘으므로 500,000원"},
  });
}

// Salary 10,000,000: tax 40,000, earned-income credit 22,000.
TEST(Explanations, CreditsCutBackToTheTax) {
  const std::vector<std::pair<Slot, int32_t>> inputs = {{TotalSalary, 10'000'000},
                                                        {TaxUnionCredit, 10'000},
                                                        {HousingLoanInterestCredit, 5'000},
                                                        {PoliticalDonation, 100'000},
                                                        {ForeignTaxCredit, 1'000}};
  ExpectTexts({
      // 22,000 + 10,000 + 5,000 + 90,909 + 1,000 = 128,909 > 40,000.
      {"line 63 lists the cuts", inputs, Line63CreditsTotal,
       "56.근로소득 22,000원 + 57.납세조합공제 10,000원 + 58.주택차입금 5,000원 + 59.기부정치자금 "
       "90,909원 + 60.외국납부 1,000원 = 128,909원, 산출세액 40,000원을 넘으므로 뒤의 공제부터 "
       "줄임: 60.외국납부 1,000원 → 0원; 59.기부정치자금 90,909원 → 3,000원; 세액공제 계 "
       "40,000원"},
      {"a credit cut to nothing", inputs, Line60ForeignTaxCredit,
       "입력한 외국납부세액공제 그대로 1,000원, 세액공제 합계가 산출세액 40,000원을 넘어 앞의 "
       "공제만으로 산출세액을 채우므로 0원"},
      // 40,000 - 22,000 - 10,000 - 5,000
      {"the credit that takes the rest", inputs, Line59PoliticalCredit,
       "(정치자금기부금 100,000원 − 10만원 초과분 0원) × 10/11 = 90,909원(원 미만 버림), 세액공제 "
       "합계가 "
       "산출세액 40,000원을 넘어 산출세액 40,000원 − 56.근로소득 22,000원 − 57.납세조합공제 "
       "10,000원 − 58.주택차입금 5,000원 = 3,000원으로 줄임"},
      {"a credit before the cut stays", inputs, Line58HousingLoanCredit,
       "입력한 주택차입금 이자 세액공제 그대로 5,000원"},
      {"credits within the tax",
       {{TotalSalary, 30'000'000}, {TaxUnionCredit, 10'000}},
       Line63CreditsTotal,
       "56.근로소득 500,000원 + 57.납세조합공제 10,000원 = 510,000원, 산출세액 1,597,500원 "
       "이내이므로 510,000원"},
  });
}

// Line 51 1,597,500, credit 500,000: determined tax 1,097,500.
TEST(Explanations, PaymentOrRefund) {
  ExpectTexts({
      {"line 64 income tax",
       {{TotalSalary, 30'000'000}},
       Line64IncomeTax,
       "산출세액 1,597,500원 − 세액공제 계 500,000원 = 1,097,500원"},
      {"line 65 local tax",
       {{WithheldIncomeTax, 1'000'000}},
       Line65LocalTax,
       "소득세와 함께 낸 것으로 보는 주민세: 1,000,000원 × 10% = 100,000원"},
      {"payment",
       {{TotalSalary, 30'000'000}, {WithheldIncomeTax, 1'000'000}},
       Line67Total,
       "소득세 97,500원 + 주민세 9,750원 = 107,250원, 더 낼 금액(납부)"},
      {"refund",
       {{TotalSalary, 30'000'000}, {WithheldIncomeTax, 2'000'000}},
       Line67Total,
       "소득세 환급 902,500원 + 주민세 환급 90,250원 = 환급 992,750원"},
      {"refund, income-tax column",
       {{TotalSalary, 30'000'000}, {WithheldIncomeTax, 2'000'000}},
       Line67IncomeTax,
       "결정세액 1,097,500원 − 기납부세액 2,000,000원 = 환급 902,500원"},
      // -5 x 10 / 100 = -0.5, cut toward zero.
      {"local tax of the difference",
       {{TotalSalary, 9'000'826}, {WithheldIncomeTax, 20}},
       Line67LocalTax,
       "주민세는 소득세 차액의 10%(64·65의 주민세 차이가 아님): 환급 5원 × 10% = 환급 0원(원 "
       "미만 버림)"},
  });
}

// Every figure cut to the won says so; a figure that is exact does not.
TEST(Explanations, CutsAreSaid) {
  // A cut figure can look exact: a base of 500,001 ends on the same 40,000 as a base of 500,000,
  // and only the note tells them apart. Four won above the card threshold also ends on 0, but by
  // the formula and with the note, while spending at the threshold gets its own wording and no
  // formula.
  ExpectTexts({
      // 5,000,000 + 5,000,001 x 50 / 100 = 7,500,000.5
      {"line 22 at half a won",
       {{TotalSalary, 10'000'001}},
       Line22EarnedIncomeDeduction,
       "총급여 10,000,001원 (500만원 이상 1,500만원 미만): 5,000,000원 + (10,000,001원 − "
       "5,000,000원) × 50% = 7,500,000원(원 미만 버림)"},
      // E = 2,500,001, base 500,001 x 8 / 100 = 40,000.08
      {"line 51 cut",
       {{TotalSalary, 10'000'001}},
       Line51CalculatedTax,
       "과세표준 500,001원 (1,200만원 이하): 500,001원 × 8% = 40,000원(원 미만 버림)"},
      // 50,000 x 10 / 11 = 45,454.54...
      {"political credit cut",
       {{TotalSalary, 30'000'000}, {PoliticalDonation, 50'000}},
       Line59PoliticalCredit,
       "(정치자금기부금 50,000원 − 10만원 초과분 0원) × 10/11 = 45,454원(원 미만 버림)"},
      // (6,000,004 - 6,000,000) x 20 / 100 = 0.8
      {"cards four won above the threshold",
       {{TotalSalary, 30'000'000}, {CardSpending, 6'000'004}},
       Line46Cards,
       "(사용액 신용·직불·선불카드 6,000,004원 − 총급여 30,000,000원의 20% 6,000,000원) × 20% = "
       "0원(원 미만 버림)"},
      {"cards at the threshold",
       {{TotalSalary, 30'000'000}, {CardSpending, 6'000'000}},
       Line46Cards,
       "사용액 신용·직불·선불카드 6,000,000원이 총급여 30,000,000원의 20% 6,000,000원을 넘지 "
       "않아 공제 없음: 0원"},
      // 1,097,500 - 1,000,000 = 97,500; 97,500 x 10 / 100 = 9,750 exactly
      {"local tax of the difference, exact",
       {{TotalSalary, 30'000'000}, {WithheldIncomeTax, 1'000'000}},
       Line67LocalTax,
       "주민세는 소득세 차액의 10%(64·65의 주민세 차이가 아님): 97,500원 × 10% = 9,750원"},
  });
}

TEST(Explanations, WhatTheArithmeticDoes) {
  ExpectTexts({
      // 40,000 of tax: 22,000 + 50,000 > 40,000, and only line 57 is cut, to 18,000.
      {"zero credits are not listed as cut",
       {{TotalSalary, 10'000'000}, {TaxUnionCredit, 50'000}},
       Line63CreditsTotal,
       "56.근로소득 22,000원 + 57.납세조합공제 50,000원 = 72,000원, 산출세액 40,000원을 넘으므로 "
       "뒤의 공제부터 줄임: 57.납세조합공제 50,000원 → 18,000원; 세액공제 계 40,000원"},
      {"a zero credit is not said to be cut",
       {{TotalSalary, 10'000'000}, {TaxUnionCredit, 50'000}},
       Line60ForeignTaxCredit,
       "입력한 외국납부세액공제 그대로 0원"},
      // 3,000,000 - 900,000 = 2,100,000, the uncapped 5,000,000 lowered to 3,000,000.
      {"uncapped medical lowered to the total",
       {{TotalSalary, 30'000'000}, {MedicalTotal, 3'000'000}, {MedicalUncapped, 5'000'000}},
       Line35Medical,
       "본인·장애인·경로우대자 의료비 5,000,000원이 총액보다 많아 총액 3,000,000원으로 낮춤; "
       "의료비 총액 3,000,000원 − 총급여 30,000,000원의 3% 900,000원 = 2,100,000원, 한도 "
       "5,000,000원 이내이므로 2,100,000원"},
      {"special deductions equal to the standard one",
       {{TotalSalary, 30'000'000}, {EducationSelf, 1'000'000}},
       Line40SpecialOrStandard,
       "특별공제 36.교육비 1,000,000원 = 1,000,000원, 표준공제 1,000,000원과 같으므로 1,000,000원"},
      {"line 39 by its caption in line 40",
       {{TotalSalary, 25'000'000}, {WeddingCost, 1'000'000}},
       Line40SpecialOrStandard,
       "특별공제 39.혼인/이사/장례비 1,000,000원 = 1,000,000원, 표준공제 1,000,000원과 같으므로 "
       "1,000,000원"},
  });
}

// The last amount or head count in a text ("1,234원", "-5원", "3명"), if any.
std::optional<int64_t> LastFigure(std::string_view text) {
  // Overwritten at each match as the scan runs on to the end, so the last figure wins. It stays
  // empty when no unit follows a digit, and an empty result equals no figure in the comparison
  // below.
  std::optional<int64_t> last;
  for (size_t at = 0; at < text.size(); ++at) {
    // Both units take three bytes in UTF-8, hence the length of 3; near the end substr gives a
    // shorter piece, which matches neither.
    const bool won = text.substr(at, 3) == "원", persons = text.substr(at, 3) == "명";
    if (!won && !persons) continue;
    size_t start = at;
    // Walks back over digits and thousands commas to the start of the number. The cast matters
    // because isdigit is undefined for negative values, which the bytes of Korean letters are
    // where char is signed.
    while (start > 0 &&
           (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == ','))
      --start;
    // Skips a unit without digits right before it, such as the one in "500만원" or in the closing
    // note "(원 미만 버림)". Without this the note would replace the real result with 0.
    if (start == at) continue;
    // Held in 64 bits because the explained figures can pass the 32-bit range.
    int64_t value = 0;
    for (size_t i = start; i < at; ++i)
      if (text[i] != ',') value = value * 10 + (text[i] - '0');
    // Only a plain "-" touching the digits makes the figure negative; the "−" of a subtraction
    // does not.
    if (start > 0 && text[start - 1] == '-') value = -value;
    last = value;
  }
  return last;
}

// The three slots whose texts give a refund as a positive figure, while the sheet keeps it
// negative.
bool IsLine67(int slot) {
  return slot == Line67IncomeTax || slot == Line67LocalTax || slot == Line67Total;
}

TEST(Explanations, EveryTextEndsOnTheFigureItsLineShows) {
  // A fixed seed makes a failure repeatable, so the run number in the message is enough to find it
  // again with the same standard library.
  std::mt19937 random(20081231);
  // One value in four fills a slot, so most slots stay untouched and the branches for missing
  // amounts are reached too.
  std::uniform_int_distribution<int> chance(0, 3);
  // Salaries up to 150,000,000 can reach the top bracket of both the earned-income deduction and
  // the tax, and none of the ranges includes a negative amount.
  std::uniform_int_distribution<int32_t> amount(0, 60'000'000), count(0, 5), salary(0, 150'000'000);
  for (int run = 0; run < 500; ++run) {
    TestSheet sheet;
    for (int i = 0; i < kInputSlotCount; ++i) {
      // Relies on the head counts standing side by side in the Slot order; a slot placed between
      // these two would be filled with 0 to 5 instead of an amount.
      const bool is_count = i >= ParentsCount && i <= BirthAdoptionCount;
      if (i == TotalSalary)
        sheet.Type(TotalSalary, std::to_string(salary(random)));
      else if (chance(random) == 0)
        sheet.Type(static_cast<Slot>(i), std::to_string(is_count ? count(random) : amount(random)));
    }
    Explanations why;
    sheet.Sheet().Compute(&why);
    const bool refund = IsRefund(sheet.Sheet());
    for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i) {
      const Slot slot = static_cast<Slot>(i);
      SCOPED_TRACE(std::string(kSlotNames[i]) + ": " + std::string(why[slot]));
      // Line 67 shows a refund with its sign turned.
      const int64_t shown = refund && IsLine67(i) ? -int64_t{sheet[slot]} : sheet[slot];
      // Stops at the first mismatch; the trace above adds the line's name and its whole text to
      // the message.
      ASSERT_EQ(LastFigure(why[slot]), shown) << "run " << run;
    }
  }
}

// Figures past 32 bits are written in full; under -fsanitize=undefined an
// overflow on any explained path aborts.
TEST(Explanations, EveryInputAtEachLimitIsExplained) {
  // Puts the same extreme into every input at once, first the largest and then the smallest 32-bit
  // value.
  for (const int32_t value :
       {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    TestSheet sheet;
    for (int i = 0; i < kInputSlotCount; ++i)
      sheet.Type(static_cast<Slot>(i), std::to_string(value));
    Explanations why;
    sheet.Sheet().Compute(&why);
    // Asks only that each text holds a figure, without comparing it with the sheet.
    for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i)
      EXPECT_TRUE(LastFigure(why[static_cast<Slot>(i)])) << kSlotNames[i];
  }
}

TEST(Explanations, ComputeGivesTheSameLinesWithOrWithoutThem) {
  // Both sheets get the same inputs, with a different amount in each slot (1,234,567, then
  // 1,235,567 and so on), so a value taken from the wrong slot would show.
  TestSheet plain, explained;
  for (TestSheet* sheet : {&plain, &explained})
    for (int i = 0; i < kInputSlotCount; ++i)
      sheet->Type(static_cast<Slot>(i), std::to_string(1'234'567 + 1'000 * i));
  plain.Compute();
  Explanations why;
  explained.Sheet().Compute(&why);
  // Covers the inputs as well as the computed lines, so an explained computation that altered a
  // typed amount would fail here too.
  for (int i = 0; i < kSlotCount; ++i)
    EXPECT_EQ(plain.Sheet().Value(i), explained.Sheet().Value(i)) << kSlotNames[i];
}

}  // namespace
}  // namespace wendrup
