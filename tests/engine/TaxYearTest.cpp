// The tax year's derived figures: progressive deductions from the brackets,
// birth-date cut-offs from the ages, all worked by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/TaxYear.h"
#include "engine/YearText.h"

namespace wendrup {
namespace {

TEST(TaxYear, ProgressiveDeductionsOf2008) {
  const TaxRateRows& rows = kTaxYear2008.tax_rate_rows;
  // 0; 12,000,000 × (17 − 8)% = 1,080,000;
  // 1,080,000 + 46,000,000 × (26 − 17)% = 1,080,000 + 4,140,000 = 5,220,000;
  // 5,220,000 + 88,000,000 × (35 − 26)% = 5,220,000 + 7,920,000 = 13,140,000.
  const int64_t deductions[] = {0, 1'080'000, 5'220'000, 13'140'000};
  const int64_t uppers[] = {12'000'000, 46'000'000, 88'000'000, INT64_MAX};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].deduction, deductions[i]);
    EXPECT_EQ(rows[i].upper, uppers[i]);
  }
}

TEST(TaxYear, EarnedIncomeBasesOf2008) {
  // 0; 0 + 5,000,000 × 100 % = 5,000,000;
  // 5,000,000 + (15,000,000 − 5,000,000) × 50 % = 10,000,000;
  // 10,000,000 + (30,000,000 − 15,000,000) × 15 % = 12,250,000;
  // 12,250,000 + (45,000,000 − 30,000,000) × 10 % = 13,750,000.
  const int64_t bases[] = {0, 5'000'000, 10'000'000, 12'250'000, 13'750'000};
  const EarnedIncomeBrackets& rows = kTaxYear2008.earned_income_brackets;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].base, bases[i]);
  }
}

TEST(TaxYear, ARateChangeIsOneEdit) {
  // The top rate lowered to 33 %: 5,220,000 + 88,000,000 × (33 − 26)% =
  // 5,220,000 + 6,160,000 = 11,380,000.
  TaxBrackets brackets = kTaxYear2008.tax_brackets;
  brackets[3].rate = {33, 100};
  EXPECT_TRUE(BracketsJoin(brackets));
  EXPECT_EQ(RateRowsOf(brackets)[3].deduction, 11'380'000);
}

TEST(TaxYear, BracketsThatDoNotJoin) {
  TaxBrackets uneven = kTaxYear2008.tax_brackets;
  uneven[1].threshold = 12'000'001;  // × 9 % = 1,080,000.09: no whole won
  EXPECT_FALSE(BracketsJoin(uneven));
  TaxBrackets unordered = kTaxYear2008.tax_brackets;
  unordered[2].threshold = 10'000'000;  // below the bracket before it
  EXPECT_FALSE(BracketsJoin(unordered));
  TaxBrackets late = kTaxYear2008.tax_brackets;
  late[0].threshold = 1;  // the first bracket starts above 0
  EXPECT_FALSE(BracketsJoin(late));
}

TEST(TaxYear, CutOffDatesOf2008) {
  const TaxYear& y = kTaxYear2008;
  // Men 60 or more: born by 2008 − 60 = 1948; women 55 or more: 1953.
  EXPECT_EQ(y.ParentMaleBornBy(), (CalendarDate{1948, 12, 31}));
  EXPECT_EQ(y.ParentFemaleBornBy(), (CalendarDate{1953, 12, 31}));
  // Children 20 or less: born from 2008 − 20 = 1988.
  EXPECT_EQ(y.ChildBornFrom(), (CalendarDate{1988, 1, 1}));
  EXPECT_EQ(y.SiblingYoungBornFrom(), (CalendarDate{1988, 1, 1}));
  EXPECT_EQ(y.SiblingMaleBornBy(), (CalendarDate{1948, 12, 31}));
  EXPECT_EQ(y.SiblingFemaleBornBy(), (CalendarDate{1953, 12, 31}));
  // 65 to 69: born 1939 (2008 − 69) to 1943 (2008 − 65); 70 or more: by 1938.
  EXPECT_EQ(y.Elderly65To69BornFrom(), (CalendarDate{1939, 1, 1}));
  EXPECT_EQ(y.Elderly65To69BornBy(), (CalendarDate{1943, 12, 31}));
  EXPECT_EQ(y.Elderly70PlusBornBy(), (CalendarDate{1938, 12, 31}));
  // Child care 6 or less: from 2002; medical without ceiling 65 or more: by 1943.
  EXPECT_EQ(y.ChildCareBornFrom(), (CalendarDate{2002, 1, 1}));
  EXPECT_EQ(y.MedicalUncappedBornBy(), (CalendarDate{1943, 12, 31}));
  EXPECT_EQ(y.FirstDay(), (CalendarDate{2008, 1, 1}));
  EXPECT_EQ(y.LastDay(), (CalendarDate{2008, 12, 31}));
}

TEST(TaxYear, EarnedCreditAtItsThreshold) {
  // 500,000 × 55 % = 275,000.
  EXPECT_EQ(kTaxYear2008.EarnedCreditAtThreshold(), 275'000);
}

TEST(TaxYear, FixedTextsNameTheYear) {
  const std::string text = YearText("생년월일 (####-12-31까지), ###, #####", kTaxYear2008);
  // Only a run of four marks is the year; the fifth of five stays.
  EXPECT_EQ(text, "생년월일 (2008-12-31까지), ###, 2008#");
}

}  // namespace
}  // namespace wendrup
