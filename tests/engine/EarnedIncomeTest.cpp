// Stage 1: the earned-income deduction (lines 21 to 23) and the personal
// deductions with their head counts (lines 24 to 31).
#include <gtest/gtest.h>

#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

// Feeds named inputs into a fresh TestSheet and reads the computed lines back by name, checking
// the salary deduction at its bracket boundaries, the sums of personal deductions and head counts,
// and the amount for several children. A bracket adds a percentage of the salary above its lower
// boundary to the deduction reached there, in whole won with the fraction cut off. The boundary
// rows and the rows one won below them show a bracket that starts too early or too late.
TEST(EarnedIncome, DeductionByBracket) {
  struct Case {
    const char* name;
    int32_t salary;
    int32_t deduction;  // line 22; line 23 is salary - deduction
  } const cases[] = {
      {"nothing", 0, 0},
      {"negative salary is all deducted", -1'000, -1'000},
      {"top of the first bracket", 4'999'999, 4'999'999},
      {"first boundary", 5'000'000, 5'000'000},
      {"half won truncated", 5'000'001, 5'000'000},       // 5,000,000 + 1 * 50 / 100
      {"top of the 50% bracket", 14'999'999, 9'999'999},  // 5,000,000 + 499,999,950 / 100
      {"second boundary", 15'000'000, 10'000'000},
      {"15% bracket", 20'000'003, 10'750'000},  // 10,000,000 + 75,000,045 / 100
      // Multiplying before dividing: 10,000,000 + 224,999,985 / 100; dividing
      // first would give 10,000,000 + 149,999 * 15 = 12,249,985.
      {"top of the 15% bracket", 29'999'999, 12'249'999},
      {"third boundary", 30'000'000, 12'250'000},
      {"top of the 10% bracket", 44'999'999, 13'749'999},  // 12,250,000 + 149,999,990 / 100
      {"fourth boundary", 45'000'000, 13'750'000},
      {"5% bracket", 100'000'000, 16'500'000},  // 13,750,000 + 275,000,000 / 100
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{TotalSalary, c.salary}});
    EXPECT_EQ(sheet[Line21Salary], c.salary);
    EXPECT_EQ(sheet[Line22EarnedIncomeDeduction], c.deduction);
    EXPECT_EQ(sheet[Line23EarnedIncome], c.salary - c.deduction);
    EXPECT_EQ(sheet[Line24Self], 1'000'000);
  }
}

// Every amount and count lands on its own line; distinct powers of ten show a
// term that is missing, doubled or on the wrong line.
TEST(PersonalDeductions, LinesAndHeadCountsAddTheirInputs) {
  // Amounts and head counts are independent inputs: an amount is not multiplied by its count.
  // Where both exist for one item they differ, such as 2 and 3 for the disabled or 4 and 5 for
  // child care, so reading one in place of the other shows.
  const TestSheet sheet({
      {SpouseDeduction, 1},
      {ParentsDeduction, 10},
      {ChildrenDeduction, 100},
      {SiblingsDeduction, 1'000},
      {Elderly65To69Deduction, 10'000},
      {Elderly70PlusDeduction, 100'000},
      {DisabledDeduction, 2},
      {FemaleHouseholderDeduction, 3},
      {ChildCareDeduction, 4},
      {BirthAdoptionDeduction, 5},
      {ParentsCount, 1},
      {ChildrenCount, 1},
      {SiblingsCount, 4},
      {Elderly65To69Count, 8},
      {Elderly70PlusCount, 16},
      {DisabledCount, 3},
      {ChildCareCount, 5},
      {BirthAdoptionCount, 6},
  });
  EXPECT_EQ(sheet[Line25Spouse], 1);
  EXPECT_EQ(sheet[Line26Dependents], 1'110);
  EXPECT_EQ(sheet[Line27Elderly], 110'000);
  EXPECT_EQ(sheet[Line28Disabled], 2);
  EXPECT_EQ(sheet[Line29FemaleHouseholder], 3);
  EXPECT_EQ(sheet[Line30ChildCare], 4);
  EXPECT_EQ(sheet[Line30_1BirthAdoption], 5);
  EXPECT_EQ(sheet[Line26Count], 6);   // 1 + 1 + 4
  EXPECT_EQ(sheet[Line27Count], 24);  // 8 + 16
  EXPECT_EQ(sheet[Line28Count], 3);
  EXPECT_EQ(sheet[Line30Count], 5);
  EXPECT_EQ(sheet[Line31Count], 1);
  EXPECT_EQ(sheet[Line30_1Count], 6);
}

// From two children on, the amount is 1,000,000 for each child less 1,500,000. One child would
// give -500,000 by that formula, so the lower bound of two is what keeps the line from going
// negative.
TEST(PersonalDeductions, MultiChildFromTheNumberOfChildren) {
  struct Case {
    const char* name;
    int32_t children;
    int32_t line31;
  } const cases[] = {
      {"negative count", -3, 0},         // fewer than two: nothing
      {"no child", 0, 0},                // fewer than two: nothing
      {"one child", 1, 0},               // fewer than two: nothing
      {"two children", 2, 500'000},      // 2,000,000 - 1,500,000
      {"three children", 3, 1'500'000},  // 3,000,000 - 1,500,000
      {"four children", 4, 2'500'000},   // 4,000,000 - 1,500,000
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{ChildrenCount, c.children}});
    EXPECT_EQ(sheet[Line31MultiChild], c.line31);
    // The count is passed on unchanged even where it earns nothing: -3 stays -3 while the amount
    // is 0.
    EXPECT_EQ(sheet[Line31Count], c.children);
  }
}

}  // namespace
}  // namespace wendrup
