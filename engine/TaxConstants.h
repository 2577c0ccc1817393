// The 2008 settlement's rates, ceilings, brackets and fixed amounts, in won
// unless the name says otherwise. Every figure of the computation lives here.
#pragma once

#include <array>
#include <cstdint>

#include "engine/CalendarDate.h"
#include "engine/Fraction.h"

namespace wendrup::tax {

// --- Earned income (lines 22 and 23) -------------------------------------

// One row of the earned-income deduction: salary from `lower`, the deduction
// is base + trunc((salary - lower) * rate).
struct EarnedIncomeBracket {
  int64_t lower;
  int64_t base;
  Rate rate;
};
// Rows by increasing lower bound; a salary below the second row's bound
// (including a negative one) falls in the first, which deducts all of it.
inline constexpr std::array<EarnedIncomeBracket, 5> kEarnedIncomeBrackets = {{
    {0, 0, {100, 100}},
    {5'000'000, 5'000'000, {50, 100}},
    {15'000'000, 10'000'000, {15, 100}},
    {30'000'000, 12'250'000, {10, 100}},
    {45'000'000, 13'750'000, {5, 100}},
}};

// --- Personal deductions (lines 24 to 31) ---------------------------------

inline constexpr int64_t kSelfDeduction = 1'000'000;       // line 24, always
inline constexpr int64_t kMultiChildPerChild = 1'000'000;  // line 31, per child
inline constexpr int64_t kMultiChildOffset = 1'500'000;    // line 31, taken off the product
inline constexpr int64_t kMultiChildMinimumChildren = 2;   // line 31 needs two children

// --- Who counts for what (the household of lines 24 to 31, 35 and 36) ----
// Cut-off birth dates of the 2008 year; a date named "BornBy" is the last
// day that still counts, "BornFrom" the first.

inline constexpr CalendarDate kTaxYearFirstDay{2008, 1, 1};
inline constexpr CalendarDate kTaxYearLastDay{2008, 12, 31};
// A dependant (or the spouse) counts only up to this income amount.
inline constexpr int64_t kDependantIncomeLimit = 1'000'000;
// Parents and grandparents: men aged 60 or more, women aged 55 or more.
inline constexpr CalendarDate kParentMaleBornBy{1948, 12, 31};
inline constexpr CalendarDate kParentFemaleBornBy{1953, 12, 31};
// Children aged 20 or less.
inline constexpr CalendarDate kChildBornFrom{1988, 1, 1};
// Brothers and sisters aged 20 or less, or men 60 and women 55 or more.
inline constexpr CalendarDate kSiblingYoungBornFrom{1988, 1, 1};
inline constexpr CalendarDate kSiblingMaleBornBy{1948, 12, 31};
inline constexpr CalendarDate kSiblingFemaleBornBy{1953, 12, 31};
// The elderly: aged 65 to 69, and 70 or more.
inline constexpr CalendarDate kElderly65To69BornFrom{1939, 1, 1};
inline constexpr CalendarDate kElderly65To69BornBy{1943, 12, 31};
inline constexpr CalendarDate kElderly70PlusBornBy{1938, 12, 31};
// Child care: children aged 6 or less.
inline constexpr CalendarDate kChildCareBornFrom{2002, 1, 1};
// Medical expenses of persons aged 65 or more have no ceiling.
inline constexpr CalendarDate kMedicalUncappedBornBy{1943, 12, 31};
// Education per person: kindergarten, child care and school together, and
// university.
inline constexpr int64_t kEducationSchoolCeilingPerPerson = 2'000'000;
inline constexpr int64_t kEducationUniversityCeilingPerPerson = 7'000'000;

// --- Pension and insurance (lines 32 to 34) -------------------------------

inline constexpr int64_t kNationalPensionCeiling = 1'944'000;      // line 32, national pension only
inline constexpr int64_t kRetirementPensionCeiling = 3'000'000;    // line 33, shared with line 44
inline constexpr int64_t kProtectionInsuranceCeiling = 1'000'000;  // line 34
inline constexpr int64_t kDisabledProtectionInsuranceCeiling = 1'000'000;  // line 34

// --- Medical (line 35) ----------------------------------------------------

inline constexpr Rate kMedicalFloorRate{3, 100};       // share of salary not deductible
inline constexpr int64_t kMedicalCeiling = 5'000'000;  // beyond it only uncapped expenses count

// --- Housing funds (line 37), three nested ceilings -----------------------

inline constexpr int64_t kHousingSavingsCeiling = 3'000'000;  // savings, subscription, rent loan
inline constexpr int64_t kHousingMortgageTo2003Ceiling =
    6'000'000;  // plus interest on loans to 2003
inline constexpr int64_t kHousingMortgageFrom2004Ceiling = 10'000'000;  // plus interest from 2004

// --- Donations (line 38), limits as shares of what earlier kinds left -----

inline constexpr Rate kSpecialDonation50Rate{50, 100};
inline constexpr Rate kStockUnionDonationRate{30, 100};
inline constexpr Rate kDesignatedDonationBaseRate{5, 100};    // the two parts of the 15 % limit,
inline constexpr Rate kDesignatedDonationExtraRate{10, 100};  // formed separately and added
inline constexpr Rate kReligiousDonationRate{10, 100};
inline constexpr Rate kDesignatedDonationTotalRate{15, 100};  // designated and religious together

// --- Wedding, funeral, moving (line 39) and the standard deduction (line 40)

inline constexpr int64_t kWeddingFuneralMovingSalaryLimit = 25'000'000;  // above it: no deduction
inline constexpr int64_t kStandardDeduction = 1'000'000;  // line 40 when the specials are less

// --- Other income deductions (lines 44 to 48) -----------------------------

inline constexpr int64_t kPensionSavingsCeiling = 3'000'000;  // line 44, shared with line 33
inline constexpr Rate kCardThresholdRate{20,
                                         100};  // spending up to this share of salary counts not
inline constexpr Rate kCardDeductionRate{20, 100};           // share of the spending above it
inline constexpr int64_t kCardDeductionCeiling = 5'000'000;  // line 46
inline constexpr Rate kInvestmentUnionRate{50, 100};         // line 45, share of line 23
inline constexpr int64_t kStockUnionCeiling = 4'000'000;     // line 47
inline constexpr int64_t kLongTermStockCeiling = 6'000'000;  // line 48

// --- Calculated tax (line 51) ---------------------------------------------

// One row of the progressive rates: a tax base up to `upper` (inclusive)
// pays trunc(base * rate - deduction).
struct TaxBracket {
  int64_t upper;
  Rate rate;
  int64_t deduction;
};
inline constexpr std::array<TaxBracket, 4> kTaxBrackets = {{
    {12'000'000, {8, 100}, 0},
    {46'000'000, {17, 100}, 1'080'000},
    {88'000'000, {26, 100}, 5'220'000},
    {INT64_MAX, {35, 100}, 13'140'000},
}};

// --- Tax credits (lines 56 to 60) -----------------------------------------

inline constexpr int64_t kEarnedCreditThreshold = 500'000;  // tax up to it: the low rate
inline constexpr Rate kEarnedCreditLowRate{55, 100};
inline constexpr Rate kEarnedCreditHighRate{30, 100};  // on the tax above the threshold
inline constexpr int64_t kEarnedCreditAtThreshold =
    275'000;  // the low rate's credit at the threshold
inline constexpr int64_t kEarnedCreditCeiling = 500'000;
// Political donations up to 100,000 are credited at 100/110.
inline constexpr Rate kPoliticalCreditRate{10, 11};

// --- Local tax (lines 64, 65 and 67) --------------------------------------

inline constexpr Rate kLocalTaxRate{10, 100};  // of the income tax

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

inline constexpr Rate kFillSavingsRate{40, 100};            // housing and personal pension savings
inline constexpr int32_t kFillSavingsMinimumPayment = 400;  // below it the 40 % fills 0
inline constexpr int32_t kFillPersonalPensionCeiling = 720'000;
inline constexpr Rate kFillLongTermStockRate{20, 100};
inline constexpr int32_t kFillLongTermStockCeiling = 600'000;
inline constexpr Rate kFillInvestmentTo2006Rate{15, 100};    // invested up to 2006-12-31
inline constexpr Rate kFillInvestmentFrom2007Rate{10, 100};  // invested from 2007-01-01
// Political donations up to this are a tax credit; only the excess is deducted.
inline constexpr int32_t kFillPoliticalCreditedPart = 100'000;

// Estimates from the total salary, for users who do not know their premiums.
inline constexpr Rate kPensionEstimateRate{45, 1000};
inline constexpr int32_t kPensionEstimateCeiling = static_cast<int32_t>(kNationalPensionCeiling);
inline constexpr Rate kHealthEstimateRate{254, 10000};
inline constexpr int32_t kHealthEstimateCeiling = 1'671'060;
inline constexpr int32_t kHealthEstimateCeilingSalary = 65'790'000;  // from it on: the ceiling
inline constexpr Rate kEmploymentEstimateRate{45, 10000};
inline constexpr int32_t kEmploymentEstimateFloor = 6'678;  // a smaller estimate fills 0
inline constexpr int32_t kEmploymentEstimateCeiling = 1'567'091;

}  // namespace wendrup::tax
