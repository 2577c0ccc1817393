// A tax year as data: every rate, ceiling, bracket, per-head amount and
// cut-off date of one year's settlement, in won unless the comment says
// otherwise, each with the rule it comes from. A new year is a new value,
// listed in kKnownTaxYears; the sheet, the fill rules and the household
// rules are given the year they settle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/CalendarDate.h"
#include "engine/Fraction.h"

namespace wendrup {

// One row of the earned-income deduction: salary from `lower`, the deduction
// is base + trunc((salary - lower) * rate). The law writes the bounds and
// rates; each base is the deduction at its bound, derived by
// WithDerivedRows.
struct EarnedIncomeBracket {
  int64_t lower;
  Rate rate;
  int64_t base = 0;
};
inline constexpr size_t kEarnedIncomeBracketCount = 5;
using EarnedIncomeBrackets = std::array<EarnedIncomeBracket, kEarnedIncomeBracketCount>;

// The bases of `brackets`: each the one before plus the row before's rate
// over the width of that row.
constexpr EarnedIncomeBrackets WithBases(EarnedIncomeBrackets brackets) {
  brackets[0].base = 0;
  for (size_t i = 1; i < brackets.size(); ++i) {
    const int64_t width = brackets[i].lower - brackets[i - 1].lower;
    brackets[i].base = brackets[i - 1].base + ApplyRate(width, brackets[i - 1].rate);
  }
  return brackets;
}
// True when the bounds start at 0 and rise, and every base is whole won.
constexpr bool BasesAreWhole(const EarnedIncomeBrackets& brackets) {
  if (brackets[0].lower != 0) return false;
  for (size_t i = 1; i < brackets.size(); ++i) {
    if (brackets[i].lower <= brackets[i - 1].lower) return false;
    if (!((brackets[i].lower - brackets[i - 1].lower) * brackets[i - 1].rate).IsWhole())
      return false;
  }
  return true;
}

// One progressive bracket as the law writes it: the tax base above
// `threshold` is taxed at `rate`.
struct TaxBracket {
  int64_t threshold;
  Rate rate;
};

// The same bracket in the form the computation uses: a tax base up to
// `upper` (inclusive) pays trunc(base * rate - deduction).
struct TaxRateRow {
  int64_t upper;
  Rate rate;
  int64_t deduction;
};

inline constexpr size_t kTaxBracketCount = 4;
using TaxBrackets = std::array<TaxBracket, kTaxBracketCount>;
using TaxRateRows = std::array<TaxRateRow, kTaxBracketCount>;

// The progressive deductions of `brackets`: each row's is the one before
// plus its threshold times the rise of the rate, so the rows join at every
// threshold. The last row has no upper bound.
constexpr Fraction RiseAt(const TaxBrackets& brackets, size_t i) {
  return brackets[i].threshold * (brackets[i].rate - brackets[i - 1].rate);
}
constexpr TaxRateRows RateRowsOf(const TaxBrackets& brackets) {
  TaxRateRows rows{};
  int64_t deduction = 0;
  for (size_t i = 0; i < brackets.size(); ++i) {
    if (i > 0) deduction += RiseAt(brackets, i).Trunc();
    const int64_t upper = i + 1 < brackets.size() ? brackets[i + 1].threshold : INT64_MAX;
    rows[i] = {upper, brackets[i].rate, deduction};
  }
  return rows;
}

// True when the brackets start at 0 and rise, every progressive deduction is
// whole won, and the tax at each threshold is the same by either row.
constexpr bool BracketsJoin(const TaxBrackets& brackets) {
  if (brackets[0].threshold != 0) return false;
  const TaxRateRows rows = RateRowsOf(brackets);
  for (size_t i = 1; i < brackets.size(); ++i) {
    if (brackets[i].threshold <= brackets[i - 1].threshold) return false;
    if (brackets[i].rate <= brackets[i - 1].rate) return false;
    if (!RiseAt(brackets, i).IsWhole()) return false;
    const int64_t t = brackets[i].threshold;
    if (t * rows[i - 1].rate - rows[i - 1].deduction != t * rows[i].rate - rows[i].deduction)
      return false;
  }
  return true;
}

struct TaxYear {
  int year;  // the year whose income is settled

  // --- Earned income (lines 22 and 23) ---------------------------------
  // 소득세법 근로소득공제: rows by increasing lower bound; a salary below the
  // second row's bound (including a negative one) falls in the first.
  EarnedIncomeBrackets earned_income_brackets;

  // --- Personal deductions (lines 24 to 31) ----------------------------
  int64_t basic_per_head;  // 기본공제, per person: self (line 24), spouse, dependants
  int64_t elderly_65_to_69_per_head;  // 추가공제 경로우대, aged 65 to 69, per person
  int64_t elderly_70_plus_per_head;   // 추가공제 경로우대, aged 70 or more, per person
  int64_t disabled_per_head;          // 추가공제 장애인, per person
  int32_t female_householder;         // 추가공제 부녀자, once
  int64_t child_care_per_head;        // 추가공제 자녀양육비, per child aged 6 or less
  int64_t birth_adoption_per_head;  // 추가공제 출산·입양, per child born or adopted in the year
  int64_t multi_child_per_child;         // 다자녀추가공제, per child
  int64_t multi_child_offset;            // 다자녀추가공제, taken off the product
  int64_t multi_child_minimum_children;  // 다자녀추가공제 needs this many children (persons)

  // --- Who counts for what (the household of lines 24 to 31, 35, 36) ---
  // Ages in whole years at the end of the tax year.
  int64_t dependant_income_limit;  // 기본공제: a dependant's (or spouse's) income up to it
  int parent_male_age;             // 기본공제 직계존속: men from this age
  int parent_female_age;           // 기본공제 직계존속: women from this age
  int child_max_age;               // 기본공제 직계비속: up to this age
  int sibling_max_age;       // 기본공제 형제자매: up to this age, or the parents' ages
  int elderly_lower_age;     // 경로우대: from this age
  int elderly_upper_age;     // 경로우대: the higher amount from this age
  int child_care_max_age;    // 자녀양육비: up to this age
  int medical_uncapped_age;  // 의료비: no ceiling from this age
  // 교육비 per person: kindergarten, child care and school together, and university.
  int64_t education_school_ceiling_per_person;
  int64_t education_university_ceiling_per_person;

  // --- Pension and insurance (lines 32 to 34) --------------------------
  int64_t national_pension_ceiling;               // 연금보험료공제, national pension only
  int64_t retirement_pension_ceiling;             // 퇴직연금, shared with line 44
  int64_t protection_insurance_ceiling;           // 보험료공제, 보장성보험
  int64_t disabled_protection_insurance_ceiling;  // 보험료공제, 장애인전용보장성보험

  // --- Medical (line 35) -----------------------------------------------
  Rate medical_floor_rate;  // 의료비공제: share of salary not deductible
  int64_t medical_ceiling;  // 의료비공제: beyond it only uncapped expenses count

  // --- Housing funds (line 37), three nested ceilings --------------------
  int64_t housing_savings_ceiling;           // 주택자금공제: savings, subscription, rent loan
  int64_t housing_mortgage_to_2003_ceiling;  // plus interest on loans to 2003
  int64_t housing_mortgage_from_2004_ceiling;  // plus interest from 2004

  // --- Donations (line 38), limits as shares of what earlier kinds left --
  Rate special_donation_50_rate;        // 특례기부금, 50 %
  Rate stock_union_donation_rate;       // 우리사주조합기부금, 30 %
  Rate designated_donation_base_rate;   // 지정기부금: the two parts of the 15 % limit,
  Rate designated_donation_extra_rate;  // formed separately and added
  Rate religious_donation_rate;         // 종교단체 지정기부금, 10 %
  Rate designated_donation_total_rate;  // designated and religious together

  // --- Wedding, funeral, moving (line 39), standard deduction (line 40) --
  int64_t wedding_funeral_moving_per_case;      // 혼인·장례·이사비 특별공제, per case
  int64_t wedding_funeral_moving_salary_limit;  // above this salary: no deduction
  int64_t standard_deduction;                   // 표준공제, when the specials are less

  // --- Other income deductions (lines 44 to 48) --------------------------
  int64_t pension_savings_ceiling;  // 연금저축공제, shared with line 33
  Rate card_threshold_rate;  // 신용카드공제: spending up to this share of salary counts not
  Rate card_deduction_rate;  // 신용카드공제: share of the spending above it
  int64_t card_deduction_ceiling;   // 신용카드공제 ceiling
  Rate investment_union_rate;       // 투자조합출자공제: limit as a share of line 23
  int64_t stock_union_ceiling;      // 우리사주조합출연금공제 ceiling
  int64_t long_term_stock_ceiling;  // 장기주식형저축공제 ceiling

  // --- Calculated tax (line 51) ------------------------------------------
  TaxBrackets tax_brackets;   // 소득세법 기본세율, as the law writes them
  TaxRateRows tax_rate_rows;  // derived from tax_brackets by WithDerivedRows

  // --- Tax credits (lines 56 to 60) --------------------------------------
  int64_t earned_credit_threshold;  // 근로소득세액공제: tax up to it gets the low rate
  Rate earned_credit_low_rate;
  Rate earned_credit_high_rate;  // on the tax above the threshold
  int64_t earned_credit_ceiling;
  Rate political_credit_rate;  // 정치자금 세액공제: up to the credited part, at 100/110

  // --- Local tax (lines 64, 65 and 67) -----------------------------------
  Rate local_tax_rate;  // 소득할 주민세, share of the income tax

  // --- Input form fill rules ---------------------------------------------
  // What the input form writes into an amount from a payment or the total
  // salary before the computation reads it.
  Rate fill_savings_rate;  // 주택마련저축·개인연금저축: share of the payment
  int32_t fill_savings_minimum_payment;   // below it the share fills 0
  int32_t fill_personal_pension_ceiling;  // 개인연금저축 ceiling
  Rate fill_long_term_stock_rate;         // 장기주식형저축: share of the payment
  int32_t fill_long_term_stock_ceiling;
  Rate fill_investment_to_2006_rate;     // 투자조합출자: invested up to 2006-12-31
  Rate fill_investment_from_2007_rate;   // 투자조합출자: invested from 2007-01-01
  int32_t fill_political_credited_part;  // 정치자금: up to it a credit, only the excess deducted

  // Estimates from the total salary, for users who do not know their premiums.
  Rate pension_estimate_rate;              // 국민연금 보험료율, employee's share
  Rate health_estimate_rate;               // 건강보험 보험료율, employee's share
  int32_t health_estimate_ceiling;         // 건강보험 premium ceiling
  int32_t health_estimate_ceiling_salary;  // from this salary on: the ceiling
  Rate employment_estimate_rate;           // 고용보험 보험료율, employee's share
  int32_t employment_estimate_floor;       // a smaller estimate fills 0
  int32_t employment_estimate_ceiling;

  // The earned credit of the low rate at the threshold.
  constexpr int64_t EarnedCreditAtThreshold() const {
    return (earned_credit_threshold * earned_credit_low_rate).Trunc();
  }
  // The national pension estimate stops at the deduction's ceiling.
  constexpr int32_t PensionEstimateCeiling() const {
    return static_cast<int32_t>(national_pension_ceiling);
  }

  // The first and last day of the year.
  constexpr CalendarDate FirstDay() const { return {year, 1, 1}; }
  constexpr CalendarDate LastDay() const { return {year, 12, 31}; }
  // The last birth date of a person aged `age` or more at the year's end,
  // and the first of a person aged `age` or less.
  constexpr CalendarDate AgedFromBornBy(int age) const { return {year - age, 12, 31}; }
  constexpr CalendarDate AgedUpToBornFrom(int age) const { return {year - age, 1, 1}; }

  constexpr CalendarDate ParentMaleBornBy() const { return AgedFromBornBy(parent_male_age); }
  constexpr CalendarDate ParentFemaleBornBy() const { return AgedFromBornBy(parent_female_age); }
  constexpr CalendarDate ChildBornFrom() const { return AgedUpToBornFrom(child_max_age); }
  // Brothers and sisters count young, or old by the parents' ages.
  constexpr CalendarDate SiblingYoungBornFrom() const { return AgedUpToBornFrom(sibling_max_age); }
  constexpr CalendarDate SiblingMaleBornBy() const { return ParentMaleBornBy(); }
  constexpr CalendarDate SiblingFemaleBornBy() const { return ParentFemaleBornBy(); }
  constexpr CalendarDate Elderly65To69BornFrom() const {
    return AgedUpToBornFrom(elderly_upper_age - 1);
  }
  constexpr CalendarDate Elderly65To69BornBy() const { return AgedFromBornBy(elderly_lower_age); }
  constexpr CalendarDate Elderly70PlusBornBy() const { return AgedFromBornBy(elderly_upper_age); }
  constexpr CalendarDate ChildCareBornFrom() const { return AgedUpToBornFrom(child_care_max_age); }
  constexpr CalendarDate MedicalUncappedBornBy() const {
    return AgedFromBornBy(medical_uncapped_age);
  }
};

// `year` with its rate rows and earned-income bases formed from its brackets.
constexpr TaxYear WithDerivedRows(TaxYear year) {
  year.tax_rate_rows = RateRowsOf(year.tax_brackets);
  year.earned_income_brackets = WithBases(year.earned_income_brackets);
  return year;
}

inline constexpr TaxYear kTaxYear2008 = WithDerivedRows({
    .year = 2008,
    .earned_income_brackets = {{
        {0, {100, 100}},
        {5'000'000, {50, 100}},
        {15'000'000, {15, 100}},
        {30'000'000, {10, 100}},
        {45'000'000, {5, 100}},
    }},
    .basic_per_head = 1'000'000,
    .elderly_65_to_69_per_head = 1'000'000,
    .elderly_70_plus_per_head = 1'500'000,
    .disabled_per_head = 2'000'000,
    .female_householder = 500'000,
    .child_care_per_head = 1'000'000,
    .birth_adoption_per_head = 2'000'000,
    .multi_child_per_child = 1'000'000,
    .multi_child_offset = 1'500'000,
    .multi_child_minimum_children = 2,
    .dependant_income_limit = 1'000'000,
    .parent_male_age = 60,
    .parent_female_age = 55,
    .child_max_age = 20,
    .sibling_max_age = 20,
    .elderly_lower_age = 65,
    .elderly_upper_age = 70,
    .child_care_max_age = 6,
    .medical_uncapped_age = 65,
    .education_school_ceiling_per_person = 2'000'000,
    .education_university_ceiling_per_person = 7'000'000,
    .national_pension_ceiling = 1'944'000,
    .retirement_pension_ceiling = 3'000'000,
    .protection_insurance_ceiling = 1'000'000,
    .disabled_protection_insurance_ceiling = 1'000'000,
    .medical_floor_rate = {3, 100},
    .medical_ceiling = 5'000'000,
    .housing_savings_ceiling = 3'000'000,
    .housing_mortgage_to_2003_ceiling = 6'000'000,
    .housing_mortgage_from_2004_ceiling = 10'000'000,
    .special_donation_50_rate = {50, 100},
    .stock_union_donation_rate = {30, 100},
    .designated_donation_base_rate = {5, 100},
    .designated_donation_extra_rate = {10, 100},
    .religious_donation_rate = {10, 100},
    .designated_donation_total_rate = {15, 100},
    .wedding_funeral_moving_per_case = 1'000'000,
    .wedding_funeral_moving_salary_limit = 25'000'000,
    .standard_deduction = 1'000'000,
    .pension_savings_ceiling = 3'000'000,
    .card_threshold_rate = {20, 100},
    .card_deduction_rate = {20, 100},
    .card_deduction_ceiling = 5'000'000,
    .investment_union_rate = {50, 100},
    .stock_union_ceiling = 4'000'000,
    .long_term_stock_ceiling = 6'000'000,
    .tax_brackets = {{
        {0, {8, 100}},
        {12'000'000, {17, 100}},
        {46'000'000, {26, 100}},
        {88'000'000, {35, 100}},
    }},
    .tax_rate_rows = {},
    .earned_credit_threshold = 500'000,
    .earned_credit_low_rate = {55, 100},
    .earned_credit_high_rate = {30, 100},
    .earned_credit_ceiling = 500'000,
    .political_credit_rate = {10, 11},
    .local_tax_rate = {10, 100},
    .fill_savings_rate = {40, 100},
    .fill_savings_minimum_payment = 400,
    .fill_personal_pension_ceiling = 720'000,
    .fill_long_term_stock_rate = {20, 100},
    .fill_long_term_stock_ceiling = 600'000,
    .fill_investment_to_2006_rate = {15, 100},
    .fill_investment_from_2007_rate = {10, 100},
    .fill_political_credited_part = 100'000,
    .pension_estimate_rate = {45, 1000},
    .health_estimate_rate = {254, 10000},
    .health_estimate_ceiling = 1'671'060,
    .health_estimate_ceiling_salary = 65'790'000,
    .employment_estimate_rate = {45, 10000},
    .employment_estimate_floor = 6'678,
    .employment_estimate_ceiling = 1'567'091,
});
static_assert(BracketsJoin(kTaxYear2008.tax_brackets));
static_assert(BasesAreWhole(kTaxYear2008.earned_income_brackets));

// The years the program settles, and the one a file or a command line that
// names no year settles: 2008, the year the program has always settled.
inline constexpr const TaxYear* kKnownTaxYears[] = {&kTaxYear2008};
constexpr const TaxYear& DefaultTaxYear() { return kTaxYear2008; }

// The known year `year`, or nullptr.
constexpr const TaxYear* FindTaxYear(int year) {
  for (const TaxYear* known : kKnownTaxYears)
    if (known->year == year) return known;
  return nullptr;
}

// The known years as a person reads them: "2008", or "2008, 2009".
std::string KnownTaxYearsText();

}  // namespace wendrup
