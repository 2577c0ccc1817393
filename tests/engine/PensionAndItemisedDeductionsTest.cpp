// Stage 2: pension and insurance ceilings, the medical, housing and donation
// rules, wedding/funeral/moving, the standard deduction and line 42.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

TEST(PensionAndInsurance, OnlyTheCappedKindsAreCapped) {
  {
    SCOPED_TRACE("national pension capped, public pension added in full");
    // The extra 100 shows the order of the steps: the ceiling is applied to the national pension
    // before the public pension is added. Capping the sum would give 1,944,000.
    const TestSheet sheet({{NationalPension, 2'000'000}, {PublicPension, 100}});
    EXPECT_EQ(sheet[Line32Pension], 1'944'100);  // 1,944,000 + 100
  }
  {
    SCOPED_TRACE("public pension alone has no ceiling");
    const TestSheet sheet({{PublicPension, 9'000'000}});
    EXPECT_EQ(sheet[Line32Pension], 9'000'000);
  }
  {
    SCOPED_TRACE("retirement pension capped");
    const TestSheet sheet({{RetirementPension, 3'000'001}});
    EXPECT_EQ(sheet[Line33RetirementPension], 3'000'000);
  }
  {
    SCOPED_TRACE("protection kinds capped, health and employment not");
    // One protection kind is above 1,000,000 and the other one won below it, so the result shows a
    // ceiling for each kind. A shared ceiling would give 1,000,300.
    const TestSheet sheet({{ProtectionInsurance, 1'500'000},
                           {DisabledProtectionInsurance, 999'999},
                           {HealthInsurance, 100},
                           {EmploymentInsurance, 200}});
    EXPECT_EQ(sheet[Line34Insurance], 2'000'299);  // 1,000,000 + 999,999 + 100 + 200
  }
  {
    SCOPED_TRACE("disabled protection capped");
    const TestSheet sheet({{DisabledProtectionInsurance, 1'200'000}, {HealthInsurance, 5'000'000}});
    EXPECT_EQ(sheet[Line34Insurance], 6'000'000);  // 1,000,000 + 5,000,000
  }
}

TEST(Medical, AboveThreePercentOfSalaryUpToTheCeilingPlusUncapped) {
  struct Case {
    const char* name;
    int32_t salary;
    int32_t total;
    int32_t uncapped;
    int32_t line35;
    int32_t uncapped_after;  // MedicalUncapped as the sheet holds it afterwards
  } const cases[] = {
      // At 30,000,000 the 3 % floor is 900,000.
      {"above the floor", 30'000'000, 2'000'000, 0, 1'100'000, 0},
      {"below the floor", 30'000'000, 800'000, 0, 0, 0},
      {"ceiling without uncapped", 30'000'000, 7'000'000, 0, 5'000'000, 0},
      {"negative uncapped counts as none", 30'000'000, 7'000'000, -100, 5'000'000, -100},
      {"uncapped added above the ceiling", 30'000'000, 7'000'000, 500'000, 5'500'000, 500'000},
      {"uncapped beyond what is above", 30'000'000, 9'000'000, 3'000'000, 8'000'000, 3'000'000},
      {"uncapped lowered to the total", 30'000'000, 3'000'000, 5'000'000, 2'100'000, 3'000'000},
      // 30,000,033 * 0.03 = 900,000.99, truncated to 900,000.
      {"floor truncated, not rounded", 30'000'033, 1'000'000, 0, 100'000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet(
        {{TotalSalary, c.salary}, {MedicalTotal, c.total}, {MedicalUncapped, c.uncapped}});
    EXPECT_EQ(sheet[Line35Medical], c.line35);
    EXPECT_EQ(sheet[MedicalUncapped], c.uncapped_after);
  }
}

TEST(Education, FiveKindsAddedWithoutCeiling) {
  // The 5 keeps the smallest kind visible in the last digit of the sum, where leaving it out would
  // show at once.
  const TestSheet sheet({{EducationSelf, 10'000'000},
                         {EducationPreschool, 2'000'000},
                         {EducationSchool, 3'000'000},
                         {EducationUniversity, 9'000'000},
                         {EducationDisabled, 5}});
  EXPECT_EQ(sheet[Line36Education], 24'000'005);
}

// Each ceiling limits the running sum, not just the kind added last, so the steps must keep their
// order: savings, subscription and rent loan up to 3,000,000, then the older interest up to
// 6,000,000, then the newer up to 10,000,000. With the last ceiling alone, the first row would
// give 4,000,000.
TEST(Housing, ThreeNestedCeilings) {
  struct Case {
    const char* name;
    int32_t savings, subscription, rent_loan, to_2003, from_2004;
    int32_t line37;
  } const cases[] = {
      {"savings kinds share 3,000,000", 2'000'000, 2'000'000, 0, 0, 0, 3'000'000},
      {"rent loan in the first ceiling", 0, 0, 3'500'000, 0, 0, 3'000'000},
      // min(3,000,000 + 4,000,000, 6,000,000) + 5,000,000, capped at 10,000,000.
      {"all three ceilings", 2'000'000, 2'000'000, 0, 4'000'000, 5'000'000, 10'000'000},
      {"pre-2004 interest capped at 6,000,000", 0, 0, 0, 7'000'000, 0, 6'000'000},
      {"post-2003 interest up to 10,000,000", 1'000'000, 0, 0, 0, 12'000'000, 10'000'000},
      {"below every ceiling", 1'000'000, 0, 500'000, 2'000'000, 3'000'000, 6'500'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{HousingSavings, c.savings},
                           {HousingSubscription, c.subscription},
                           {RentLoanRepayment, c.rent_loan},
                           {MortgageInterestTo2003, c.to_2003},
                           {MortgageInterestFrom2004, c.from_2004}});
    EXPECT_EQ(sheet[Line37Housing], c.line37);
  }
}

// All at a salary of 30,000,000: E = line 23 = 17,750,000.
TEST(Donations, EachKindLimitedByWhatTheEarlierOnesLeft) {
  // The percentages apply to the rest of E after the kinds before, so changing the order changes
  // the result. Statutory 10,000,000 leaves 7,750,000, to which the special 100% donation of
  // 10,000,000 is cut. Designated and religious donations are the exception: both percentages use
  // the same rest, and the religious one must also fit into what the designated one left of the 15
  // %.
  struct Case {
    const char* name;
    std::vector<std::pair<Slot, int32_t>> donations;
    int32_t line38;
  } const cases[] = {
      {"statutory capped at E", {{StatutoryDonation, 20'000'000}}, 17'750'000},
      {"political: only the excess",
       {{PoliticalDonation, 300'000}, {PoliticalDonationExcess, 200'000}},
       200'000},
      {"special 100% takes what statutory left",
       {{StatutoryDonation, 10'000'000}, {SpecialDonation100, 10'000'000}},
       17'750'000},
      {"special 50% at half of E", {{SpecialDonation50, 9'000'000}}, 8'875'000},
      {"stock union at 30% of E", {{StockUnionDonation, 10'000'000}}, 5'325'000},
      {"designated at 15% of E", {{DesignatedDonation, 5'000'000}}, 2'662'500},
      {"religious at 10% of E", {{ReligiousDonation, 5'000'000}}, 1'775'000},
      {"designated and religious share 15%",
       {{DesignatedDonation, 5'000'000}, {ReligiousDonation, 5'000'000}},
       2'662'500},
      // 100,000 + min(5,000,000, 1,775,000, 2,662,500 - 100,000).
      {"religious keeps its 10% beside small designated",
       {{DesignatedDonation, 100'000}, {ReligiousDonation, 5'000'000}},
       1'875'000},
      {"negative special kinds count 0",
       {{SpecialDonation100, -500}, {SpecialDonation50, -500}},
       0},
      // A 1,000,000; B 200,000; C1 500,000 (rest 16,050,000); C2 8,025,000;
      // D min(3,000,000, 8,025,000 * 0.3 = 2,407,500); r = 5,617,500:
      // E1 min(1,000,000, 842,625) = 842,625; E2 min(2,000,000, 561,750, 0) = 0.
      {"the whole chain",
       {{StatutoryDonation, 1'000'000},
        {PoliticalDonationExcess, 200'000},
        {SpecialDonation100, 500'000},
        {SpecialDonation50, 9'000'000},
        {StockUnionDonation, 3'000'000},
        {DesignatedDonation, 1'000'000},
        {ReligiousDonation, 2'000'000}},
       12'975'125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A sheet made without a list is not computed yet, so the slots can be typed one by one before
    // the single Compute below.
    TestSheet sheet;
    sheet.Type(TotalSalary, "30000000");
    for (const auto& [slot, value] : c.donations) sheet.Type(slot, std::to_string(value));
    sheet.Compute();
    // The expected amounts are all worked out from this E. If it is wrong the test ends here,
    // instead of reporting donation rows that fail for a reason outside the donation rules.
    ASSERT_EQ(sheet[Line23EarnedIncome], 17'750'000);
    EXPECT_EQ(sheet[Line38Donations], c.line38);
  }
}

TEST(WeddingFuneralMoving, OnlyUpToTheSalaryLimit) {
  // The limit is a step, not a gradual reduction: one won of salary above 25,000,000 drops all
  // three costs, 3,000,000 together, to 0.
  for (const auto& [salary, line39] :
       {std::pair{25'000'000, 3'000'000}, std::pair{25'000'001, 0}}) {
    SCOPED_TRACE(salary);
    const TestSheet sheet({{TotalSalary, salary},
                           {WeddingCost, 1'000'000},
                           {FuneralCost, 1'000'000},
                           {MovingCost, 1'000'000}});
    EXPECT_EQ(sheet[Line39WeddingFuneralMoving], line39);
  }
}

// The two education amounts lie on either side of 1,000,000. The self deduction is taken although
// no input is set for it: 17,750,000 - 1,000,000 - 1,500,000 = 15,250,000.
TEST(IncomeAfterDeductions, StandardDeductionWhenTheSpecialsAreLess) {
  struct Case {
    const char* name;
    int32_t education;
    int32_t line40;
    int32_t line42;  // 17,750,000 - 1,000,000 (self) - line 40
  } const cases[] = {
      {"standard deduction", 500'000, 1'000'000, 15'750'000},
      {"special deductions", 1'500'000, 1'500'000, 15'250'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{TotalSalary, 30'000'000}, {EducationSelf, c.education}});
    EXPECT_EQ(sheet[Line40SpecialOrStandard], c.line40);
    EXPECT_EQ(sheet[Line42IncomeAfterDeductions], c.line42);
  }
}

TEST(IncomeAfterDeductions, SubtractsEveryDeductionLine) {
  const TestSheet sheet({
      {TotalSalary, 30'000'000},      // E = 17,750,000
      {SpouseDeduction, 1'000'000},   // line 25
      {ParentsDeduction, 1'000'000},  // line 26 with the children
      {ChildrenDeduction, 1'000'000},
      {ChildrenCount, 2},                     // line 31: 500,000
      {Elderly70PlusDeduction, 1'000'000},    // line 27
      {DisabledDeduction, 2'000'000},         // line 28
      {FemaleHouseholderDeduction, 500'000},  // line 29
      {ChildCareDeduction, 1'000'000},        // line 30
      {BirthAdoptionDeduction, 2'000'000},    // line 30-1
      {NationalPension, 1'000'000},           // line 32
      {RetirementPension, 1'000'000},         // line 33
      {EducationSelf, 2'000'000},             // line 40
  });
  // 17,750,000 - 1,000,000 (self) - 1,000,000 - 2,000,000 - 1,000,000 - 2,000,000
  //   - 500,000 - 1,000,000 - 2,000,000 - 500,000 - 1,000,000 - 1,000,000 - 2,000,000
  EXPECT_EQ(sheet[Line42IncomeAfterDeductions], 2'750'000);
}

TEST(IncomeAfterDeductions, NeverBelowZero) {
  // Without the floor this would be 17,750,000 - 1,000,000 - 50,000,000 - 1,000,000 = -34,250,000.
  const TestSheet sheet({{TotalSalary, 30'000'000}, {SpouseDeduction, 50'000'000}});
  EXPECT_EQ(sheet[Line42IncomeAfterDeductions], 0);
}

}  // namespace
}  // namespace wendrup
