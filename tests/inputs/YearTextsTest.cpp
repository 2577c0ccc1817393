// The texts that state a year's ages, dates and amounts follow the year
// they are written for: a copy of 2008 with other figures changes the
// form's hints and the household's verdicts with it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Explanations.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/FillRules.h"
#include "inputs/FormRows.h"
#include "inputs/HouseholdFile.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"

namespace wendrup {
namespace {

// 2008 with fathers counting from 61, the higher elderly amount from 71, a
// basic deduction of 1,200,000 a head and an income limit of 1,500,000.
constexpr TaxYear kChanged = [] {
  TaxYear year = kTaxYear2008;
  year.parent_male_age = 61;
  year.elderly_upper_age = 71;
  year.basic_per_head = 1'200'000;
  year.dependant_income_limit = 1'500'000;
  return year;
}();

std::string HintOf(std::string_view field, const TaxYear& year) {
  return RowHint(RowOf(kInputFields[*FindField(field)]), year);
}

TEST(YearTexts, HintsFollowTheYear) {
  const struct {
    std::string_view field, in_2008, changed;
  } cases[] = {
      // The salary beside the limit: a salary S of 5,000,000 to 15,000,000
      // leaves S - (5,000,000 + (S - 5,000,000) x 50%) = S / 2 - 2,500,000;
      // up to 1,000,000 that is S up to 7,000,000, up to 1,500,000 S up to
      // 8,000,000.
      {"Spouse", "소득금액 100만원이하(근로자 총급여 700만원이하)",
       "소득금액 150만원이하(근로자 총급여 800만원이하)"},
      // Aged 61 at 2008-12-31: born by 1947-12-31.
      {"ParentsCount",
       "부(장인,조부):만60세이상(1948.12.31 이전), 모(장모,조모):만55세이상(1953.12.31 이전) ",
       "부(장인,조부):만61세이상(1947.12.31 이전), 모(장모,조모):만55세이상(1953.12.31 이전) "},
      {"SiblingsCount", "만20세이하 또는 만60세이상(여:만55세)",
       "만20세이하 또는 만61세이상(여:만55세)"},
      // 65 to 70: born 1938-01-01 to 1943-12-31; 71 or more: by 1937-12-31.
      {"Elderly65To69Count", "만65세~69세(1939.1.1~1943.12.31)",
       "만65세~70세(1938.1.1~1943.12.31)"},
      {"Elderly70PlusCount", "만70세이상(1938.12.31 이전 출생)",
       "만71세이상(1937.12.31 이전 출생)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(HintOf(c.field, kTaxYear2008), c.in_2008);
    EXPECT_EQ(HintOf(c.field, kChanged), c.changed);
  }
  EXPECT_EQ(FillWorking(kChanged, PerHeadBasic, 2, "명"), "2명 × 1,200,000원");
  EXPECT_EQ(PerHeadBasic(kChanged, 2), 2'400'000);
}

TEST(YearTexts, VerdictsFollowTheYear) {
  const auto verdict = [](const TaxYear& year, Person person) {
    Household household;
    household.persons.push_back(std::move(person));
    return DecideHousehold(year, household).persons[0].text;
  };
  const Person father_60{.relation = Relation::Parent, .birth = {1948, 3, 3}};
  EXPECT_EQ(verdict(kTaxYear2008, father_60), "직계존속 기본공제");
  EXPECT_EQ(verdict(kChanged, father_60),
            "만61세 미만(1948.1.1 이후 출생)이라 공제 대상이 아닙니다");

  const Person father_70{.relation = Relation::Parent, .birth = {1938, 6, 1}};
  EXPECT_EQ(verdict(kTaxYear2008, father_70), "직계존속 기본공제, 경로우대(70세 이상)");
  EXPECT_EQ(verdict(kChanged, father_70), "직계존속 기본공제, 경로우대(65-70세)");

  // 1,200,000 of other income: above 2008's limit, within the changed one.
  const Person child{.relation = Relation::Child, .birth = {2000, 1, 1}, .other_income = 1'200'000};
  EXPECT_NE(verdict(kTaxYear2008, child).find("100만원 초과"), std::string::npos);
  EXPECT_EQ(verdict(kChanged, child), "자녀 기본공제");

  // The limit the household lines' keywords name.
  for (const HouseholdKeyword& keyword : HouseholdKeywords(kChanged))
    if (keyword.name == "OverIncome") {
      EXPECT_EQ(keyword.caption, "근로소득 외 소득금액이 150만원 초과 (금액을 적지 않을 때)");
    }
}

TEST(YearTexts, WorkingsFollowTheYear) {
  FixedText elderly;
  elderly.text = "1";
  SettlementSheet sheet(kChanged);
  sheet.Bind(Elderly65To69Count, &elderly);
  Explanations why;
  sheet.Compute(&why);
  // Line 24 is the changed per-head amount; the 65-to-70 group is named so.
  EXPECT_EQ(sheet[Line24Self], 1'200'000);
  EXPECT_EQ(why[Line24Self], "본인공제는 누구나 1,200,000원");
  EXPECT_NE(why[Line27Count].find("만65-70세"), std::string_view::npos) << why[Line27Count];
  sheet.SetYear(kTaxYear2008);
  sheet.Compute(&why);
  EXPECT_NE(why[Line27Count].find("만65-69세"), std::string_view::npos) << why[Line27Count];
}

}  // namespace
}  // namespace wendrup
