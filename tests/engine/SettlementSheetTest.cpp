// The sheet as a whole: reading bound controls, the worked example end to
// end, and what repeated or unbound computations leave in the slots.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/TaxYear.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

std::array<int32_t, kSlotCount> AllSlots(const SettlementSheet& sheet) {
  std::array<int32_t, kSlotCount> values{};
  for (int i = 0; i < kSlotCount; ++i) values[i] = sheet.Value(i);
  return values;
}

TEST(SettlementSheet, ReadsEachInputFromItsOwnControl) {
  TestSheet sheet;
  for (int i = 0; i < kInputSlotCount; ++i)
    sheet.Type(static_cast<Slot>(i), std::to_string(1'000 + i) + "원");
  sheet.Compute();
  for (int i = 0; i < kInputSlotCount; ++i) {
    // MedicalUncapped (1,018) is above MedicalTotal (1,017) and is lowered.
    const int32_t expected = i == MedicalUncapped ? 1'000 + MedicalTotal : 1'000 + i;
    EXPECT_EQ(sheet.Sheet().Value(i), expected) << kSlotNames[i];
  }
}

TEST(SettlementSheet, WorkedExampleFromTypedText) {
  TestSheet sheet;
  sheet.Type(TotalSalary, "30,000,000");
  sheet.Type(WithheldIncomeTax, " 1,000,000");
  sheet.Type(PensionSavings, "불입액 입력");  // an empty payment edit
  sheet.Compute();
  EXPECT_EQ(sheet[Line21Salary], 30'000'000);
  EXPECT_EQ(sheet[Line22EarnedIncomeDeduction], 12'250'000);
  EXPECT_EQ(sheet[Line23EarnedIncome], 17'750'000);
  EXPECT_EQ(sheet[Line40SpecialOrStandard], 1'000'000);
  EXPECT_EQ(sheet[Line42IncomeAfterDeductions], 15'750'000);
  EXPECT_EQ(sheet[Line44PensionSavings], 0);
  EXPECT_EQ(sheet[Line49OtherDeductionsTotal], 0);
  EXPECT_EQ(sheet[Line50TaxBase], 15'750'000);
  EXPECT_EQ(sheet[Line51CalculatedTax], 1'597'500);  // 2,677,500 - 1,080,000
  EXPECT_EQ(sheet[Line56EarnedIncomeCredit], 500'000);
  EXPECT_EQ(sheet[Line63CreditsTotal], 500'000);
  EXPECT_EQ(sheet[Line64Total], 1'207'250);
  EXPECT_EQ(sheet[Line65Total], 1'100'000);
  EXPECT_EQ(sheet[Line67IncomeTax], 97'500);
  EXPECT_EQ(sheet[Line67LocalTax], 9'750);
  EXPECT_EQ(sheet[Line67Total], 107'250);  // above 0: to be paid
}

TEST(SettlementSheet, ShownValueTurnsTheSignOfARefundOnLine67Only) {
  // 30,000,000 salary, 2,000,000 withheld: line 64 as in the worked example
  // (1,097,500 / 109,750 / 1,207,250), line 65 2,000,000 / 200,000 /
  // 2,200,000, so line 67 is -902,500 / -90,250 / -992,750: a refund.
  const TestSheet refund({{TotalSalary, 30'000'000}, {WithheldIncomeTax, 2'000'000}});
  ASSERT_EQ(refund[Line67Total], -992'750);
  EXPECT_EQ(ShownValue(refund.Sheet(), Line67IncomeTax), 902'500);
  EXPECT_EQ(ShownValue(refund.Sheet(), Line67LocalTax), 90'250);
  EXPECT_EQ(ShownValue(refund.Sheet(), Line67Total), 992'750);
  EXPECT_EQ(ShownValue(refund.Sheet(), Line65Total), 2'200'000);
  EXPECT_EQ(ShownValue(refund.Sheet(), Line64IncomeTax), 1'097'500);

  // The worked example pays 97,500 / 9,750 / 107,250: shown as it is.
  const TestSheet payment({{TotalSalary, 30'000'000}, {WithheldIncomeTax, 1'000'000}});
  EXPECT_EQ(ShownValue(payment.Sheet(), Line67IncomeTax), 97'500);
  EXPECT_EQ(ShownValue(payment.Sheet(), Line67Total), 107'250);

  // The largest refund: a salary of 1,000,000 is all deducted on line 22,
  // so line 64 is 0; the withheld 2,147,483,647 is held at 1,952,257,861,
  // whose total with 195,225,786 is the largest value, shown turned.
  const TestSheet huge({{TotalSalary, 1'000'000}, {WithheldIncomeTax, 2'147'483'647}});
  ASSERT_EQ(huge[Line67Total], -2'147'483'647);
  EXPECT_EQ(ShownValue(huge.Sheet(), Line67IncomeTax), 1'952'257'861);
  EXPECT_EQ(ShownValue(huge.Sheet(), Line67LocalTax), 195'225'786);
  EXPECT_EQ(ShownValue(huge.Sheet(), Line67Total), 2'147'483'647);

  // Empty, line 67 is 0: a refund of 0, shown as 0.
  TestSheet empty;
  empty.Compute();
  EXPECT_EQ(ShownValue(empty.Sheet(), Line67Total), 0);
}

TEST(SettlementSheet, NoBoundControlsIsARefundOfZero) {
  SettlementSheet sheet{kTaxYear2008};
  sheet.Compute();
  for (int i = 0; i < kSlotCount; ++i) {
    // Only the self deduction and the standard deduction are never 0.
    const bool fixed = i == Line24Self || i == Line40SpecialOrStandard;
    EXPECT_EQ(sheet.Value(i), fixed ? 1'000'000 : 0) << kSlotNames[i];
  }
}

class RepeatedCompute : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet_.Type(TotalSalary, "42,000,000");
    sheet_.Type(WithheldIncomeTax, "3,000,000");
    sheet_.Type(MedicalTotal, "3,000,000");
    sheet_.Type(MedicalUncapped, "5,000,000");  // lowered to 3,000,000 by each run
    sheet_.Type(ChildrenCount, "3");
    sheet_.Type(CardSpending, "20,000,000");
    sheet_.Type(PoliticalDonation, "250,000");
    sheet_.Type(PoliticalDonationExcess, "150,000");
    sheet_.Compute();
  }
  TestSheet sheet_;
};

TEST_F(RepeatedCompute, SecondRunGivesIdenticalSlots) {
  const auto first = AllSlots(sheet_.Sheet());
  ASSERT_EQ(sheet_[MedicalUncapped], 3'000'000);
  sheet_.Compute();
  EXPECT_EQ(AllSlots(sheet_.Sheet()), first);
}

TEST_F(RepeatedCompute, LoweredInputIsReadAgainFromItsControl) {
  sheet_.Type(MedicalUncapped, "1,000");
  sheet_.Compute();
  EXPECT_EQ(sheet_[MedicalUncapped], 1'000);
}

TEST_F(RepeatedCompute, EveryComputedSlotIsRewritten) {
  for (int i = 0; i < kInputSlotCount; ++i) sheet_.Sheet().Bind(static_cast<Slot>(i), nullptr);
  sheet_.Compute();
  SettlementSheet fresh{kTaxYear2008};
  fresh.Compute();
  EXPECT_EQ(AllSlots(sheet_.Sheet()), AllSlots(fresh));
}

}  // namespace
}  // namespace wendrup
