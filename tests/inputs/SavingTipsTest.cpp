// The saving tips on worked households, and the sentences of the form's
// tooltips, on cases worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TaxYear.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFile.h"
#include "inputs/SavingTips.h"

namespace wendrup {
namespace {

FieldValues Fields(std::initializer_list<std::pair<const char*, int32_t>> given) {
  FieldValues values{};
  for (const auto& [name, value] : given) values[FindField(name).value()] = value;
  return values;
}

const FieldWhatIf& Row(const WhatIfTable& table, const char* name) {
  const int field = FindField(name).value();
  return *std::find_if(table.rows.begin(), table.rows.end(),
                       [field](const FieldWhatIf& row) { return row.field == field; });
}

// An input file's fields with its household decided, as the window and
// the settle tool take them.
struct Settled {
  FieldValues values{};
  FieldSet decided;
};
Settled Read(std::string_view text) {
  const InputFile file = ParseInputFile(text);
  EXPECT_FALSE(file.error) << text;
  Settled settled{file.values, {}};
  if (file.household) {
    const HouseholdDecision decision =
        DecideHousehold(kTaxYear2008, *file.household, VerdictTexts::Skipped);
    ApplyHousehold(decision, settled.values);
    settled.decided = decision.decided;
  }
  return settled;
}

struct ExpectedTip {
  const char* name;
  int32_t amount;
  int64_t saving;
};

struct Household {
  const char* what;
  const char* file;
  std::vector<ExpectedTip> tips;  // in the order shown
};

// The working below uses the year's rules: line 22 by the salary's
// bracket; the standard 1,000,000 unless the special deductions are more;
// tax t of the base b: b x 8 % up to 12,000,000, b x 17 % - 1,080,000 up to
// 46,000,000; the earned-income credit t x 55 % up to t = 500,000, then
// (t - 500,000) x 30 % + 275,000, at most 500,000 (reached at t =
// 1,250,000); line 67 = (line 64 - withheld) plus 10 % local tax, cut to
// the won. A tip ends at the first of: its field's limit, the tax base
// reaching 12,000,000 (where 17 % becomes 8 %), line 64 reaching 0, the end
// of the political donation's credited 100,000.
const Household kHouseholds[] = {
    {"a man with his wife and two children at school",
     "TotalSalary=42,000,000\nWithheldIncomeTax=2,000,000\nNationalPension=1,890,000\n"
     "HealthInsurance=1,066,800\nEmploymentInsurance=189,000\nCardSpending=12,000,000\n"
     "PensionSavings=1,200,000\n"
     "Self=Male 1970-03-01\nPerson=Spouse Female 1972-05-05\n"
     "Person=Child Male 1998-04-04\nPerson=Child Female 2000-09-09\n",
     // Line 22 12,250,000 + 12,000,000 x 10 % = 13,450,000: E = 28,550,000.
     // Persons: self, wife, two children 4,000,000, two children's 500,000.
     // Line 42 = 28,550,000 - 4,500,000 - 1,890,000 pension - 1,255,800
     // insurance = 20,904,200; line 49 = 1,200,000 + (12,000,000 -
     // 8,400,000) x 20 % = 1,920,000; base 18,984,200, t = 2,147,314,
     // credit 500,000, line 64 1,647,314, line 67 -352,686 - 35,268 =
     // -387,954 (a refund).
     {// Down to the 12,000,000 bracket: 6,984,200 (limits E, E, E/2 and 30 %
      // of E = 8,565,000 lie beyond). t 960,000, credit 413,000, line 64
      // 547,000, line 67 -1,453,000 - 145,300 = -1,598,300: 1,210,346.
      {"StatutoryDonation", 6'984'200, 1'210'346},
      {"SpecialDonation100", 6'984'200, 1'210'346},
      {"SpecialDonation50", 6'984'200, 1'210'346},
      {"StockUnionDonation", 6'984'200, 1'210'346},
      // 10 % of the investment is deducted: 69,842,000.
      {"InvestmentFrom2007", 69'842'000, 1'210'346},
      // Limit 15 % of E = 4,282,500: base 14,701,700, t 1,419,289, line 64
      // 919,289, line 67 -1,080,711 - 108,071 = -1,188,782: 800,828.
      {"DesignatedDonation", 4'282'500, 800'828},
      // Up to 5,000,000 of deduction: 4,280,000 more at 20 % is 21,400,000
      // of spending; base 14,704,200, t 1,419,714, line 67 -1,080,286 -
      // 108,028 = -1,188,314: 800,360.
      {"CardSpending", 21'400'000, 800'360},
      // 4,000,000: base 14,984,200, t 1,467,314, line 67 -1,032,686 -
      // 103,268 = -1,135,954: 748,000.
      {"StockUnionContribution", 4'000'000, 748'000},
      // 40 % of 7,500,000 reaches 3,000,000: base 15,984,200, t 1,637,314,
      // line 67 -862,686 - 86,268 = -948,954: 561,000.
      {"HousingSavingsPayment", 7'500'000, 561'000},
      {"HousingSubscriptionPayment", 7'500'000, 561'000},
      // 10 % of E = 2,855,000: base 16,129,200, t 1,661,964, line 67
      // -838,036 - 83,803 = -921,839: 533,885.
      {"ReligiousDonation", 2'855'000, 533'885},
      // The shared 3,000,000 less 1,200,000: base 17,184,200, t 1,841,314,
      // line 67 -658,686 - 65,868 = -724,554: 336,600. Retirement pension
      // beyond it only takes the pension savings' place.
      {"RetirementPension", 1'800'000, 336'600},
      {"PensionSavings", 1'800'000, 336'600},
      // 1,000,000 x 17 % x 1.1 = 187,000.
      {"ProtectionInsurance", 1'000'000, 187'000},
      // 20 % of 3,000,000 reaches 600,000: 600,000 x 17 % x 1.1 = 112,200.
      {"LongTermStockPayment", 3'000'000, 112'200},
      // Credit 100,000 x 10 / 11 = 90,909: line 64 1,556,405, line 67
      // -443,595 - 44,359 = -487,954: 100,000.
      {"PoliticalDonation", 100'000, 100'000}}},
    {"a woman, household head, with her mother",
     "TotalSalary=25,000,000\nWithheldIncomeTax=600,000\nNationalPension=1,125,000\n"
     "HealthInsurance=635,000\nEmploymentInsurance=112,500\nProtectionInsurance=400,000\n"
     "CardSpending=3,000,000\nPoliticalDonation=30,000\n"
     "Self=Female 1975-01-01 HouseholdHead\nPerson=Parent Female 1945-02-02 Medical=800,000\n",
     // Line 22 10,000,000 + 10,000,000 x 15 % = 11,500,000: E = 13,500,000.
     // Persons: self, mother 2,000,000, 부녀자 500,000. Specials: insurance
     // 1,147,500, medical 800,000 - 750,000 = 50,000. Line 42 13,500,000 -
     // 2,500,000 - 1,125,000 - 1,197,500 = 8,677,500; cards below 20 % of
     // the salary (5,000,000): base 8,677,500, t 694,200, credit 333,260,
     // political 30,000 x 10 / 11 = 27,272, line 64 333,668, line 67
     // -266,332 - 26,633 = -292,965.
     {// Line 64 0 once t x 45 % <= 27,272: t 60,604, base 757,562, 7,919,938
      // less; line 67 -600,000 - 60,000: 660,000 - 292,965 = 367,035.
      {"StatutoryDonation", 7'919'938, 367'035},
      {"SpecialDonation100", 7'919'938, 367'035},
      // Limit E / 2 = 6,750,000: base 1,927,500, t 154,200, credit 84,810,
      // line 64 42,118, line 67 -557,882 - 55,788 = -613,670: 320,705.
      {"SpecialDonation50", 6'750'000, 320'705},
      // Limit E / 2 at 10 %: 67,500,000, the same.
      {"InvestmentFrom2007", 67'500'000, 320'705},
      // 5,000,000 of deduction is 25,000,000 above the 5,000,000 threshold,
      // 27,000,000 more: base 3,677,500, t 294,200, credit 161,810, line 64
      // 105,118, line 67 -494,882 - 49,488 = -544,370: 251,405.
      {"CardSpending", 27'000'000, 251'405},
      // Limit 30 % of E = 4,050,000: base 4,627,500, t 370,200, credit
      // 203,610, line 64 139,318, line 67 -460,682 - 46,068 = -506,750.
      {"StockUnionDonation", 4'050'000, 213'785},
      // base 4,677,500, t 374,200, credit 205,810, line 64 141,118, line
      // 67 -458,882 - 45,888 = -504,770.
      {"StockUnionContribution", 4'000'000, 211'805},
      // 3,000,000 of deduction: base 5,677,500, t 454,200, credit 249,810,
      // line 64 177,118, line 67 -422,882 - 42,288 = -465,170.
      {"RetirementPension", 3'000'000, 172'205},
      {"HousingSavingsPayment", 7'500'000, 172'205},
      {"HousingSubscriptionPayment", 7'500'000, 172'205},
      {"PensionSavings", 3'000'000, 172'205},
      // 15 % of E = 2,025,000: base 6,652,500, t 532,200, credit 284,660,
      // line 64 220,268, line 67 -379,732 - 37,973 = -417,705.
      {"DesignatedDonation", 2'025'000, 124'740},
      // 10 % of E = 1,350,000: base 7,327,500, t 586,200, credit 300,860,
      // line 64 258,068, line 67 -341,932 - 34,193 = -376,125.
      {"ReligiousDonation", 1'350'000, 83'160},
      // 70,000 to the credited 100,000: credit 90,909, line 64 270,031,
      // line 67 -329,969 - 32,996 = -362,965.
      {"PoliticalDonation", 70'000, 70'000},
      // 600,000 at 8 % x 70 % (t between 500,000 and 1,250,000) x 1.1.
      {"ProtectionInsurance", 600'000, 36'960},
      {"LongTermStockPayment", 3'000'000, 36'960}}},
    {"a couple with two children under six",
     "TotalSalary=35,000,000\nWithheldIncomeTax=1,500,000\nNationalPension=1,575,000\n"
     "HealthInsurance=889,000\nEmploymentInsurance=157,500\nCardSpending=9,000,000\n"
     "HousingSubscriptionPayment=1,200,000\n"
     "Self=Male 1978-06-01 Married\nPerson=Spouse Female 1980-02-02\n"
     "Person=Child Male 2004-05-05 EducationPreschool=1,800,000\n"
     "Person=Child Female 2008-03-03\n",
     // Line 22 12,250,000 + 5,000,000 x 10 % = 12,750,000: E = 22,250,000.
     // Persons: self, wife, two children 4,000,000, two under six
     // 2,000,000, a birth 2,000,000, two children's 500,000 = 8,500,000.
     // Specials: insurance 1,046,500, preschool 1,800,000, subscription 40 %
     // of 1,200,000 = 480,000: 3,326,500. Line 42 22,250,000 - 8,500,000 -
     // 1,575,000 - 3,326,500 = 8,848,500; cards (9,000,000 - 7,000,000) x
     // 20 % = 400,000; base 8,448,500, t 675,880, credit 327,764, line 64
     // 348,116, line 67 -1,151,884 - 115,188 = -1,267,072.
     {// Line 64 0 when t is 0: base 12 (12 x 8 % < 1), 8,448,488 less; line
      // 67 -1,650,000: 382,928 (investment 10 %: 84,484,880).
      {"StatutoryDonation", 8'448'488, 382'928},
      {"SpecialDonation100", 8'448'488, 382'928},
      {"SpecialDonation50", 8'448'488, 382'928},
      {"InvestmentFrom2007", 84'484'880, 382'928},
      // 30 % of E = 6,675,000: base 1,773,500, t 141,880, credit 78,034,
      // line 64 63,846, line 67 -1,436,154 - 143,615 = -1,579,769.
      {"StockUnionDonation", 6'675'000, 312'697},
      // 4,600,000 more deduction, 23,000,000 of spending: base 3,848,500,
      // t 307,880, credit 169,334, line 64 138,546, line 67 -1,361,454 -
      // 136,145 = -1,497,599.
      {"CardSpending", 23'000'000, 230'527},
      // base 4,448,500, t 355,880, credit 195,734, line 64 160,146, line 67
      // -1,339,854 - 133,985 = -1,473,839.
      {"StockUnionContribution", 4'000'000, 206'767},
      // 15 % of E = 3,337,500: base 5,111,000, t 408,880, credit 224,884,
      // line 64 183,996, line 67 -1,316,004 - 131,600 = -1,447,604.
      {"DesignatedDonation", 3'337'500, 180'532},
      // base 5,448,500, t 435,880, credit 239,734, line 64 196,146, line 67
      // -1,303,854 - 130,385 = -1,434,239.
      {"RetirementPension", 3'000'000, 167'167},
      {"PensionSavings", 3'000'000, 167'167},
      // 3,000,000 - 480,000 = 2,520,000 left, at 40 %: 6,300,000; base
      // 5,928,500, t 474,280, credit 260,854, line 64 213,426, line 67
      // -1,286,574 - 128,657 = -1,415,231.
      {"HousingSavingsPayment", 6'300'000, 148'159},
      {"HousingSubscriptionPayment", 6'300'000, 148'159},
      // 10 % of E = 2,225,000: base 6,223,500, t 497,880, credit 273,834,
      // line 64 224,046, line 67 -1,275,954 - 127,595 = -1,403,549.
      {"ReligiousDonation", 2'225'000, 136'477},
      // Credit 90,909: line 64 257,207, line 67 -1,242,793 - 124,279.
      {"PoliticalDonation", 100'000, 100'000},
      // base 7,448,500, t 595,880, credit 303,764, line 64 292,116, line 67
      // -1,207,884 - 120,788 = -1,328,672.
      {"ProtectionInsurance", 1'000'000, 61'600},
      // base 7,848,500, t 627,880, credit 313,364, line 64 314,516, line 67
      // -1,185,484 - 118,548 = -1,304,032.
      {"LongTermStockPayment", 3'000'000, 36'960}}},
    {"a man alone who has reached every ceiling",
     "TotalSalary=60,000,000\nWithheldIncomeTax=5,000,000\nNationalPension=1,944,000\n"
     "HealthInsurance=1,524,000\nEmploymentInsurance=270,000\nProtectionInsurance=1,000,000\n"
     "RetirementPension=1,000,000\nPensionSavings=2,000,000\nHousingSavingsPayment=7,500,000\n"
     "CardSpending=40,000,000\nStockUnionContribution=4,000,000\n"
     "LongTermStockPayment=3,000,000\nPoliticalDonation=100,000\n"
     "DesignatedDonation=6,825,000\nSelf=Male 1965-01-01\n",
     // Line 22 13,750,000 + 15,000,000 x 5 % = 14,500,000: E = 45,500,000.
     // Designated 15 % of E = 6,825,000 (religious then has no room left).
     // Specials 1,794,000 + 1,000,000 + 3,000,000 + 6,825,000 =
     // 12,619,000; line 42 45,500,000 - 1,000,000 - 1,944,000 - 1,000,000 -
     // 12,619,000 = 28,937,000; line 49 2,000,000 + 5,000,000 + 4,000,000 +
     // 600,000 = 11,600,000; base 17,337,000, t 1,867,290, credit 500,000,
     // political 90,909, line 64 1,276,381, line 67 -3,723,619 - 372,361 =
     // -4,095,980.
     {// Each won of a donation before the designated one lowers the
      // designated limit by 15 %: 5,337,000 to the 12,000,000 bracket takes
      // 5,337,000 / 85 % = 6,278,824 (the designated 6,825,000 falls to
      // 5,883,176). t 960,000, credit 413,000, line 64 456,091, line 67
      // -4,543,909 - 454,390 = -4,998,299: 902,319.
      {"StatutoryDonation", 6'278'824, 902'319},
      {"PoliticalDonation", 6'278'824, 902'319},
      {"SpecialDonation100", 6'278'824, 902'319},
      {"SpecialDonation50", 6'278'824, 902'319},
      {"StockUnionDonation", 6'278'824, 902'319},
      // The investment comes after the donations: 5,337,000 at 10 %.
      {"InvestmentFrom2007", 53'370'000, 902'319}}},
};

// What a person cannot pay or spend more of to save tax.
bool Refused(const InputField& field) {
  if (field.kind == FieldKind::Count || field.kind == FieldKind::Switch) return true;
  for (const std::string_view name :
       {"NationalPension", "PublicPension", "HealthInsurance", "EmploymentInsurance",
        "TaxUnionCredit", "HousingLoanInterestCredit", "ForeignTaxCredit", "InvestmentTo2006",
        "MedicalTotal", "MedicalUncapped", "EducationSelf", "EducationPreschool", "EducationSchool",
        "EducationUniversity", "EducationDisabled"})
    if (field.name == name) return true;
  return false;
}

TEST(SavingTips, WorkedHouseholds) {
  for (const Household& household : kHouseholds) {
    SCOPED_TRACE(household.what);
    const Settled settled = Read(household.file);
    ASSERT_TRUE(settled.decided.any());
    const std::vector<SavingTip> tips = SavingTips(kTaxYear2008, settled.values, settled.decided);
    std::vector<std::string> got, expected;
    for (const SavingTip& tip : tips)
      got.push_back(std::string(kInputFields[tip.field].name) + " " + std::to_string(tip.amount) +
                    " " + std::to_string(tip.saving));
    for (const ExpectedTip& tip : household.tips)
      expected.push_back(std::string(tip.name) + " " + std::to_string(tip.amount) + " " +
                         std::to_string(tip.saving));
    EXPECT_EQ(got, expected);

    std::set<int> fields;
    for (size_t i = 0; i < tips.size(); ++i) {
      const InputField& field = kInputFields[tips[i].field];
      SCOPED_TRACE(field.name);
      EXPECT_FALSE(Refused(field));
      EXPECT_FALSE(settled.decided.test(static_cast<size_t>(tips[i].field)));
      EXPECT_TRUE(fields.insert(tips[i].field).second) << "one tip a field";
      if (i > 0) {  // largest first, then the form's order
        EXPECT_GE(tips[i - 1].saving, tips[i].saving);
        if (tips[i - 1].saving == tips[i].saving) {
          EXPECT_LT(tips[i - 1].field, tips[i].field);
        }
      }
    }
  }
}

TEST(SavingTips, EachSentenceSaysHowMuchIntoWhichRowAndWhy) {
  const Settled man = Read(kHouseholds[0].file);
  const std::vector<SavingTip> tips = SavingTips(kTaxYear2008, man.values, man.decided);
  const auto sentence = [&tips](const char* name) {
    for (const SavingTip& tip : tips)
      if (kInputFields[tip.field].name == name) return tip.sentence;
    return std::string("no tip for ") + name;
  };
  EXPECT_EQ(sentence("PensionSavings"),
            "44.연금저축: 연금저축을 한도까지 1,800,000원 더 내면 336,600원 더 돌려받습니다.");
  EXPECT_EQ(sentence("StatutoryDonation"),
            "38.기부금 A.법정기부금: 법정기부금을 6,984,200원 더 내면 1,210,346원 더 돌려받습니다. "
            "과세표준이 12,000,000원까지 내려가 그 이상은 세율이 17%에서 8%로 낮아집니다.");
  EXPECT_EQ(sentence("RetirementPension"),
            "33.퇴직연금: 퇴직연금을 1,800,000원 더 내면 336,600원 더 돌려받습니다. 그보다 더 "
            "내도 세금은 더 줄지 않습니다.");
  // The two regimes of a political donation in its one tip.
  EXPECT_EQ(sentence("PoliticalDonation"),
            "38.기부금 B.정치자금기부금: 정치자금을 100,000원 더 기부하면 세액공제로 100,000원 더 "
            "돌려받습니다. 정치자금은 한 해 100,000원까지 세액공제되고, 넘는 금액은 "
            "소득공제됩니다.");

  const Settled woman = Read(kHouseholds[1].file);
  const std::vector<SavingTip> hers = SavingTips(kTaxYear2008, woman.values, woman.decided);
  ASSERT_FALSE(hers.empty());
  EXPECT_EQ(hers.front().sentence,
            "38.기부금 A.법정기부금: 법정기부금을 7,919,938원 더 내면 결정세액이 0원이 되어 "
            "367,035원 더 돌려받습니다.");
  // Spending below 20 % of the salary counts for nothing, in plain words.
  const auto card = std::find_if(hers.begin(), hers.end(), [](const SavingTip& tip) {
    return kInputFields[tip.field].name == "CardSpending";
  });
  ASSERT_NE(card, hers.end());
  EXPECT_EQ(card->sentence,
            "46.신용카드 등 사용액 A.신용·직불· 선불카드: 신용카드·직불카드·현금영수증으로 "
            "한도까지 27,000,000원 더 쓰면 251,405원 더 돌려받습니다. 신용카드 등 사용액은 "
            "총급여의 20%인 5,000,000원을 넘는 금액부터 공제되므로 처음 2,000,000원은 세금을 "
            "줄이지 않습니다.");
}

TEST(SavingTips, APaymentTurnsIntoLessToPayThenARefund) {
  // Salary 30,000,000, withheld 1,000,000: line 67 107,250 to pay (the
  // worked example). A pension saving of 3,000,000 takes the base from
  // 15,750,000 to 12,750,000: t 1,087,500, credit 451,250, line 64 636,250,
  // line 67 -363,750 - 36,375 = -400,125: 507,375 less tax.
  const FieldValues values =
      Fields({{"TotalSalary", 30'000'000}, {"WithheldIncomeTax", 1'000'000}});
  const std::vector<SavingTip> tips = SavingTips(kTaxYear2008, values);
  const auto pension = std::find_if(tips.begin(), tips.end(), [](const SavingTip& tip) {
    return kInputFields[tip.field].name == "PensionSavings";
  });
  ASSERT_NE(pension, tips.end());
  EXPECT_EQ(pension->amount, 3'000'000);
  EXPECT_EQ(pension->saving, 507'375);
  EXPECT_EQ(pension->sentence,
            "44.연금저축: 연금저축을 한도까지 3,000,000원 더 내면 세금이 507,375원 줄어 내야 할 "
            "107,250원 대신 400,125원을 돌려받습니다.");
  // A donation first fills the standard deduction the specials stand
  // under: 1,000,000 more saves nothing, then 3,750,000 takes the base to
  // 12,000,000: t 960,000, credit 413,000, line 64 547,000, line 67
  // -453,000 - 45,300 = -498,300: 605,550.
  const auto donation = std::find_if(tips.begin(), tips.end(), [](const SavingTip& tip) {
    return kInputFields[tip.field].name == "StatutoryDonation";
  });
  ASSERT_NE(donation, tips.end());
  EXPECT_EQ(donation->sentence,
            "38.기부금 A.법정기부금: 법정기부금을 4,750,000원 더 내면 세금이 605,550원 줄어 내야 "
            "할 107,250원 대신 498,300원을 돌려받습니다. 과세표준이 12,000,000원까지 내려가 그 "
            "이상은 세율이 17%에서 8%로 낮아집니다. 특별공제 합계가 표준공제 1,000,000원보다 "
            "적어 처음 1,000,000원은 세금을 줄이지 않습니다.");
  // Insurance for the disabled only with someone disabled; loans and an
  // old personal pension only when held.
  for (const SavingTip& tip : tips)
    for (const std::string_view name :
         {"DisabledProtectionInsurance", "RentLoanPayment", "MortgageInterestTo2003",
          "MortgageInterestFrom2004", "PersonalPensionPayment"})
      EXPECT_NE(kInputFields[tip.field].name, name);
  FieldValues held = values;
  held[FindField("DisabledCount").value()] = 1;
  held[FindField("MortgageInterestFrom2004").value()] = 1'000'000;
  std::set<std::string_view> named;
  for (const SavingTip& tip : SavingTips(kTaxYear2008, held))
    named.insert(kInputFields[tip.field].name);
  EXPECT_TRUE(named.count("DisabledProtectionInsurance"));
  EXPECT_TRUE(named.count("MortgageInterestFrom2004"));
}

// 2008 with a pension-savings ceiling of 4,000,000 and a credited part of
// the political donation of 200,000.
constexpr TaxYear kOtherCeilings = [] {
  TaxYear year = kTaxYear2008;
  year.pension_savings_ceiling = 4'000'000;
  year.fill_political_credited_part = 200'000;
  return year;
}();

TEST(SavingTips, TheTipsFollowTheYearTheyAreWorkedFor) {
  const FieldValues values = Fields({{"TotalSalary", 30'000'000}, {"PensionSavings", 1'250'000}});
  const auto tip = [](const std::vector<SavingTip>& tips, std::string_view name) {
    for (const SavingTip& t : tips)
      if (kInputFields[t.field].name == name) return t;
    return SavingTip{};
  };
  const std::vector<SavingTip> tips_2008 = SavingTips(kTaxYear2008, values);
  const std::vector<SavingTip> other = SavingTips(kOtherCeilings, values);
  // 2008: 1,750,000 to the 3,000,000 (base 14,500,000 to 12,750,000).
  EXPECT_EQ(tip(tips_2008, "PensionSavings").amount, 1'750'000);
  // 4,000,000 would take the base below 12,000,000: the tip stops there,
  // 2,500,000 more. Tax 1,385,000 to 960,000, credit 500,000 to 413,000,
  // line 64 885,000 to 547,000, with local tax 973,500 to 601,700.
  const SavingTip pension = tip(other, "PensionSavings");
  EXPECT_EQ(pension.amount, 2'500'000);
  EXPECT_EQ(pension.saving, 371'800);
  // The credited part is the year's: 200,000 x 10 / 11 = 181,818 of
  // credit, 885,000 to 703,182 of tax, with local tax 973,500 to 773,500.
  const SavingTip political = tip(other, "PoliticalDonation");
  EXPECT_EQ(political.amount, 200'000);
  EXPECT_EQ(political.saving, 200'000);
  EXPECT_NE(political.sentence.find("한 해 200,000원까지 세액공제되고"), std::string::npos)
      << political.sentence;
}

TEST(SavingTips, NothingWhenThereIsNoTaxToSave) {
  // Salary 5,000,000: line 23 is 0, so is the tax, whatever else is entered.
  EXPECT_TRUE(
      SavingTips(kTaxYear2008, Fields({{"TotalSalary", 5'000'000}, {"CardSpending", 100'000}}))
          .empty());
}

TEST(SavingTips, TheEditsTooltipTellsTheNextStep) {
  const FieldValues values = Fields({{"TotalSalary", 30'000'000}, {"PensionSavings", 1'250'000}});
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, values);
  // Line 50 14,500,000 against 14,400,000: 17,000 and 1,700 of local tax.
  EXPECT_EQ(FieldFigure(values, table, Row(table, "PensionSavings")),
            "연금저축을 100,000원 더 내면 18,700원 덜 냅니다.");

  const FieldValues cards = Fields({{"TotalSalary", 30'000'000}, {"CardSpending", 4'000'000}});
  const WhatIfTable card_table = ComputeWhatIf(kTaxYear2008, cards);
  // 20 % of 30,000,000 is 6,000,000; 6,000,000 - 4,000,000 = 2,000,000.
  EXPECT_EQ(FieldFigure(cards, card_table, Row(card_table, "CashReceipts")),
            "신용카드 등 사용액은 총급여의 20%인 6,000,000원을 넘는 금액부터 공제되므로, "
            "2,000,000원 넘게 더 써야 세금이 줄어듭니다.");

  const FieldValues poor = Fields({{"TotalSalary", 5'000'000}, {"CardSpending", 100'000}});
  const WhatIfTable poor_table = ComputeWhatIf(kTaxYear2008, poor);
  EXPECT_EQ(FieldFigure(poor, poor_table, Row(poor_table, "CardSpending")),
            "신용·직불·선불카드로 100,000원 더 쓰면 세금은 그대로입니다.");
}

TEST(SavingTips, ARefundGrows) {
  // The worked example with 2,000,000 withheld is a refund; one head more
  // (line 42 14,750,000: tax 1,427,500, credit 500,000) gives 170,000 and
  // 17,000 more back.
  const FieldValues values =
      Fields({{"TotalSalary", 30'000'000}, {"WithheldIncomeTax", 2'000'000}});
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, values);
  EXPECT_EQ(StepSentence(table, Row(table, "ChildrenCount")),
            "부양가족 자녀가 1명 더 있으면 187,000원 더 돌려받습니다.");
  EXPECT_EQ(StepSentence(table, Row(table, "Spouse")),
            "배우자공제를 받으면 187,000원 더 돌려받습니다.");
}

}  // namespace
}  // namespace wendrup
