// Entries that cannot be right together, each named by the form's captions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "inputs/EntryWarnings.h"

namespace wendrup {
namespace {

// Builds the entries from field names, so the cases do not depend on the fields' indexes. Fields
// not named stay without a value. An unknown name makes value() throw, so a misspelt field fails
// the test instead of passing unnoticed; if a name is given twice, the later value stays.
FieldValues Fields(std::initializer_list<std::pair<const char*, int32_t>> given) {
  FieldValues values{};
  for (const auto& [name, value] : given) values[FindField(name).value()] = value;
  return values;
}

// Pins the comparisons at their limit: withheld tax equal to the salary, uncapped medical expenses
// equal to the total, and two children in care or newly born out of two give no warning. The five
// elderly and five disabled stay within the six people entered: the taxpayer, the spouse, two
// children and two parents.
TEST(EntryWarnings, NoneForEntriesThatFitTogether) {
  EXPECT_TRUE(EntryWarnings({}).empty());
  // Equal is possible: all medical expenses for the taxpayer, every child
  // under six, both parents aged 70 and the spouse disabled with them.
  EXPECT_TRUE(EntryWarnings(Fields({{"TotalSalary", 30'000'000},
                                    {"WithheldIncomeTax", 30'000'000},
                                    {"MedicalTotal", 2'000'000},
                                    {"MedicalUncapped", 2'000'000},
                                    {"ChildrenCount", 2},
                                    {"ChildCareCount", 2},
                                    {"BirthAdoptionCount", 2},
                                    {"Spouse", 1},
                                    {"ParentsCount", 2},
                                    {"Elderly70PlusCount", 5},
                                    {"DisabledCount", 5}}))
                  .empty());
}

// Comparing with a list of exactly one string checks the full wording and also that no other rule
// speaks up. An absent entry counts as 0, as the births case shows with its 0명. In the elderly
// case neither age group passes the two people alone (2 and 1); only their sum of 3 does.
TEST(EntryWarnings, EachOneNamesItsFields) {
  const struct {
    const char* what;
    FieldValues values;
    std::string warning;
  } cases[] = {
      {"medical", Fields({{"MedicalTotal", 2'000'000}, {"MedicalUncapped", 3'000'000}}),
       "'35.의료비 B.의료비총액(A)중 본인,장애인, 경로 우대자 의료비' 3,000,000원이 "
       "'35.의료비 A.의료비 총액' 2,000,000원보다 큽니다"},
      {"child care", Fields({{"ChildrenCount", 1}, {"ChildCareCount", 2}}),
       "'30.자녀양육비' 2명이 '26.부양가족 - 자녀' 1명보다 많습니다: 맞벌이 배우자가 그 자녀의 "
       "기본공제를 받을 때만 맞습니다"},
      {"births", Fields({{"BirthAdoptionCount", 1}}),
       "'30-1.출산·입양자' 1명이 '26.부양가족 - 자녀' 0명보다 많습니다"},
      // The taxpayer, no spouse, one parent: two people.
      {"elderly",
       Fields({{"ParentsCount", 1}, {"Elderly65To69Count", 2}, {"Elderly70PlusCount", 1}}),
       "'27.경로우대자 - 만65-69세'와 '27.경로우대자 - 만70세이상'을 합한 3명이 본인, "
       "'25.배우자공제', '26.부양가족'을 합한 2명보다 많습니다"},
      // The taxpayer and the spouse: two people.
      {"disabled", Fields({{"Spouse", 1}, {"DisabledCount", 3}}),
       "'28.장애인' 3명이 본인, '25.배우자공제', '26.부양가족'을 합한 2명보다 많습니다"},
      {"withheld", Fields({{"TotalSalary", 1'000'000}, {"WithheldIncomeTax", 1'000'001}}),
       "'65.기납부세액' 1,000,001원이 '21.총급여' 1,000,000원보다 큽니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EntryWarnings(c.values), std::vector<std::string>{c.warning});
  }
}

// The entries are given as withheld tax, child care, medical, yet the warnings come as medical,
// child care, withheld tax: their order does not follow the order of entry. Each entry is 1
// against an absent counterpart, which counts as 0.
TEST(EntryWarnings, SeveralAtOnceInAFixedOrder) {
  const std::vector<std::string> warnings = EntryWarnings(
      Fields({{"WithheldIncomeTax", 1}, {"ChildCareCount", 1}, {"MedicalUncapped", 1}}));
  // Has to stop the test on a mismatch, because the loop below indexes three warnings.
  ASSERT_EQ(warnings.size(), 3u);
  // The beginnings are enough to show the order; the test above compares the full texts.
  const std::string_view starts[] = {"'35.의료비 B.", "'30.자녀양육비'", "'65.기납부세액'"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::string_view(warnings[i]).substr(0, starts[i].size()), starts[i]) << warnings[i];
}

}  // namespace
}  // namespace wendrup
