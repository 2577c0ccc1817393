// Stage 2: pension, insurance and the itemised (special) deductions, lines 32 to 42.
#include <algorithm>

#include "engine/Stages.h"
#include "engine/TaxConstants.h"

namespace wendrup {
namespace {

// Line 35. Lowers the sheet's MedicalUncapped to MedicalTotal first.
int64_t MedicalDeduction(SettlementSheet& s) {
  if (s[MedicalUncapped] > s[MedicalTotal]) s.Set(MedicalUncapped, s[MedicalTotal]);
  const int64_t uncapped = s[MedicalUncapped];
  int64_t m = s[MedicalTotal] - ApplyRate(s[TotalSalary], tax::kMedicalFloorRate);
  if (m < 0) m = 0;
  if (m > tax::kMedicalCeiling) {
    if (uncapped <= 0)
      m = tax::kMedicalCeiling;
    else if (m - tax::kMedicalCeiling >= uncapped)
      m = tax::kMedicalCeiling + uncapped;
  }
  return m;
}

// Line 37: savings, then each kind of mortgage interest, under rising ceilings.
int64_t HousingDeduction(const SettlementSheet& s) {
  int64_t h = int64_t{s[HousingSavings]} + s[HousingSubscription] + s[RentLoanRepayment];
  h = std::min(h, tax::kHousingSavingsCeiling);
  h = std::min(h + s[MortgageInterestTo2003], tax::kHousingMortgageTo2003Ceiling);
  h = std::min(h + s[MortgageInterestFrom2004], tax::kHousingMortgageFrom2004Ceiling);
  return h;
}

// Line 38: seven kinds of donation, each limited by what the kinds before it
// left of the earned income.
int64_t DonationDeduction(const SettlementSheet& s) {
  const int64_t e = s[Line23EarnedIncome];
  const int64_t a = std::min<int64_t>(s[StatutoryDonation], e);
  const int64_t b = std::min<int64_t>(s[PoliticalDonationExcess], e - a);
  const int64_t c1 = std::max<int64_t>(std::min<int64_t>(s[SpecialDonation100], e - a - b), 0);

  const Fraction half = (e - a - b - c1) * tax::kSpecialDonation50Rate;
  int64_t c2 = s[SpecialDonation50] < half ? s[SpecialDonation50] : half.Trunc();
  if (c2 < 0) c2 = 0;

  const int64_t d = std::min<int64_t>(s[StockUnionDonation],
                                      ApplyRate(e - a - b - c1 - c2, tax::kStockUnionDonationRate));

  // The 15 % limit is two parts, each formed exactly, added before the cut.
  const int64_t r = e - a - b - c1 - c2 - d;
  const int64_t e1 = std::min<int64_t>(
      s[DesignatedDonation],
      (r * tax::kDesignatedDonationBaseRate + r * tax::kDesignatedDonationExtraRate).Trunc());
  const int64_t e2 =
      std::min({int64_t{s[ReligiousDonation]}, ApplyRate(r, tax::kReligiousDonationRate),
                ApplyRate(r, tax::kDesignatedDonationTotalRate) - e1});
  return a + b + c1 + c2 + d + e1 + e2;
}

}  // namespace

void ComputePensionAndSpecialDeductions(SettlementSheet& s) {
  s.Set(Line32Pension,
        std::min<int64_t>(s[NationalPension], tax::kNationalPensionCeiling) + s[PublicPension]);
  s.Set(Line33RetirementPension,
        std::min<int64_t>(s[RetirementPension], tax::kRetirementPensionCeiling));
  s.Set(Line34Insurance,
        int64_t{s[HealthInsurance]} + s[EmploymentInsurance] +
            std::min<int64_t>(s[ProtectionInsurance], tax::kProtectionInsuranceCeiling) +
            std::min<int64_t>(s[DisabledProtectionInsurance],
                              tax::kDisabledProtectionInsuranceCeiling));
  s.Set(Line35Medical, MedicalDeduction(s));
  s.Set(Line36Education, int64_t{s[EducationSelf]} + s[EducationPreschool] + s[EducationSchool] +
                             s[EducationUniversity] + s[EducationDisabled]);
  s.Set(Line37Housing, HousingDeduction(s));
  s.Set(Line38Donations, DonationDeduction(s));
  s.Set(Line39WeddingFuneralMoving, s[TotalSalary] <= tax::kWeddingFuneralMovingSalaryLimit
                                        ? int64_t{s[WeddingCost]} + s[FuneralCost] + s[MovingCost]
                                        : 0);

  const int64_t specials = int64_t{s[Line38Donations]} + s[Line36Education] + s[Line34Insurance] +
                           s[Line37Housing] + s[Line39WeddingFuneralMoving] + s[Line35Medical];
  s.Set(Line40SpecialOrStandard, std::max(specials, tax::kStandardDeduction));

  int64_t rest = s[Line23EarnedIncome];
  for (Slot line :
       {Line24Self, Line25Spouse, Line26Dependents, Line27Elderly, Line28Disabled,
        Line29FemaleHouseholder, Line30ChildCare, Line30_1BirthAdoption, Line31MultiChild,
        Line32Pension, Line33RetirementPension, Line40SpecialOrStandard})
    rest -= s[line];
  s.Set(Line42IncomeAfterDeductions, std::max<int64_t>(rest, 0));
}

}  // namespace wendrup
