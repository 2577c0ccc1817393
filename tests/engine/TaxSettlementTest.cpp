// Stage 4: tax base, calculated tax, credits and their cut-back, local tax
// and the difference to pay or to be refunded (lines 50 to 67).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/Stages.h"
#include "engine/TaxYear.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

// Runs the last stage alone on a sheet whose line 42 is `base` and whose
// other inputs are 0, so that line 50 is exactly `base`.
SettlementSheet LastStageOn(int32_t base) {
  // No control is bound to this sheet, so it can be returned by value. A TestSheet cannot, because
  // its sheet points into its own controls.
  SettlementSheet sheet{kTaxYear2008};
  sheet.Set(Line42IncomeAfterDeductions, base);
  ComputeTaxAndSettlement(kTaxYear2008, sheet);
  return sheet;
}

TEST(TaxBase, LineFortyTwoLessTheOtherDeductionsNotBelowZero) {
  for (const auto& [line42, line49, line50] :
       {std::tuple{10'000'000, 3'000'000, 7'000'000}, std::tuple{3'000'000, 10'000'000, 0}}) {
    SettlementSheet sheet{kTaxYear2008};
    sheet.Set(Line42IncomeAfterDeductions, line42);
    sheet.Set(Line49OtherDeductionsTotal, line49);
    ComputeTaxAndSettlement(kTaxYear2008, sheet);
    EXPECT_EQ(sheet[Line50TaxBase], line50) << line42 << " - " << line49;
  }
}

// Tax is base times rate less the bracket's deduction, with fractions of a won dropped. The rows
// one won above a threshold show that the tax does not jump there: 12,000,001 gives 960,000 at 8%
// as well as at 17% less 1,080,000. The rates themselves are told apart by the tops of the
// brackets and by 100,000,000.
TEST(CalculatedTax, ProgressiveBrackets) {
  struct Case {
    const char* name;
    int32_t base;
    int32_t tax;
  } const cases[] = {
      {"nothing", 0, 0},
      {"below one won", 12, 0},  // 0.96
      {"8% bracket", 1'000, 80},
      {"top of the 8% bracket", 12'000'000, 960'000},
      {"17% bracket starts", 12'000'001, 960'000},         // 2,040,000.17 - 1,080,000
      {"top of the 17% bracket", 46'000'000, 6'740'000},   // 7,820,000 - 1,080,000
      {"26% bracket starts", 46'000'001, 6'740'000},       // 11,960,000.26 - 5,220,000
      {"top of the 26% bracket", 88'000'000, 17'660'000},  // 22,880,000 - 5,220,000
      {"35% bracket starts", 88'000'001, 17'660'000},      // 30,800,000.35 - 13,140,000
      {"35% bracket", 100'000'000, 21'860'000},            // 35,000,000 - 13,140,000
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LastStageOn(c.base)[Line51CalculatedTax], c.tax);
  }
}

TEST(EarnedIncomeCredit, FiftyFivePercentThenThirtyUpToTheCeiling) {
  struct Case {
    const char* name;
    int32_t base;
    int32_t tax;  // line 51 of that base
    int32_t credit;
  } const cases[] = {
      {"55% of a small tax", 1'250'000, 100'000, 55'000},
      {"at the threshold", 6'250'000, 500'000, 275'000},
      {"just above: 0.3 won truncated", 6'250'013, 500'001, 275'000},
      {"30% above the threshold", 13'658'824, 1'242'000, 497'600},  // 742,000 * 0.3 + 275,000
      {"just below the ceiling", 13'705'882, 1'249'999, 499'999},   // 499,999.7
      {"at the ceiling", 13'705'883, 1'250'000, 500'000},
      {"large tax", 100'000'000, 21'860'000, 500'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettlementSheet sheet = LastStageOn(c.base);
    // A wrong tax ends the test here, before it could be mistaken for an error in the credit.
    ASSERT_EQ(sheet[Line51CalculatedTax], c.tax);
    EXPECT_EQ(sheet[Line56EarnedIncomeCredit], c.credit);
    EXPECT_EQ(sheet[Line55Reductions], 0);
  }
}

// The multiplication has to come before the division: in whole won, 50,000 / 11 * 10 would give
// 45,450 instead of 45,454.
TEST(PoliticalCredit, FirstHundredThousandAtTenElevenths) {
  struct Case {
    const char* name;
    int32_t donation, excess;
    int32_t credit;
  } const cases[] = {
      {"excess not credited", 250'000, 150'000, 90'909},  // 100,000 * 10 / 11
      {"small donation", 50'000, 0, 45'454},              // 500,000 / 11
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A salary whose tax (1,597,500) leaves room for every credit.
    const TestSheet sheet({{TotalSalary, 30'000'000},
                           {PoliticalDonation, c.donation},
                           {PoliticalDonationExcess, c.excess}});
    EXPECT_EQ(sheet[Line59PoliticalCredit], c.credit);
    // The 500,000 is the earned-income credit at its ceiling.
    EXPECT_EQ(sheet[Line63CreditsTotal], 500'000 + c.credit);
  }
}

// A salary of 10,000,000 gives a tax base of 500,000, a tax of 40,000 and an
// earned-income credit of 22,000; the other credits are cut back to fit.
TEST(CreditCutBack, FromTheLastCreditTowardsTheFirst) {
  // The last row in numbers: the credits claimed are 22,000 + 50,000 + 5,000 + 90,909 + 1,000 =
  // 168,909, which is 128,909 above the tax. Foreign, political and housing give up 96,909, and
  // the tax-union credit loses the other 32,000, leaving 18,000.
  struct Case {
    const char* name;
    int32_t tax_union, housing, political, foreign;
    std::vector<int32_t> lines56to60;
  } const cases[] = {
      {"total equal to the tax: no cut", 18'000, 0, 0, 0, {22'000, 18'000, 0, 0, 0}},
      {"foreign cut", 10'000, 5'000, 0, 10'000, {22'000, 10'000, 5'000, 0, 3'000}},
      // 40,000 - 22,000 - 10,000 - 5,000 leaves 3,000 of the political 90,909.
      {"political cut", 10'000, 5'000, 100'000, 1'000, {22'000, 10'000, 5'000, 3'000, 0}},
      {"housing cut", 10'000, 20'000, 100'000, 1'000, {22'000, 10'000, 8'000, 0, 0}},
      {"tax-union cut", 50'000, 5'000, 100'000, 1'000, {22'000, 18'000, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{TotalSalary, 10'000'000},
                           {TaxUnionCredit, c.tax_union},
                           {HousingLoanInterestCredit, c.housing},
                           {PoliticalDonation, c.political},
                           {ForeignTaxCredit, c.foreign}});
    ASSERT_EQ(sheet[Line51CalculatedTax], 40'000);
    EXPECT_EQ((std::vector<int32_t>{sheet[Line56EarnedIncomeCredit], sheet[Line57TaxUnionCredit],
                                    sheet[Line58HousingLoanCredit], sheet[Line59PoliticalCredit],
                                    sheet[Line60ForeignTaxCredit]}),
              c.lines56to60);
    EXPECT_EQ(sheet[Line63CreditsTotal], 40'000);
    // Without the cut-back, credits above the tax would push this line below 0.
    EXPECT_EQ(sheet[Line64IncomeTax], 0);
    EXPECT_EQ(sheet[Line67Total], 0);  // a refund of 0
  }
}

struct SettlementCase {
  const char* name;
  int32_t salary, withheld;
  std::vector<int32_t> line64, line65, line67;  // income tax, local tax, total
};

// Puts one line's three columns side by side, so that a mismatch prints them together.
std::vector<int32_t> Columns(const TestSheet& s, Slot income, Slot local, Slot total) {
  return {s[income], s[local], s[total]};
}

TEST(Settlement, LocalTaxAndTheDifference) {
  const SettlementCase cases[] = {
      // Line 51 1,597,500, credit 500,000.
      {"to be paid",
       30'000'000,
       1'000'000,
       {1'097'500, 109'750, 1'207'250},
       {1'000'000, 100'000, 1'100'000},
       {97'500, 9'750, 107'250}},
      {"refund",
       30'000'000,
       2'000'000,
       {1'097'500, 109'750, 1'207'250},
       {2'000'000, 200'000, 2'200'000},
       {-902'500, -90'250, -992'750}},
      // Line 42 413, line 51 33, credit 18. The local tax of line 67 is 10 %
      // of 9, not 1 - 0.
      {"line 67 local tax of the difference", 9'000'826, 6, {15, 1, 16}, {6, 0, 6}, {9, 0, 9}},
      // -0.5 won truncates toward zero, to 0, not to -1.
      {"negative local tax truncated toward zero",
       9'000'826,
       20,
       {15, 1, 16},
       {20, 2, 22},
       {-5, 0, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet s({{TotalSalary, c.salary}, {WithheldIncomeTax, c.withheld}});
    EXPECT_EQ(Columns(s, Line64IncomeTax, Line64LocalTax, Line64Total), c.line64);
    EXPECT_EQ(Columns(s, Line65IncomeTax, Line65LocalTax, Line65Total), c.line65);
    EXPECT_EQ(Columns(s, Line67IncomeTax, Line67LocalTax, Line67Total), c.line67);
  }
}

}  // namespace
}  // namespace wendrup
