// Stage 2: pension, insurance and the itemised (special) deductions, lines 32 to 42.
#include <algorithm>

#include "engine/LineCaptions.h"
#include "engine/Stages.h"
#include "engine/TaxYear.h"
#include "engine/Working.h"
#include "engine/YearText.h"

namespace wendrup {
namespace {

constexpr Term kEducation[] = {{EducationSelf, "본인"},
                               {EducationPreschool, "유치원 이하"},
                               {EducationSchool, "초·중·고"},
                               {EducationUniversity, "대학교"},
                               {EducationDisabled, "장애인 특수교육비"}};
constexpr Term kHousingSavingsKinds[] = {{HousingSavings, "장기주택"},
                                         {HousingSubscription, "청약저축"},
                                         {RentLoanRepayment, "임차차입원리금"}};
constexpr Term kWeddingFuneralMoving[] = {
    {WeddingCost, "혼인"}, {FuneralCost, "장례"}, {MovingCost, "이사"}};
constexpr Slot kSpecials[] = {Line34Insurance, Line35Medical,   Line36Education,
                              Line37Housing,   Line38Donations, Line39WeddingFuneralMoving};
// Lines taken off the earned income for line 42, in line order.
constexpr Slot kDeductedLines[] = {Line24Self,
                                   Line25Spouse,
                                   Line26Dependents,
                                   Line27Elderly,
                                   Line28Disabled,
                                   Line29FemaleHouseholder,
                                   Line30ChildCare,
                                   Line30_1BirthAdoption,
                                   Line31MultiChild,
                                   Line32Pension,
                                   Line33RetirementPension,
                                   Line40SpecialOrStandard};

constexpr std::string_view kUncappedMedical = "본인·장애인·경로우대자 의료비 ";

// Line 35. Lowers the sheet's MedicalUncapped to MedicalTotal first.
int64_t MedicalDeduction(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  // Read before the slot is overwritten, so the text can still state the figure that was given.
  const int64_t given_uncapped = s[MedicalUncapped];
  const bool lowered = given_uncapped > s[MedicalTotal];
  // The uncapped expenses are a part of the total and cannot exceed it. The change stays on the
  // sheet, so later readers of the slot see the lowered amount.
  if (lowered) s.Set(MedicalUncapped, s[MedicalTotal]);
  const int64_t uncapped = s[MedicalUncapped];
  const int64_t floor = ApplyRate(s[TotalSalary], year.medical_floor_rate);
  // Keeps its sign for the text; the deduction itself starts from zero at the least.
  const int64_t above_floor = s[MedicalTotal] - floor;
  int64_t m = std::max<int64_t>(above_floor, 0);
  const int64_t ceiling = year.medical_ceiling;
  // Above the ceiling only the uncapped expenses count, as far as they go.
  enum class Beyond { Nothing, AllUncapped, PartOfUncapped } beyond = Beyond::Nothing;
  // With a ceiling of 5,000,000 and 7,100,000 above the floor, the excess is 2,100,000. Uncapped
  // expenses of 1,000,000 are used up and give 6,000,000; 3,000,000 cover the whole excess, so
  // 7,100,000 stands; none at all gives 5,000,000.
  if (m > ceiling) {
    // Leaves beyond at Nothing, so the text treats this as an ordinary cut to the ceiling.
    if (uncapped <= 0) {
      m = ceiling;
    } else if (m - ceiling >= uncapped) {
      m = ceiling + uncapped;
      beyond = Beyond::AllUncapped;
    } else {
      beyond = Beyond::PartOfUncapped;
    }
  }
  if (why) {
    const Slot line = Line35Medical;
    why->Say(line, "");
    if (lowered)
      why->Add(line, kUncappedMedical, Won{given_uncapped}, "이 총액보다 많아 총액 ", Won{uncapped},
               "으로 낮춤; ");
    why->Add(line, "의료비 총액 ", Won{s[MedicalTotal]}, " − 총급여 ", Won{s[TotalSalary]}, "의 ",
             Percent{year.medical_floor_rate}, " ",
             CutWon{s[TotalSalary] * year.medical_floor_rate}, " = ", Won{above_floor});
    if (above_floor < 0)
      why->Add(line, ", 0원 미만이므로 ", Won{m});
    else if (beyond == Beyond::Nothing)
      AddCeiling(*why, line, above_floor, ceiling);
    else if (beyond == Beyond::AllUncapped)
      why->Add(line, ", 한도 ", Won{ceiling}, " + ", kUncappedMedical, Won{uncapped}, " = ",
               Won{m});
    else
      why->Add(line, ", 한도 ", Won{ceiling}, "을 넘는 부분이 ", kUncappedMedical, Won{uncapped},
               " 이내이므로 ", Won{m});
  }
  return m;
}

// Line 37: savings, then each kind of mortgage interest, under rising ceilings.
int64_t HousingDeduction(const TaxYear& year, const SettlementSheet& s, Explanations* why) {
  const Slot line = Line37Housing;
  const int64_t savings = Sum(s, kHousingSavingsKinds);
  int64_t h = std::min(savings, year.housing_savings_ceiling);
  if (why) {
    why->Say(line, "");
    ExplainSum(*why, line, s, kHousingSavingsKinds, savings);
    AddCeiling(*why, line, savings, year.housing_savings_ceiling, false);
  }
  // The order of the steps matters: each ceiling applies to everything gathered so far. With
  // ceilings of 3, 6 and 10 million, savings of 4 million count as 3; interest of 5 million on the
  // older loans makes 8, cut to 6; 2 million on the newer ones makes 8, which stands.
  const struct {
    Slot interest;
    std::string_view name;
    int64_t ceiling;
  } steps[] = {
      {MortgageInterestTo2003, "2003년 이전 차입분 이자상환액",
       year.housing_mortgage_to_2003_ceiling},
      {MortgageInterestFrom2004, "2004년 이후 차입분 이자상환액",
       year.housing_mortgage_from_2004_ceiling},
  };
  for (const auto& step : steps) {
    const int64_t with_interest = h + s[step.interest];
    h = std::min(with_interest, step.ceiling);
    // A step without interest leaves the amount as it was while the ceilings rise, so it gets no
    // text.
    if (why && s[step.interest] != 0) {
      why->Add(line, "; 여기에 ", step.name, " ", Won{s[step.interest]}, "을 더해 ",
               Won{with_interest});
      AddCeiling(*why, line, with_interest, step.ceiling, false);
    }
  }
  return h;
}

// Line 38: seven kinds of donation, each limited by what the kinds before it
// left of the earned income.
class DonationWorking {
 public:
  explicit DonationWorking(Explanations* why) : why_(why) {}

  // One kind: what was given, its limit (exact), and what was allowed of it.
  void Kind(std::string_view name, Slot input, int64_t given, Fraction limit, int64_t allowed) {
    // A kind with nothing given is left out and does not set any_, which is how Total can tell
    // that there were no donations.
    if (!why_ || given == 0) return;
    const Slot line = Line38Donations;
    if (any_) why_->Add(line, "; ");
    AddInput(*why_, line, name, input, given);
    why_->Add(line, ", 한도 ", Won{limit}, " → ", Won{allowed});
    // The note appears when the cut limit is what decided the amount: a limit of 150.5 with 200
    // given allows 150 and gets it, while 100 given is allowed in full and does not.
    if (allowed < given && !limit.IsWhole() && allowed == limit.Trunc())
      why_->Add(line, "(원 미만 버림)");
    any_ = true;
  }
  void Total(int64_t total) {
    if (!why_) return;
    if (any_)
      why_->Add(Line38Donations, "; 합계 ", Won{total});
    else
      why_->Add(Line38Donations, "기부금 없음: ", Won{total});
  }

 private:
  // Null when nothing is to be explained; not owned.
  Explanations* why_;
  bool any_ = false;
};

// Each kind takes its share of the earned income left by the kinds before it, so reordering them
// changes the result. With 10,000,000 earned and 4,000,000 of statutory donations, 6,000,000
// remain; a 50% limit on that is 3,000,000, and the next kind is measured on what is left after
// it.
int64_t DonationDeduction(const TaxYear& year, const SettlementSheet& s, Explanations* why) {
  if (why) why->Say(Line38Donations, "");
  DonationWorking working(why);
  // The kinds' names state the year's figures; formed only when explained.
  const auto rated = [&](std::string_view kind, Rate rate) {
    // Returned by value: the temporary lives until the end of the Kind call that takes its view,
    // so Kind must not keep the view.
    NameText name;
    if (why) name << kind << "(" << Percent{rate} << ")";
    return name;
  };
  NameText political;
  // Turns won into units of 만, ten thousand: 100,000 is written as 10만원.
  if (why) political << "정치자금 " << year.fill_political_credited_part / 10'000 << "만원 초과분";
  NameText religious;
  if (why)
    religious << "종교단체 기부금(" << Percent{year.religious_donation_rate}
              << ", 지정기부금과 합쳐 " << Percent{year.designated_donation_total_rate} << ")";
  const int64_t e = s[Line23EarnedIncome];
  const int64_t a = std::min<int64_t>(s[StatutoryDonation], e);
  working.Kind("법정기부금", StatutoryDonation, s[StatutoryDonation], e, a);
  const int64_t b = std::min<int64_t>(s[PoliticalDonationExcess], e - a);
  working.Kind(political.View(), PoliticalDonationExcess, s[PoliticalDonationExcess], e - a, b);
  const int64_t c1 = std::max<int64_t>(std::min<int64_t>(s[SpecialDonation100], e - a - b), 0);
  working.Kind("특례기부금(100%)", SpecialDonation100, s[SpecialDonation100], e - a - b, c1);

  // The limit keeps its fraction for the text; the amount allowed is cut to whole won.
  const Fraction half = (e - a - b - c1) * year.special_donation_50_rate;
  int64_t c2 = s[SpecialDonation50] < half ? s[SpecialDonation50] : half.Trunc();
  if (c2 < 0) c2 = 0;
  working.Kind(rated("특례기부금", year.special_donation_50_rate).View(), SpecialDonation50,
               s[SpecialDonation50], half, c2);

  const Fraction d_exact = (e - a - b - c1 - c2) * year.stock_union_donation_rate;
  const int64_t d_limit = d_exact.Trunc();
  const int64_t d = std::min<int64_t>(s[StockUnionDonation], d_limit);
  working.Kind(rated("우리사주조합 기부금", year.stock_union_donation_rate).View(),
               StockUnionDonation, s[StockUnionDonation], d_exact, d);

  // The 15 % limit is two parts, each formed exactly, added before the cut.
  const int64_t r = e - a - b - c1 - c2 - d;
  // With rates of 10% and 5% and 19 won left, the parts are 1.9 and 0.95, together 2.85, cut to 2;
  // cutting each part first would give 1.
  const Fraction e1_exact =
      r * year.designated_donation_base_rate + r * year.designated_donation_extra_rate;
  const int64_t e1_limit = e1_exact.Trunc();
  const int64_t e1 = std::min<int64_t>(s[DesignatedDonation], e1_limit);
  working.Kind(rated("지정기부금", year.designated_donation_total_rate).View(), DesignatedDonation,
               s[DesignatedDonation], e1_exact, e1);
  // Two limits apply, both measured on r, which is not reduced by the designated donations. With r
  // at 10,000,000, rates of 10% and 15% and 800,000 already allowed as designated, the own limit
  // is 1,000,000 but the joint one leaves 700,000, so 700,000 holds.
  const int64_t religious_part = ApplyRate(r, year.religious_donation_rate);
  const int64_t within_total = ApplyRate(r, year.designated_donation_total_rate) - e1;
  const int64_t e2_limit = std::min(religious_part, within_total);
  // The exact limit is shown when the kind's own rate decides. The joint limit is already whole,
  // having been cut before the subtraction, and so gets no note about a cut.
  const Fraction e2_exact =
      religious_part <= within_total ? r * year.religious_donation_rate : Fraction{e2_limit};
  const int64_t e2 = std::min<int64_t>(s[ReligiousDonation], e2_limit);
  working.Kind(religious.View(), ReligiousDonation, s[ReligiousDonation], e2_exact, e2);

  const int64_t total = a + b + c1 + c2 + d + e1 + e2;
  working.Total(ToSlotValue(total));
  return total;
}

void Rules(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  // The ceiling applies to the national pension alone; the public pension is added in full.
  s.Set(Line32Pension,
        std::min<int64_t>(s[NationalPension], year.national_pension_ceiling) + s[PublicPension]);
  if (why) {
    why->Say(Line32Pension, "");
    AddCapped(*why, Line32Pension, "국민연금", s[NationalPension], year.national_pension_ceiling,
              NationalPension);
    why->Add(Line32Pension, " + 공무원·군인·사학연금 ", Won{s[PublicPension]}, " = ",
             Won{s[Line32Pension]});
  }
  s.Set(Line33RetirementPension,
        std::min<int64_t>(s[RetirementPension], year.retirement_pension_ceiling));
  if (why) {
    why->Say(Line33RetirementPension, "");
    AddCapped(*why, Line33RetirementPension, "퇴직연금", s[RetirementPension],
              year.retirement_pension_ceiling);
    why->Add(Line33RetirementPension, " = ", Won{s[Line33RetirementPension]});
  }
  // The first operand is widened so that the whole sum is formed in 64 bits. The two protection
  // insurances have separate ceilings, so room left under one does not help the other.
  s.Set(Line34Insurance,
        int64_t{s[HealthInsurance]} + s[EmploymentInsurance] +
            std::min<int64_t>(s[ProtectionInsurance], year.protection_insurance_ceiling) +
            std::min<int64_t>(s[DisabledProtectionInsurance],
                              year.disabled_protection_insurance_ceiling));
  if (why) {
    why->Say(Line34Insurance, "건강보험 ", Won{s[HealthInsurance]}, " + 고용보험 ",
             Won{s[EmploymentInsurance]}, " + ");
    AddCapped(*why, Line34Insurance, "일반보장성보험", s[ProtectionInsurance],
              year.protection_insurance_ceiling);
    why->Add(Line34Insurance, " + ");
    AddCapped(*why, Line34Insurance, "장애인보장성보험", s[DisabledProtectionInsurance],
              year.disabled_protection_insurance_ceiling);
    why->Add(Line34Insurance, " = ", Won{s[Line34Insurance]});
  }
  s.Set(Line35Medical, MedicalDeduction(year, s, why));
  SetSum(s, why, Line36Education, kEducation);
  s.Set(Line37Housing, HousingDeduction(year, s, why));
  s.Set(Line38Donations, DonationDeduction(year, s, why));

  const int64_t salary = s[TotalSalary];
  // A salary of exactly the limit still qualifies.
  if (salary <= year.wedding_funeral_moving_salary_limit) {
    SetSum(s, why, Line39WeddingFuneralMoving, kWeddingFuneralMoving);
  } else {
    s.Set(Line39WeddingFuneralMoving, 0);
    if (why)
      why->Say(Line39WeddingFuneralMoving, "총급여 ", Won{salary}, "이 ",
               Won{year.wedding_funeral_moving_salary_limit}, "을 넘으므로 ", Won{0});
  }

  int64_t specials = 0;
  for (Slot line : kSpecials) specials += s[line];
  // The larger of the two counts, not both: specials of 800,000 against a standard deduction of
  // 1,000,000 give 1,000,000.
  s.Set(Line40SpecialOrStandard, std::max(specials, year.standard_deduction));
  if (why) {
    const Slot line = Line40SpecialOrStandard;
    why->Say(line, "특별공제 ");
    // Serves twice: it leaves out the plus sign before the first term, and if still true after the
    // loop it shows that every special deduction was zero.
    bool first = true;
    for (Slot special : kSpecials) {
      if (s[special] == 0) continue;
      why->Add(line, first ? "" : " + ", LineCaption(special), " ", Won{s[special]});
      first = false;
    }
    why->Add(line, first ? "해당 금액 없음: " : " = ", Won{specials});
    // Which of the two the line takes, and why.
    if (specials < year.standard_deduction)
      why->Add(line, ", 표준공제 ", Won{year.standard_deduction}, "보다 적으므로 표준공제 ",
               Won{s[line]});
    else if (specials == year.standard_deduction)
      why->Add(line, ", 표준공제 ", Won{year.standard_deduction}, "과 같으므로 ", Won{s[line]});
    else
      why->Add(line, ", 표준공제 ", Won{year.standard_deduction}, "보다 많으므로 특별공제 ",
               Won{s[line]});
  }

  int64_t rest = s[Line23EarnedIncome];
  for (Slot line : kDeductedLines) rest -= s[line];
  // Deductions larger than the earned income leave zero, while rest keeps the negative figure for
  // the text.
  s.Set(Line42IncomeAfterDeductions, std::max<int64_t>(rest, 0));
  if (why) {
    const Slot line = Line42IncomeAfterDeductions;
    why->Say(line, LineCaption(Line23EarnedIncome), " ", Won{s[Line23EarnedIncome]});
    for (Slot deducted : kDeductedLines)
      if (s[deducted] != 0) why->Add(line, " − ", LineCaption(deducted), " ", Won{s[deducted]});
    why->Add(line, " = ", Won{rest});
    if (rest < 0) why->Add(line, ", 0원 미만이므로 ", Won{s[line]});
  }
}

}  // namespace

void ComputePensionAndSpecialDeductions(const TaxYear& year, SettlementSheet& s,
                                        Explanations* why) {
  RunStage<Rules>(year, s, why);
}

}  // namespace wendrup
