// Rates applied exactly: products that are whole won stay whole, where a
// double-precision product can fall just beneath them and truncate a won low.
// Of the engine's rates only 35 % does so for 32-bit amounts (35/100 as a
// double is a little below 0.35); the other cases sit on exact multiples too
// and show the exact rule keeps every figure that was already right.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Stages.h"
#include "engine/TaxYear.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

// The last stage alone on a tax base of `base` (line 42, nothing else).
SettlementSheet OnTaxBase(int32_t base) {
  SettlementSheet sheet{kTaxYear2008};
  sheet.Set(Line42IncomeAfterDeductions, base);
  ComputeTaxAndSettlement(kTaxYear2008, sheet);
  return sheet;
}

TEST(ExactRates, TopBracketBasesThatAreMultiplesOfTwenty) {
  struct Case {
    const char* name;
    int32_t base;
    int32_t line51, line64, line64_local;  // line 67 equals line 64: nothing withheld
  } const cases[] = {
      // 88,000,020 x 35 / 100 = 30,800,007 - 13,140,000 = 17,660,007 (double: 17,660,006);
      // less the credit of 500,000: 17,160,007, local tax 1,716,000 (.7 cut).
      {"88,000,020", 88'000'020, 17'660'007, 17'160'007, 1'716'000},
      // 30,800,035 - 13,140,000 = 17,660,035; 17,160,035 and 1,716,003.
      {"88,000,100", 88'000'100, 17'660'035, 17'160'035, 1'716'003},
      // 35,000,007 - 13,140,000 = 21,860,007; 21,360,007 and 2,136,000.
      {"100,000,020", 100'000'020, 21'860'007, 21'360'007, 2'136'000},
      // Not a multiple of 20: 30,800,006.65 is cut to 30,800,006 by either rule.
      {"88,000,019", 88'000'019, 17'660'006, 17'160'006, 1'716'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettlementSheet sheet = OnTaxBase(c.base);
    EXPECT_EQ(sheet[Line51CalculatedTax], c.line51);
    EXPECT_EQ(sheet[Line64IncomeTax], c.line64);
    EXPECT_EQ(sheet[Line64LocalTax], c.line64_local);
    EXPECT_EQ(sheet[Line67IncomeTax], c.line64);
    EXPECT_EQ(sheet[Line67Total], c.line64 + c.line64_local);
  }
}

TEST(ExactRates, CreditsAndLocalTaxAtExactMultiples) {
  struct Case {
    const char* name;
    int32_t base;
    int32_t line51, line56, line64_local;
  } const cases[] = {
      // 6,250,125 x 8 / 100 = 500,010; (500,010 - 500,000) x 30 / 100 + 275,000 = 275,003;
      // 500,010 - 275,003 = 225,007, local tax 22,500 (.7 cut).
      {"30 % of the tax above 500,000", 6'250'125, 500'010, 275'003, 22'500},
      // 12,000,000 x 8 / 100 = 960,000; 460,000 x 30 / 100 + 275,000 = 413,000;
      // 960,000 - 413,000 = 547,000, local tax 54,700 exactly.
      {"top of the 8 % bracket", 12'000'000, 960'000, 413'000, 54'700},
      // 1,250,000 x 8 / 100 = 100,000; x 55 / 100 = 55,000; 45,000 x 10 / 100 = 4,500.
      {"55 % of a small tax", 1'250'000, 100'000, 55'000, 4'500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettlementSheet sheet = OnTaxBase(c.base);
    EXPECT_EQ(sheet[Line51CalculatedTax], c.line51);
    EXPECT_EQ(sheet[Line56EarnedIncomeCredit], c.line56);
    EXPECT_EQ(sheet[Line64LocalTax], c.line64_local);
  }
}

TEST(ExactRates, DeductionLimitsAtExactMultiples) {
  struct Case {
    const char* name;
    std::vector<std::pair<Slot, int32_t>> inputs;
    Slot line;
    int32_t value;
  } const cases[] = {
      // 33,333,300 x 3 / 100 = 999,999 exactly; 1,000,000 - 999,999 = 1.
      {"medical floor", {{TotalSalary, 33'333'300}, {MedicalTotal, 1'000'000}}, Line35Medical, 1},
      // 12,345,675 x 20 / 100 = 2,469,135 exactly; (2,469,140 - 2,469,135) x 20 / 100 = 1.
      {"card threshold", {{TotalSalary, 12'345'675}, {CardSpending, 2'469'140}}, Line46Cards, 1},
      // 10,000,000 x 20 / 100 = 2,000,000; (12,000,000 - 2,000,000) x 20 / 100 =
      // 2,000,000, not below the threshold, so the threshold itself: 2,000,000.
      {"card share equal to the threshold",
       {{TotalSalary, 10'000'000}, {CardSpending, 12'000'000}},
       Line46Cards,
       2'000'000},
      // From here E = 17,750,000 (salary 30,000,000).
      // 17,750,000 x 50 / 100 = 8,875,000, not below half: half itself.
      {"special donation at half",
       {{TotalSalary, 30'000'000}, {SpecialDonation50, 8'875'000}},
       Line38Donations,
       8'875'000},
      // 17,750,000 x 30 / 100 = 5,325,000.
      {"stock-union donation at 30 %",
       {{TotalSalary, 30'000'000}, {StockUnionDonation, 5'325'000}},
       Line38Donations,
       5'325'000},
      // 17,750,000 x 5 / 100 + 17,750,000 x 10 / 100 = 887,500 + 1,775,000 = 2,662,500.
      {"designated donation at 15 %",
       {{TotalSalary, 30'000'000}, {DesignatedDonation, 2'662'501}},
       Line38Donations,
       2'662'500},
      // min(1,775,001, 17,750,000 x 10 / 100 = 1,775,000, 2,662,500 - 0) = 1,775,000.
      {"religious donation at 10 %",
       {{TotalSalary, 30'000'000}, {ReligiousDonation, 1'775'001}},
       Line38Donations,
       1'775'000},
      // 17,750,000 x 50 / 100 = 8,875,000, and 8,875,000 is not above it.
      {"investment union at half",
       {{TotalSalary, 30'000'000}, {InvestmentUnion, 8'875'000}},
       Line45InvestmentUnion,
       8'875'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSheet sheet;
    for (const auto& [slot, value] : c.inputs) sheet.Type(slot, std::to_string(value));
    sheet.Compute();
    EXPECT_EQ(sheet[c.line], c.value);
  }
}

}  // namespace
}  // namespace wendrup
