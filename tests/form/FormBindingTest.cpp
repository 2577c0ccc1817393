// The 61 bindings of the form's edits to the settlement sheet.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "inputs/FillRules.h"
#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

// Where each input slot's edit is: its row, whether it is the row's
// secondary edit, and which of the row's edits of that class.
struct Bound {
  int row;
  bool secondary = false;
  int nth = 0;
};
constexpr bool S = true;

// clang-format off
const Bound kExpected[kInputSlotCount] = {
    {1}, {2}, {3}, {5}, {6}, {7}, {9}, {10}, {11}, {12},         //  0 to  9
    {13}, {16}, {17}, {20}, {21}, {22}, {23}, {25}, {26}, {28},  // 10 to 19
    {30}, {31}, {32}, {33}, {35}, {36}, {37}, {38}, {38, !S, 1}, {40},  // 20 to 29
    {41, S}, {42}, {43}, {44}, {45}, {46}, {14}, {59}, {48}, {49},      // 30 to 39
    {50}, {51}, {52}, {18}, {53}, {55}, {56}, {57}, {58}, {61},  // 40 to 49
    {62}, {63}, {5, S}, {6, S}, {7, S}, {9, S}, {10, S}, {11, S}, {13, S}, {14, S},  // 50 to 59
    {41},                                                        // 60
};
// clang-format on

using FormBinding = FormTest;

TEST_F(FormBinding, EveryInputSlotReadsItsOwnEdit) {
  // A different number in every edit, decreasing so that the medical
  // expenses of row 26 stay below row 25's and are not lowered.
  std::map<int32_t, const CEditTrans*> shown;
  int32_t next = 900'000;
  for (CSubEdit& edit : form.SecondaryEdits()) {
    edit.setText(QString::number(next));
    shown[next--] = &edit;
  }
  // After the secondary edits, which fill some of the amounts.
  for (CMoneyEdit& edit : form.AmountEdits()) {
    edit.setText(QString::number(next));
    shown[next--] = &edit;
  }
  sheet.Compute();

  std::map<const CEditTrans*, int> bound_to;
  for (int slot = 0; slot < kInputSlotCount; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const Bound& b = kExpected[slot];
    const CEditTrans* expected = b.secondary ? static_cast<CEditTrans*>(&SecondaryOf(b.row, b.nth))
                                             : &AmountOf(b.row, b.nth);
    const auto it = shown.find(sheet.Value(slot));
    ASSERT_NE(it, shown.end()) << "reads no edit";
    EXPECT_EQ(it->second, expected);
    EXPECT_TRUE(bound_to.emplace(it->second, slot).second) << "an edit bound twice";
  }
  EXPECT_EQ(bound_to.size(), 61u);
}

TEST_F(FormBinding, PoliticalDonationFeedsBothSlotsOfItsRow) {
  constexpr int kPoliticalRow = 41;
  CSubEdit& donation = SecondaryOf(kPoliticalRow);
  Focus(donation);
  Type(donation, "150000");
  Leave();
  sheet.Compute();
  EXPECT_EQ(sheet[PoliticalDonation], 150'000);
  EXPECT_EQ(sheet[PoliticalDonationExcess], 50'000);
}

TEST_F(FormBinding, SheetReadsTheCurrentTextThroughTheEdits) {
  CMoneyEdit& salary = *form.FirstAmountEdit();
  Focus(salary);
  Type(salary, "30000000");
  sheet.Compute();
  EXPECT_EQ(sheet[TotalSalary], 30'000'000);
  EXPECT_EQ(salary.Utf8Text(), "30,000,000");
  // Payment edits showing their prompts read as 0.
  EXPECT_EQ(sheet[HousingSavings], 0);
}

TEST(FormLifetime, DestroyedFormLeavesNothingBoundToTheSheet) {
  SettlementSheet sheet;
  {
    QWidget host;
    CDlgBody1 form(&host, sheet);
    ASSERT_TRUE(form.Create(&host));
    form.FirstAmountEdit()->setText("1,000,000");
    sheet.Compute();
    ASSERT_EQ(sheet[TotalSalary], 1'000'000);
  }
  sheet.Compute();  // would read destroyed edits if any were still bound
  EXPECT_EQ(sheet[TotalSalary], 0);
}

}  // namespace
}  // namespace wendrup::testing
