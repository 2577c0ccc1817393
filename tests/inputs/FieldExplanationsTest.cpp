// The sources the form's fill rules give the derived amounts, in the words
// the working shows them: a sum only after two payments, a product held to
// what an amount holds never written as an equation that is false.
#include <gtest/gtest.h>

#include <string>

#include "engine/Explanations.h"
#include "engine/TaxYear.h"
#include "inputs/FieldExplanations.h"
#include "inputs/InputFields.h"

namespace wendrup {
namespace {

// 45.투자조합출자 has two payments: 15 % of those to 2006, 10 % of those from 2007.
TEST(FieldExplanations, ASumOnlyAfterTwoPayments) {
  const int to_2006 = FieldNamed("InvestmentTo2006"), from_2007 = FieldNamed("InvestmentFrom2007");
  const struct {
    const char* name;
    std::optional<int32_t> first, second;
    const char* source;
  } cases[] = {
      {"the first alone", 1'000'000, std::nullopt, "06년까지 투자액 1,000,000원 × 15% = 150,000원"},
      {"the second alone", std::nullopt, 1'000'000,
       "07년이후 투자액 1,000,000원 × 10% = 100,000원"},
      // 150,000 + 100,000
      {"both", 1'000'000, 1'000'000,
       "06년까지 투자액 1,000,000원 × 15% = 150,000원, 07년이후 투자액 1,000,000원 × 10% = "
       "100,000원, 합계 250,000원"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FieldValues values{};
    values[to_2006] = c.first;
    values[from_2007] = c.second;
    Explanations why;
    ExplainFieldSources(kTaxYear2008, values, why);
    EXPECT_EQ(why.Source(InvestmentUnion), c.source);
  }
}

// A head count's amount is the product, shown in place of the amount; a
// count whose product passes 2,147,483,647 says the amount was held there,
// shown after it.
TEST(FieldExplanations, AHeldProductSaysItWasHeld) {
  const int parents = FieldNamed("ParentsCount");
  const struct {
    int32_t count;
    const char* source;
    bool in_place;
  } cases[] = {
      {2, "2명 × 1,000,000원", true},
      // 3,000 x 1,000,000 = 3,000,000,000 > 2,147,483,647
      {3'000, "3,000명 × 1,000,000원 = 2,147,483,647원(상한)", false},
      {0, "인원 없음", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    FieldValues values{};
    values[parents] = c.count;
    Explanations why;
    ExplainFieldSources(kTaxYear2008, values, why);
    EXPECT_EQ(why.Source(ParentsDeduction), c.source);
    EXPECT_EQ(why.SourceInPlace(ParentsDeduction), c.in_place);
  }
}

}  // namespace
}  // namespace wendrup
