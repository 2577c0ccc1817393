// A year of the test's own settles a scenario in the same program as 2008:
// the sheet computes for the year it is given, not for one built in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/ExplainedLines.h"
#include "inputs/SheetFromFields.h"
#include "engine/TaxYear.h"
#include "inputs/InputFile.h"
#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

// 2008 with other rates in the brackets of line 51: 6, 16, 25 and 35 %.
// Progressive deductions: 12,000,000 x 10% = 1,200,000; 1,200,000 +
// 46,000,000 x 9% = 5,340,000; 5,340,000 + 88,000,000 x 10% = 14,140,000.
constexpr TaxYear kOtherBrackets = [] {
  TaxYear year = kTaxYear2008;
  year.tax_brackets = {
      {{0, {6, 100}}, {12'000'000, {16, 100}}, {46'000'000, {25, 100}}, {88'000'000, {35, 100}}}};
  return WithDerivedRows(year);
}();
static_assert(BracketsJoin(kOtherBrackets.tax_brackets));
static_assert(kOtherBrackets.tax_rate_rows[3].deduction == 14'140'000);

FieldValues ScenarioFields(const std::string& name) {
  const fs::path path = fs::path(WENDRUP_SCENARIOS_DIR) / "2008" / name;
  const InputFile file = ParseInputFile(testing::ReadFile(path));
  EXPECT_FALSE(file.error) << path;
  return file.values;
}

TEST(OtherYear, SettlesAScenarioBeside2008) {
  const FieldValues fields = ScenarioFields("tax-top-of-seventeen-percent.txt");
  SheetFromFields year_2008(kTaxYear2008), other(kOtherBrackets);
  // One after the other and back: neither sheet takes the other's year.
  const SettlementSheet& by_2008 = year_2008.Compute(fields);
  const SettlementSheet& by_other = other.Compute(fields);

  // 2008, as the scenario's own file works it out: a tax base of
  // 46,000,000 at 17 % less 1,080,000.
  EXPECT_EQ(by_2008[Line50TaxBase], 46'000'000);
  EXPECT_EQ(by_2008[Line51CalculatedTax], 6'740'000);
  EXPECT_EQ(by_2008[Line67Total], 6'864'000);

  // The other brackets: the same base; 51: 46,000,000 x 16% - 1,200,000 =
  // 6,160,000. 56: 275,000 + 5,660,000 x 30% is above the ceiling: 500,000.
  // 64: 5,660,000, 566,000 (10 %), 6,226,000; nothing withheld: 67 is 64.
  EXPECT_EQ(by_other[Line50TaxBase], 46'000'000);
  EXPECT_EQ(by_other[Line51CalculatedTax], 6'160'000);
  EXPECT_EQ(by_other[Line56EarnedIncomeCredit], 500'000);
  EXPECT_EQ(by_other[Line64IncomeTax], 5'660'000);
  EXPECT_EQ(by_other[Line64LocalTax], 566'000);
  EXPECT_EQ(by_other[Line67Total], 6'226'000);

  // 2008's sheet computed again still settles 2008.
  EXPECT_EQ(year_2008.Compute(fields)[Line51CalculatedTax], 6'740'000);
}

}  // namespace
}  // namespace wendrup
