// Stage 3: lines 43 to 49, the deductions after line 42.
#include <gtest/gtest.h>

#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

TEST(PensionSavings, ShareOneCeilingWithTheRetirementPension) {
  struct Case {
    const char* name;
    int32_t savings, retirement;
    int32_t line44;
  } const cases[] = {
      {"capped alone", 3'500'000, 0, 3'000'000},
      {"retirement takes its share first", 2'500'000, 1'000'000, 2'000'000},
      {"exactly filling the ceiling", 1'000'000, 2'000'000, 1'000'000},
      // Line 33 already holds the whole 3,000,000.
      {"retirement above the ceiling", 500'000, 4'000'000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{PensionSavings, c.savings}, {RetirementPension, c.retirement}});
    EXPECT_EQ(sheet[Line44PensionSavings], c.line44);
  }
}

// The three kinds of spending are summed before the threshold comes off, and the lower of the two
// caps wins. Cards of 40,000,000 give 34,000,000 * 0.2 = 6,800,000; 20 % of the salary is
// 6,000,000, so 5,000,000 decides.
TEST(Cards, TwentyPercentOfTheSpendingAboveTwentyPercentOfSalary) {
  struct Case {
    const char* name;
    int32_t salary, cards, cash, giro;
    int32_t line46;
  } const cases[] = {
      // At 30,000,000 the threshold is 6,000,000.
      {"above the threshold", 30'000'000, 10'000'000, 0, 0, 800'000},  // 4,000,000 * 0.2
      {"at the threshold", 30'000'000, 6'000'000, 0, 0, 0},
      {"0.8 won truncated", 30'000'000, 6'000'004, 0, 0, 0},
      {"first whole won", 30'000'000, 6'000'005, 0, 0, 1},
      {"below the threshold", 30'000'000, 1'000'000, 0, 0, 0},  // negative share
      {"capped at 5,000,000", 30'000'000, 40'000'000, 0, 0, 5'000'000},
      {"cash receipts and giro added", 30'000'000, 5'000'000, 3'000'000, 2'000'000, 800'000},
      // The share, 19,600,000, is above 20 % of the salary: 2,000,000.
      {"capped at 20% of salary", 10'000'000, 100'000'000, 0, 0, 2'000'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{TotalSalary, c.salary},
                           {CardSpending, c.cards},
                           {CashReceipts, c.cash},
                           {TuitionGiro, c.giro}});
    EXPECT_EQ(sheet[Line46Cards], c.line46);
  }
}

TEST(InvestmentUnion, AtMostHalfOfTheEarnedIncome) {
  struct Case {
    const char* name;
    int32_t salary, investment;
    int32_t line45;
  } const cases[] = {
      {"below half of E", 30'000'000, 100, 100},
      {"exactly half of E", 30'000'000, 8'875'000, 8'875'000},  // 17,750,000 / 2
      {"above half of E", 30'000'000, 9'000'000, 8'875'000},
      // E = 17,750,001: half is 8,875,000.5, truncated.
      {"half won truncated", 30'000'001, 8'875'001, 8'875'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{TotalSalary, c.salary}, {InvestmentUnion, c.investment}});
    EXPECT_EQ(sheet[Line45InvestmentUnion], c.line45);
  }
}

TEST(OtherDeductions, CeilingsAndTotal) {
  const TestSheet sheet({{TotalSalary, 30'000'000},
                         {PersonalPensionSavings, 900'000},  // taken as read
                         {PensionSavings, 100},
                         {InvestmentUnion, 20},
                         {CardSpending, 10'000'000},  // 800,000
                         {StockUnionContribution, 5'000'000},
                         {LongTermStockSavings, 7'000'000}});
  EXPECT_EQ(sheet[Line43PersonalPension], 900'000);
  EXPECT_EQ(sheet[Line47StockUnion], 4'000'000);
  EXPECT_EQ(sheet[Line48LongTermStock], 6'000'000);
  // 900,000 + 100 + 20 + 800,000 + 4,000,000 + 6,000,000
  EXPECT_EQ(sheet[Line49OtherDeductionsTotal], 11'700'120);
}

TEST(OtherDeductions, NegativeTotalIsZero) {
  const TestSheet sheet({{PersonalPensionSavings, -5'000}});
  EXPECT_EQ(sheet[Line43PersonalPension], -5'000);
  EXPECT_EQ(sheet[Line49OtherDeductionsTotal], 0);
}

}  // namespace
}  // namespace wendrup
