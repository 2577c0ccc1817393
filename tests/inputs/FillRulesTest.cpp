// The form's fill rules and number reading as worked cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/TaxYear.h"
#include "inputs/FillRules.h"

namespace wendrup {
namespace {

// The two limits a product is held to when it does not fit 32 bits.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// One call of a rule: `rule` gets the 2008 tax year and `x`, and must return `amount` exactly.
struct RuleCase {
  const char* name;
  FillRule rule;
  int32_t x;
  int32_t amount;
};

// Products outside 32 bits are held at the limit instead of wrapping: 2,148 x 1,000,000 =
// 2,148,000,000 gives kMax, and -3,000 x 1,000,000 gives kMin. Percentages drop the fraction, so
// 493,826.8 becomes 493,826. The largest payment shows that the product needs more than 32 bits on
// the way, although its 40 %, 858,993,458, fits again.
TEST(FillRules, WorkedCases) {
  // Minimums and caps are tried on both sides. 40 % of 399 would be 159, but below 400 the result
  // is 0. 40 % of 1,799,999 is still 719,999, while 2,000,000 would give 800,000 and is held to
  // 720,000. The political rule returns only the part above 100,000, so 150,000 gives 50,000. The
  // pension estimate for 50,000,000 would be 2,250,000 and stops at 1,944,000.
  const RuleCase cases[] = {
      {"per head: none", PerHeadBasic, 0, 0},
      {"per head: three dependants", PerHeadBasic, 3, 3'000'000},
      {"per head aged 70+: three", PerHeadElderly70Plus, 3, 4'500'000},
      {"per head disabled: two", PerHeadDisabled, 2, 4'000'000},
      {"per head: 2,148 would wrap", PerHeadBasic, 2'148, kMax},
      {"per head: a pasted negative count far out", PerHeadBasic, -3'000, kMin},
      {"per head: the spouse's input box (1)", PerHeadBasic, 1, 1'000'000},
      {"per head aged 65-69: two", PerHeadElderly65To69, 2, 2'000'000},
      {"per head child care: three", PerHeadChildCare, 3, 3'000'000},
      {"per head birth or adoption: one", PerHeadBirthAdoption, 1, 2'000'000},
      {"per wedding, funeral or move: two", PerWeddingFuneralMoving, 2, 2'000'000},
      {"female householder: any argument", FemaleHouseholderAmount, 1, 500'000},
      {"40 %: 399 is below the minimum", SavingsPayment, 399, 0},
      {"40 %: 400", SavingsPayment, 400, 160},
      {"40 %: 1,234,567 (493,826.8)", SavingsPayment, 1'234'567, 493'826},
      {"40 %: the largest payment", SavingsPayment, kMax, 858'993'458},
      {"40 % capped: 1,799,999 (719,999.6)", PersonalPensionPayment, 1'799'999, 719'999},
      {"40 % capped: 2,000,000", PersonalPensionPayment, 2'000'000, 720'000},
      {"40 % capped: 399", PersonalPensionPayment, 399, 0},
      {"20 % capped: 4 (0.8)", LongTermStockPayment, 4, 0},
      {"20 % capped: 2,999,999", LongTermStockPayment, 2'999'999, 599'999},
      {"20 % capped: 5,000,000", LongTermStockPayment, 5'000'000, 600'000},
      {"20 % capped: negative", LongTermStockPayment, -500, 0},
      {"15 %: 1,000", InvestmentTo2006, 1'000, 150},
      {"15 %: 0", InvestmentTo2006, 0, 0},
      {"10 %: 1,000", InvestmentFrom2007, 1'000, 100},
      {"10 %: 9 (0.9)", InvestmentFrom2007, 9, 0},
      {"political: 99,999", PoliticalDonationAboveCredit, 99'999, 0},
      {"political: 100,000", PoliticalDonationAboveCredit, 100'000, 0},
      {"political: 150,000", PoliticalDonationAboveCredit, 150'000, 50'000},
      {"pension: 30,000,000 x 4.5 %", PensionEstimate, 30'000'000, 1'350'000},
      {"pension: capped at 1,944,000", PensionEstimate, 50'000'000, 1'944'000},
      {"pension: no salary", PensionEstimate, 0, 0},
      {"health: 30,000,000 x 2.54 %", HealthEstimate, 30'000'000, 762'000},
      {"health: 65,789,999 gives 1,671,065, capped", HealthEstimate, 65'789'999, 1'671'060},
      {"health: 70,000,000 at the ceiling", HealthEstimate, 70'000'000, 1'671'060},
      {"employment: 1,000,000 gives 4,500, below 6,678", EmploymentEstimate, 1'000'000, 0},
      // 1,483,999 x 45 / 10,000 = 6,677.9955; 1,484,000 x 45 / 10,000 = 6,678 exactly.
      {"employment: 1,483,999 gives 6,677, below 6,678", EmploymentEstimate, 1'483'999, 0},
      {"employment: 1,484,000 gives exactly 6,678", EmploymentEstimate, 1'484'000, 6'678},
      {"employment: 1,484,001 gives 6,678", EmploymentEstimate, 1'484'001, 6'678},
      {"employment: 30,000,000", EmploymentEstimate, 30'000'000, 135'000},
      {"employment: the largest salary, capped", EmploymentEstimate, kMax, 1'567'091},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every wrong case by its name.
  for (const RuleCase& c : cases) EXPECT_EQ(c.rule(kTaxYear2008, c.x), c.amount) << c.name;
}

// Both readers skip leading blanks, accept a minus, stop at the first character that cannot belong
// to the number, give 0 when no digit comes first and hold a number that is too large to kMax.
// They differ in the prompt: ReadEditNumber takes it out before reading, so the digits around it
// join and "12투자액 입력34" is 1,234, while ReadAmountNumber stops at it and gives 12.
TEST(FillRules, ReadingTheEdits) {
  struct Case {
    const char* text;
    int32_t edit_number;    // ReadEditNumber: "," and "투자액 입력" removed
    int32_t amount_number;  // ReadAmountNumber: "," removed
  } const cases[] = {
      {"", 0, 0},
      {"1,234,567", 1'234'567, 1'234'567},
      {"  -5,000", -5'000, -5'000},
      {"12abc", 12, 12},
      {"99,999,999,999", kMax, kMax},
      {"투자액 입력", 0, 0},
      {"불입액 입력", 0, 0},  // other prompts stay and read as 0 all the same
      {"1,000투자액 입력", 1'000, 1'000},
      {"12투자액 입력34", 1'234, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadEditNumber(c.text), c.edit_number) << c.text;
    EXPECT_EQ(ReadAmountNumber(c.text), c.amount_number) << c.text;
  }
}

}  // namespace
}  // namespace wendrup
