// The 2008 settlement's rates, ceilings, brackets and fixed amounts, in won
// unless the name says otherwise. Every figure of the computation lives here.
#pragma once

#include <array>
#include <cstdint>

namespace wendrup::tax {

// --- Earned income (lines 22 and 23) -------------------------------------

// One row of the earned-income deduction: salary from `lower`, the deduction
// is base + (salary - lower) * percent / 100 in integer arithmetic.
struct EarnedIncomeBracket {
  int64_t lower;
  int64_t base;
  int64_t percent;
};
// Rows by increasing lower bound; a salary below the second row's bound
// (including a negative one) falls in the first, which deducts all of it.
inline constexpr std::array<EarnedIncomeBracket, 5> kEarnedIncomeBrackets = {{
    {0, 0, 100},
    {5'000'000, 5'000'000, 50},
    {15'000'000, 10'000'000, 15},
    {30'000'000, 12'250'000, 10},
    {45'000'000, 13'750'000, 5},
}};

// --- Personal deductions (lines 24 to 31) ---------------------------------

inline constexpr int64_t kSelfDeduction = 1'000'000;       // line 24, always
inline constexpr int64_t kMultiChildPerChild = 1'000'000;  // line 31, per child
inline constexpr int64_t kMultiChildOffset = 1'500'000;    // line 31, taken off the product
inline constexpr int64_t kMultiChildMinimumChildren = 2;   // line 31 needs two children

// --- Pension and insurance (lines 32 to 34) -------------------------------

inline constexpr int64_t kNationalPensionCeiling = 1'944'000;      // line 32, national pension only
inline constexpr int64_t kRetirementPensionCeiling = 3'000'000;    // line 33, shared with line 44
inline constexpr int64_t kProtectionInsuranceCeiling = 1'000'000;  // line 34
inline constexpr int64_t kDisabledProtectionInsuranceCeiling = 1'000'000;  // line 34

// --- Medical (line 35) ----------------------------------------------------

inline constexpr double kMedicalFloorRate = 0.03;      // share of salary not deductible
inline constexpr int64_t kMedicalCeiling = 5'000'000;  // beyond it only uncapped expenses count

// --- Housing funds (line 37), three nested ceilings -----------------------

inline constexpr int64_t kHousingSavingsCeiling = 3'000'000;  // savings, subscription, rent loan
inline constexpr int64_t kHousingMortgageTo2003Ceiling =
    6'000'000;  // plus interest on loans to 2003
inline constexpr int64_t kHousingMortgageFrom2004Ceiling = 10'000'000;  // plus interest from 2004

// --- Donations (line 38), limits as shares of what earlier kinds left -----

inline constexpr double kSpecialDonation50Rate = 0.5;
inline constexpr double kStockUnionDonationRate = 0.3;
inline constexpr double kDesignatedDonationBaseRate = 0.05;  // the two parts of the 15 % limit,
inline constexpr double kDesignatedDonationExtraRate = 0.1;  // formed separately and added
inline constexpr double kReligiousDonationRate = 0.1;
inline constexpr double kDesignatedDonationTotalRate = 0.15;  // designated and religious together

// --- Wedding, funeral, moving (line 39) and the standard deduction (line 40)

inline constexpr int64_t kWeddingFuneralMovingSalaryLimit = 25'000'000;  // above it: no deduction
inline constexpr int64_t kStandardDeduction = 1'000'000;  // line 40 when the specials are less

// --- Other income deductions (lines 44 to 48) -----------------------------

inline constexpr int64_t kPensionSavingsCeiling = 3'000'000;  // line 44, shared with line 33
inline constexpr double kCardThresholdRate = 0.2;  // spending up to this share of salary counts not
inline constexpr double kCardDeductionRate = 0.2;  // share of the spending above it
inline constexpr int64_t kCardDeductionCeiling = 5'000'000;  // line 46
inline constexpr double kInvestmentUnionRate = 0.5;          // line 45, share of line 23
inline constexpr int64_t kStockUnionCeiling = 4'000'000;     // line 47
inline constexpr int64_t kLongTermStockCeiling = 6'000'000;  // line 48

// --- Calculated tax (line 51) ---------------------------------------------

// One row of the progressive rates: a tax base up to `upper` (inclusive)
// pays base * rate - deduction, formed in double precision.
struct TaxBracket {
  int64_t upper;
  double rate;
  double deduction;
};
inline constexpr std::array<TaxBracket, 4> kTaxBrackets = {{
    {12'000'000, 0.08, 0},
    {46'000'000, 0.17, 1'080'000},
    {88'000'000, 0.26, 5'220'000},
    {INT64_MAX, 0.35, 13'140'000},
}};

// --- Tax credits (lines 56 to 60) -----------------------------------------

inline constexpr int64_t kEarnedCreditThreshold = 500'000;  // tax up to it: the low rate
inline constexpr double kEarnedCreditLowRate = 0.55;
inline constexpr double kEarnedCreditHighRate = 0.3;  // on the tax above the threshold
inline constexpr int64_t kEarnedCreditAtThreshold =
    275'000;  // the low rate's credit at the threshold
inline constexpr int64_t kEarnedCreditCeiling = 500'000;
// Political donations up to 100,000 are credited at 100/110.
inline constexpr int64_t kPoliticalCreditNumerator = 10;
inline constexpr int64_t kPoliticalCreditDenominator = 11;

// --- Local tax (lines 64, 65 and 67) --------------------------------------

inline constexpr double kLocalTaxRate = 0.1;  // of the income tax

// --- Input form fill rules ------------------------------------------------
// What the input form writes into an amount from a head count, a payment or
// the total salary before the computation reads it.

// Per head of the count edits; the standard amount also serves dependants,
// the elderly aged 65 to 69, child care, weddings, funerals and moves.
inline constexpr int64_t kFillPerHeadStandard = 1'000'000;
inline constexpr int64_t kFillPerHeadAged70Plus = 1'500'000;  // the elderly aged 70 or more
inline constexpr int64_t kFillPerHeadDisabledOrBirth =
    2'000'000;                                              // the disabled, births, adoptions
inline constexpr int32_t kFillFemaleHouseholder = 500'000;  // the fixed amount of its input box

inline constexpr double kFillSavingsRate = 0.4;             // housing and personal pension savings
inline constexpr int32_t kFillSavingsMinimumPayment = 400;  // below it the 40 % fills 0
inline constexpr int32_t kFillPersonalPensionCeiling = 720'000;
inline constexpr double kFillLongTermStockRate = 0.2;
inline constexpr int32_t kFillLongTermStockCeiling = 600'000;
inline constexpr double kFillInvestmentTo2006Rate = 0.15;   // invested up to 2006-12-31
inline constexpr double kFillInvestmentFrom2007Rate = 0.1;  // invested from 2007-01-01
// Political donations up to this are a tax credit; only the excess is deducted.
inline constexpr int32_t kFillPoliticalCreditedPart = 100'000;

// Estimates from the total salary, for users who do not know their premiums.
inline constexpr double kPensionEstimateRate = 0.045;
inline constexpr int32_t kPensionEstimateCeiling = static_cast<int32_t>(kNationalPensionCeiling);
inline constexpr double kHealthEstimateRate = 0.0254;
inline constexpr int32_t kHealthEstimateCeiling = 1'671'060;
inline constexpr int32_t kHealthEstimateCeilingSalary = 65'790'000;  // from it on: the ceiling
inline constexpr double kEmploymentEstimateRate = 0.0045;
inline constexpr int32_t kEmploymentEstimateFloor = 6'678;  // a smaller estimate fills 0
inline constexpr int32_t kEmploymentEstimateCeiling = 1'567'091;

}  // namespace wendrup::tax
