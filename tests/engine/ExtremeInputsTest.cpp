// Inputs whose sums and products leave the 32-bit range. The results are
// formed in 64 bits and stored saturated; the expected values below follow
// from that. Under -fsanitize=undefined an overflow or an out-of-range
// conversion on any of these paths aborts the test.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

void TypeEveryInput(TestSheet& sheet, int32_t value) {
  for (int i = 0; i < kInputSlotCount; ++i) sheet.Type(static_cast<Slot>(i), std::to_string(value));
}

TEST(ExtremeInputs, LargestSalaryAlone) {
  const TestSheet sheet({{TotalSalary, kMax}});
  // 13,750,000 + 2,102,483,647 * 5 / 100: the product needs 64 bits.
  EXPECT_EQ(sheet[Line22EarnedIncomeDeduction], 118'874'182);
  EXPECT_EQ(sheet[Line23EarnedIncome], 2'028'609'465);
  EXPECT_EQ(sheet[Line42IncomeAfterDeductions], 2'026'609'465);
  EXPECT_EQ(sheet[Line46Cards], 0);
  EXPECT_EQ(sheet[Line51CalculatedTax], 696'173'312);  // 709,313,312.75 - 13,140,000
  EXPECT_EQ(sheet[Line67IncomeTax], 695'673'312);
  EXPECT_EQ(sheet[Line67Total], 765'240'643);  // + 69,567,331
}

TEST(ExtremeInputs, EveryInputAtTheLargestValue) {
  TestSheet sheet;
  TypeEveryInput(sheet, kMax);
  sheet.Compute();
  EXPECT_EQ(sheet[Line26Dependents], kMax);  // three times the largest, saturated
  EXPECT_EQ(sheet[Line26Count], kMax);
  EXPECT_EQ(sheet[Line31MultiChild], kMax);
  EXPECT_EQ(sheet[Line32Pension], kMax);
  EXPECT_EQ(sheet[Line33RetirementPension], 3'000'000);
  EXPECT_EQ(sheet[Line44PensionSavings], 0);  // line 33 took the shared ceiling
  EXPECT_EQ(sheet[Line46Cards], 5'000'000);
  EXPECT_EQ(sheet[Line42IncomeAfterDeductions], 0);
  EXPECT_EQ(sheet[Line49OtherDeductionsTotal], kMax);
  EXPECT_EQ(sheet[Line51CalculatedTax], 0);
  EXPECT_EQ(sheet[Line63CreditsTotal], 0);
  EXPECT_EQ(sheet[Line57TaxUnionCredit], 0);  // every credit cut back to the tax of 0
  // The income tax of a total is held at 1,952,257,861, whose local tax of
  // 195,225,786 makes 2,147,483,647: each total stays the sum of its parts.
  EXPECT_EQ(sheet[Line65IncomeTax], 1'952'257'861);
  EXPECT_EQ(sheet[Line65LocalTax], 195'225'786);
  EXPECT_EQ(sheet[Line65Total], kMax);
  EXPECT_EQ(sheet[Line67IncomeTax], -1'952'257'861);  // 0 - 1,952,257,861
  EXPECT_EQ(sheet[Line67LocalTax], -195'225'786);
  EXPECT_EQ(sheet[Line67Total], -kMax);
}

TEST(ExtremeInputs, EveryInputAtTheSmallestValue) {
  TestSheet sheet;
  TypeEveryInput(sheet, kMin);
  sheet.Compute();
  EXPECT_EQ(sheet[Line22EarnedIncomeDeduction], kMin);
  EXPECT_EQ(sheet[Line23EarnedIncome], 0);
  EXPECT_EQ(sheet[Line26Dependents], kMin);
  EXPECT_EQ(sheet[Line31MultiChild], 0);
  EXPECT_EQ(sheet[Line38Donations], kMin);
  EXPECT_EQ(sheet[Line40SpecialOrStandard], 1'000'000);
  // Nine deduction lines at the smallest value subtracted: saturated high.
  EXPECT_EQ(sheet[Line42IncomeAfterDeductions], kMax);
  EXPECT_EQ(sheet[Line49OtherDeductionsTotal], 0);
  EXPECT_EQ(sheet[Line51CalculatedTax], 738'479'276);  // 751,619,276.45 - 13,140,000
  EXPECT_EQ(sheet[Line63CreditsTotal], kMin);
  // 738,479,276 + 2,147,483,648, held at 1,952,257,861 (+ 195,225,786).
  EXPECT_EQ(sheet[Line64IncomeTax], 1'952'257'861);
  EXPECT_EQ(sheet[Line64Total], kMax);
  EXPECT_EQ(sheet[Line65IncomeTax], -1'952'257'861);
  EXPECT_EQ(sheet[Line65LocalTax], -195'225'786);  // -195,225,786.1 toward zero
  EXPECT_EQ(sheet[Line65Total], -kMax);
  EXPECT_EQ(sheet[Line67IncomeTax], 1'952'257'861);  // 3,904,515,722, held
  EXPECT_EQ(sheet[Line67Total], kMax);
}

// Each total of lines 64, 65 and 67 is the sum of its two parts as the
// panel shows them (turned for a refund), at the limits as well.
TEST(ExtremeInputs, TotalsAreTheSumOfTheirShownParts) {
  constexpr Slot kTotals[][3] = {{Line64IncomeTax, Line64LocalTax, Line64Total},
                                 {Line65IncomeTax, Line65LocalTax, Line65Total},
                                 {Line67IncomeTax, Line67LocalTax, Line67Total}};
  for (const int32_t value : {kMax, kMin, kMax - 1, kMin + 1}) {
    for (const std::vector<Slot>& given :
         {std::vector<Slot>{}, std::vector<Slot>{WithheldIncomeTax}, std::vector<Slot>{TotalSalary},
          std::vector<Slot>{TotalSalary, WithheldIncomeTax}}) {
      TestSheet sheet;
      if (given.empty())
        TypeEveryInput(sheet, value);
      else
        for (const Slot slot : given) sheet.Type(slot, std::to_string(value));
      sheet.Compute();
      for (const auto& [income, local, total] : kTotals) {
        SCOPED_TRACE(std::string(kSlotNames[total]) + " at " + std::to_string(value));
        EXPECT_EQ(int64_t{ShownValue(sheet.Sheet(), income)} + ShownValue(sheet.Sheet(), local),
                  ShownValue(sheet.Sheet(), total));
      }
    }
  }
}

// Each input at each limit in turn, beside an ordinary salary, so that every
// path meets a huge value while the others stay in range. Whatever the
// inputs, these bounds of the form hold.
TEST(ExtremeInputs, EachInputAtEachLimitKeepsTheBounds) {
  for (int i = 0; i < kInputSlotCount; ++i) {
    for (const int32_t value : {kMax, kMin}) {
      SCOPED_TRACE(std::string(kSlotNames[i]) + "=" + std::to_string(value));
      TestSheet sheet;
      sheet.Type(TotalSalary, "30000000");
      sheet.Type(WithheldIncomeTax, "1000000");
      sheet.Type(static_cast<Slot>(i), std::to_string(value));
      sheet.Compute();
      EXPECT_LE(sheet[Line33RetirementPension], 3'000'000);
      EXPECT_GE(sheet[Line42IncomeAfterDeductions], 0);
      EXPECT_GE(sheet[Line46Cards], 0);
      EXPECT_LE(sheet[Line46Cards], 5'000'000);
      EXPECT_GE(sheet[Line49OtherDeductionsTotal], 0);
      EXPECT_GE(sheet[Line50TaxBase], 0);
      EXPECT_LE(sheet[Line56EarnedIncomeCredit], 500'000);
      EXPECT_LE(sheet[Line63CreditsTotal], sheet[Line51CalculatedTax]);
    }
  }
}

}  // namespace
}  // namespace wendrup
