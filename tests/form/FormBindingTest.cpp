// The 61 bindings of the form's edits to the settlement sheet.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/TaxYear.h"
#include "inputs/FillRules.h"
#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

// Where each input slot's edit is: its row, by its caption as a screen
// reader hears it, whether it is the row's secondary edit, and which of the
// row's edits of that class. In slot order.
struct Bound {
  Slot slot;
  const char* row;
  bool secondary = false;
  int nth = 0;
};
constexpr bool S = true;

// clang-format off
const Bound kExpected[kInputSlotCount] = {
    {TotalSalary, "21.총급여"},
    {WithheldIncomeTax, "65.기납부세액"},
    {SpouseDeduction, "25.배우자공제"},
    {ParentsDeduction, "직계존속"},
    {ChildrenDeduction, "자녀"},
    {SiblingsDeduction, "형제자매"},
    {Elderly65To69Deduction, "만65-69세"},
    {Elderly70PlusDeduction, "만70세이상"},
    {DisabledDeduction, "28.장애인"},
    {FemaleHouseholderDeduction, "29.부녀자"},
    {ChildCareDeduction, "30.자녀양육비"},
    {NationalPension, "국민연금"},
    {PublicPension, "공무원연금"},
    {HealthInsurance, "건강보험"},
    {EmploymentInsurance, "고용보험"},
    {ProtectionInsurance, "일반보장성보험"},
    {DisabledProtectionInsurance, "장애인보장성보험"},
    {MedicalTotal, "A.의료비 총액"},
    {MedicalUncapped, "B.의료비총액(A)중 본인,장애인, 경로 우대자 의료비"},
    {EducationSelf, "A.본인"},
    {EducationPreschool, "B.유치원(만6세) 이하"},
    {EducationSchool, "C.초,중,고"},
    {EducationUniversity, "D.대학교"},
    {EducationDisabled, "E.장애인특수 교육비"},
    {HousingSavings, "A.장기주택"},
    {HousingSubscription, "B.청약저축"},
    {RentLoanRepayment, "C.임차차입원리금"},
    {MortgageInterestTo2003, "D.장기주택저당 /차입금 /이자상환액"},
    {MortgageInterestFrom2004, "D.장기주택저당 /차입금 /이자상환액", !S, 1},
    {StatutoryDonation, "A.법정기부금"},
    {PoliticalDonation, "B.정치자금기부금", S},
    {SpecialDonation100, "C1.특례기부금 (100%)"},
    {SpecialDonation50, "C2.특례기부금 (50%)"},
    {StockUnionDonation, "D.우리사주조합 기부금(30%)"},
    {DesignatedDonation, "E1.지정기부금 (15%)"},
    {ReligiousDonation, "E2.종교단체 (10%)"},
    {BirthAdoptionDeduction, "30-1.출산·입양자"},
    {LongTermStockSavings, "48.장기주식형저축"},
    {WeddingCost, "혼인비용"},
    {FuneralCost, "장례비용"},
    {MovingCost, "이사비용"},
    {PersonalPensionSavings, "43.개인연금저축"},
    {PensionSavings, "44.연금저축"},
    {RetirementPension, "33.퇴직연금"},
    {InvestmentUnion, "45.투자조합출자"},
    {CardSpending, "A.신용·직불· 선불카드"},
    {CashReceipts, "B.현금영수증"},
    {TuitionGiro, "C.학원비 지로납부"},
    {StockUnionContribution, "47.우리사주 조합출자금"},
    {TaxUnionCredit, "57.납세조합"},
    {HousingLoanInterestCredit, "58.주택차입금이자"},
    {ForeignTaxCredit, "60.외국납부"},
    {ParentsCount, "직계존속", S},
    {ChildrenCount, "자녀", S},
    {SiblingsCount, "형제자매", S},
    {Elderly65To69Count, "만65-69세", S},
    {Elderly70PlusCount, "만70세이상", S},
    {DisabledCount, "28.장애인", S},
    {ChildCareCount, "30.자녀양육비", S},
    {BirthAdoptionCount, "30-1.출산·입양자", S},
    {PoliticalDonationExcess, "B.정치자금기부금"},
};
// clang-format on

using FormBinding = FormTest;

TEST_F(FormBinding, EveryInputSlotReadsItsOwnEdit) {
  // A different number in every edit, decreasing so that the uncapped
  // medical expenses stay below the medical total and are not lowered.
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
    ASSERT_EQ(b.slot, slot) << "the table in slot order";
    const int row = RowCaptioned(QString::fromUtf8(b.row));
    const CEditTrans* expected =
        b.secondary ? static_cast<CEditTrans*>(&SecondaryOf(row, b.nth)) : &AmountOf(row, b.nth);
    const auto it = shown.find(sheet.Value(slot));
    ASSERT_NE(it, shown.end()) << "reads no edit";
    EXPECT_EQ(it->second, expected);
    EXPECT_TRUE(bound_to.emplace(it->second, slot).second) << "an edit bound twice";
  }
  EXPECT_EQ(bound_to.size(), 61u);
}

TEST_F(FormBinding, PoliticalDonationFeedsBothSlotsOfItsRow) {
  CSubEdit& donation = SecondaryOf(RowNumberOf(PoliticalDonation));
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
  SettlementSheet sheet{kTaxYear2008};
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
