// The what-if table told in plain Korean, on the cases worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/TaxYear.h"
#include "inputs/SavingTips.h"

namespace wendrup {
namespace {

FieldValues Fields(std::initializer_list<std::pair<const char*, int32_t>> given) {
  FieldValues values{};
  for (const auto& [name, value] : given) values[FindField(name).value()] = value;
  return values;
}

const FieldWhatIf& Row(const WhatIfTable& table, const char* name) {
  const int field = FindField(name).value();
  return *std::find_if(table.rows.begin(), table.rows.end(),
                       [field](const FieldWhatIf& row) { return row.field == field; });
}

size_t Count(const std::vector<std::string>& tips, const std::string& tip) {
  return static_cast<size_t>(std::count(tips.begin(), tips.end(), tip));
}

TEST(SavingTips, PensionSavingsWithTheRoomLeftUnderTheLimit) {
  const FieldValues values = Fields({{"TotalSalary", 30'000'000}, {"PensionSavings", 1'250'000}});
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, values);
  const std::vector<std::string> tips = SavingTips(values, table);
  EXPECT_EQ(Count(tips,
                  "연금저축을 100,000원 더 내면 18,700원 덜 냅니다. 한도까지 1,750,000원 "
                  "남았습니다."),
            1u);
  // The edit's tooltip has the first sentence alone.
  EXPECT_EQ(FieldFigure(values, table, Row(table, "PensionSavings")),
            "연금저축을 100,000원 더 내면 18,700원 덜 냅니다.");
  // Most first: a disabled person's 2,000,000 (as much as a birth, which
  // comes later in the form) takes line 50 to 12,500,000: tax 1,045,000,
  // credit 545,000 x 30 % + 275,000 = 438,500, line 67 606,500 + 60,650 =
  // 667,150; 973,500 - 667,150 = 306,350.
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.front(), "장애인이 1명 더 있으면 306,350원 덜 냅니다.");
}

TEST(SavingTips, CardSpendingBelowTheShareOfTheSalary) {
  const FieldValues values = Fields({{"TotalSalary", 30'000'000}, {"CardSpending", 4'000'000}});
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, values);
  const std::vector<std::string> tips = SavingTips(values, table);
  // 20 % of 30,000,000 is 6,000,000; 6,000,000 - 4,000,000 = 2,000,000.
  const std::string threshold =
      "신용카드 등 사용액이 총급여의 20% 6,000,000원을 2,000,000원 더 넘어야 공제가 시작됩니다.";
  EXPECT_EQ(Count(tips, threshold), 1u);  // once for the three kinds of spending
  EXPECT_EQ(FieldFigure(values, table, Row(table, "CashReceipts")), threshold);
  // 100,000 of cards saves nothing yet, so it is no saving tip.
  for (const std::string& tip : tips)
    EXPECT_EQ(tip.find("신용·직불·선불카드로"), std::string::npos);
}

TEST(SavingTips, NothingForFieldsThatCannotSaveAnything) {
  // Salary 5,000,000: line 23 is 0, so is the tax, whatever else is entered.
  const FieldValues values = Fields({{"TotalSalary", 5'000'000}, {"CardSpending", 100'000}});
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, values);
  EXPECT_TRUE(SavingTips(values, table).empty());
  EXPECT_EQ(FieldFigure(values, table, Row(table, "CardSpending")),
            "신용·직불·선불카드로 100,000원 더 쓰면 세금은 그대로입니다.");
}

TEST(SavingTips, ARefundGrows) {
  // The worked example with 2,000,000 withheld is a refund; one head more
  // (line 42 14,750,000: tax 1,427,500, credit 500,000) gives 170,000 and
  // 17,000 more back.
  const FieldValues values =
      Fields({{"TotalSalary", 30'000'000}, {"WithheldIncomeTax", 2'000'000}});
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, values);
  EXPECT_EQ(StepSentence(table, Row(table, "ChildrenCount")),
            "부양가족 자녀가 1명 더 있으면 187,000원 더 돌려받습니다.");
  EXPECT_EQ(StepSentence(table, Row(table, "Spouse")),
            "배우자공제를 받으면 187,000원 더 돌려받습니다.");
}

}  // namespace
}  // namespace wendrup
