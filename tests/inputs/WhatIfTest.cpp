// What would change the settlement, on cases worked by hand, and the
// property the searches stand on: no line falls as its field grows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/SheetInputs.h"
#include "inputs/WhatIf.h"

namespace wendrup {
namespace {

int Field(const char* name) {
  const std::optional<int> i = FindField(name);
  EXPECT_TRUE(i) << name;
  return i.value_or(0);
}

FieldValues Fields(std::initializer_list<std::pair<const char*, int32_t>> given) {
  FieldValues values{};
  for (const auto& [name, value] : given) values[Field(name)] = value;
  return values;
}

const FieldWhatIf& Row(const WhatIfTable& table, const char* name) {
  const int field = Field(name);
  for (const FieldWhatIf& row : table.rows)
    if (row.field == field) return row;
  ADD_FAILURE() << "no row for " << name;
  return table.rows.front();
}

struct Expected {
  const char* field;
  int32_t step;
  int64_t saving;
  Slot line;
  std::optional<int32_t> starts, room;
};

void ExpectRows(const WhatIfTable& table, std::initializer_list<Expected> expected) {
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.field);
    const FieldWhatIf& row = Row(table, e.field);
    EXPECT_EQ(row.step, e.step);
    EXPECT_EQ(row.saving, e.saving);
    EXPECT_EQ(row.line, e.line);
    EXPECT_EQ(row.starts, e.starts);
    EXPECT_EQ(row.room, e.room);
  }
}

TEST(WhatIf, EveryFieldButSalaryAndTaxWithheldInFieldOrder) {
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, {});
  ASSERT_EQ(table.rows.size(), static_cast<size_t>(kFieldCount - 2));
  for (size_t i = 1; i < table.rows.size(); ++i)
    EXPECT_LT(table.rows[i - 1].field, table.rows[i].field);
  for (const FieldWhatIf& row : table.rows) {
    EXPECT_NE(kInputFields[row.field].name, "TotalSalary");
    EXPECT_NE(kInputFields[row.field].name, "WithheldIncomeTax");
  }
}

TEST(WhatIf, EachFieldTakesTheLineItsCaptionBeginsWith) {
  const struct {
    const char* field;
    Slot line;
    std::string_view number;
  } cases[] = {
      {"MedicalTotal", Line35Medical, "35"},      // 35.의료비 A.의료비 총액
      {"ChildrenCount", Line26Dependents, "26"},  // 26.부양가족 - 자녀
      {"BirthAdoptionCount", Line30_1BirthAdoption, "30-1"},
      {"Spouse", Line25Spouse, "25"},
      {"EducationPreschool", Line36Education, "36"},  // under 36.교육비
      {"CashReceipts", Line46Cards, "46"},            // under 46.신용카드 등 사용액
      {"InvestmentFrom2007", Line45InvestmentUnion, "45"},
      {"TaxUnionCredit", Line57TaxUnionCredit, "57"},
      {"ForeignTaxCredit", Line60ForeignTaxCredit, "60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(FieldLine(Field(c.field)), c.line);
    EXPECT_EQ(LineNumber(c.line), c.number);
  }
}

// Salary 30,000,000: 20 % of it is 6,000,000, line 23 is 17,750,000 and,
// with nothing else, line 50 is 15,750,000, tax 1,597,500, the earned-income
// credit its ceiling of 500,000.
TEST(WhatIf, CardSpendingBelowItsThreshold) {
  const WhatIfTable table = ComputeWhatIf(
      kTaxYear2008, Fields({{"TotalSalary", 30'000'000}, {"CardSpending", 4'000'000}}));
  // 4,100,000 is still below 6,000,000: nothing saved. Line 46 is
  // trunc((4,000,000 + d - 6,000,000) x 20 %), first 1 at d = 2,000,005;
  // it reaches the ceiling of 5,000,000 at d - 2,000,000 = 25,000,000.
  // Cash receipts and giro payments add to the same spending.
  ExpectRows(table, {
                        {"CardSpending", 100'000, 0, Line46Cards, 2'000'004, 27'000'000},
                        {"CashReceipts", 100'000, 0, Line46Cards, 2'000'004, 27'000'000},
                        {"TuitionGiro", 100'000, 0, Line46Cards, 2'000'004, 27'000'000},
                    });
}

TEST(WhatIf, PensionSavingsUnderTheSharedLimit) {
  const WhatIfTable table = ComputeWhatIf(
      kTaxYear2008, Fields({{"TotalSalary", 30'000'000}, {"PensionSavings", 1'250'000}}));
  // Line 50 15,750,000 - 1,250,000 = 14,500,000: tax 2,465,000 - 1,080,000 =
  // 1,385,000, credit 500,000, line 67 885,000 + 88,500 = 973,500. With
  // 100,000 more: 14,400,000, tax 1,368,000, credit 500,000, line 67
  // 868,000 + 86,800 = 954,800; 973,500 - 954,800 = 18,700.
  // Room: 3,000,000 - 1,250,000.
  // A personal pension payment of 100,000 fills 40,000: line 50 15,710,000,
  // tax 6,800 less, line 67 7,480 less. Its first 399 won fill nothing; a
  // payment of 1,800,000 fills the ceiling of 720,000.
  ExpectRows(table,
             {
                 {"PensionSavings", 100'000, 18'700, Line44PensionSavings, 0, 1'750'000},
                 {"PersonalPensionPayment", 100'000, 7'480, Line43PersonalPension, 399, 1'800'000},
             });
  EXPECT_EQ(table.line67_total, 973'500);
}

TEST(WhatIf, PensionSavingsOverTheLimitSharedWithTheRetirementPension) {
  const WhatIfTable table = ComputeWhatIf(kTaxYear2008, Fields({{"TotalSalary", 30'000'000},
                                                                {"RetirementPension", 1'000'000},
                                                                {"PensionSavings", 2'500'000}}));
  // Line 33 1,000,000 leaves 2,000,000 of the 3,000,000 for line 44, which
  // the savings already fill: more of them changes nothing. More retirement
  // pension takes its share from line 44: lines 33 and 44 still add up to
  // 3,000,000, so nothing is saved, though line 33 grows from the first won
  // up to its own 3,000,000.
  ExpectRows(table, {
                        {"PensionSavings", 100'000, 0, Line44PensionSavings, std::nullopt, 0},
                        {"RetirementPension", 100'000, 0, Line33RetirementPension, 0, 2'000'000},
                    });
}

TEST(WhatIf, ACreditCappedByTheTaxReachingZero) {
  const WhatIfTable table = ComputeWhatIf(
      kTaxYear2008, Fields({{"TotalSalary", 10'000'000}, {"TaxUnionCredit", 10'000}}));
  // Salary 10,000,000: tax base 500,000, tax 40,000, earned-income credit
  // 22,000, so line 57 can take 18,000 at most. Now line 64 is 8,000 and
  // line 67 8,800; with 100,000 more credit both are 0. Room: 18,000 - 10,000.
  ExpectRows(table, {{"TaxUnionCredit", 100'000, 8'800, Line57TaxUnionCredit, 0, 8'000}});
}

TEST(WhatIf, ACountASwitchAndALineThatGrowsWithoutEnd) {
  const WhatIfTable table =
      ComputeWhatIf(kTaxYear2008, Fields({{"TotalSalary", 30'000'000}, {"ChildrenCount", 1}}));
  // One child: line 42 17,750,000 - 1,000,000 x 3 = 14,750,000, tax
  // 1,427,500, credit 500,000, line 67 927,500 + 92,750 = 1,020,250. Two:
  // line 26 2,000,000 and line 31 500,000 give 13,250,000, tax 1,172,500,
  // credit 672,500 x 30 % + 275,000 = 476,750, line 67 695,750 + 69,575 =
  // 765,325; 1,020,250 - 765,325 = 254,925.
  // The spouse on: 13,750,000, tax 1,257,500, credit still 500,000, line 67
  // 757,500 + 75,750 = 833,250; 1,020,250 - 833,250 = 187,000.
  // Education has no ceiling: line 36 grows from the first won to the end,
  // but 100,000 of it stays under the standard deduction of 1,000,000.
  ExpectRows(table, {
                        {"ChildrenCount", 1, 254'925, Line26Dependents, {}, {}},
                        {"Spouse", 1, 187'000, Line25Spouse, {}, {}},
                        {"EducationSelf", 100'000, 0, Line36Education, 0, std::nullopt},
                    });
}

TEST(WhatIf, NoStepBeyondTheArrowsLimitOrForASwitchThatIsOn) {
  const WhatIfTable table = ComputeWhatIf(
      kTaxYear2008,
      Fields({{"TotalSalary", 30'000'000}, {"Elderly70PlusCount", 8}, {"FemaleHouseholder", 1}}));
  ExpectRows(table, {
                        {"Elderly70PlusCount", 0, 0, Line27Elderly, {}, {}},
                        {"FemaleHouseholder", 0, 0, Line29FemaleHouseholder, {}, {}},
                    });
}

// A fresh sheet of the given texts, computed.
class Sheet {
 public:
  Sheet() {
    for (int i = 0; i < kInputSlotCount; ++i) sheet_.Bind(static_cast<Slot>(i), &bindings_[i]);
  }
  const SettlementSheet& Compute(const FieldValues& values) {
    FillSheetInputs(kTaxYear2008, values, texts_);
    for (int i = 0; i < kInputSlotCount; ++i) bindings_[i].text = texts_[i];
    sheet_.Compute();
    return sheet_;
  }

 private:
  std::array<std::string, kInputSlotCount> texts_;
  std::array<FixedText, kInputSlotCount> bindings_;
  SettlementSheet sheet_{kTaxYear2008};
};

// Sheets as people fill them: many fields empty, amounts over several
// orders of size so that thresholds and ceilings are met on both sides.
FieldValues RandomSheet(std::mt19937& random) {
  std::uniform_real_distribution<double> exponent(2.0, 8.5);
  std::bernoulli_distribution filled(0.5);
  FieldValues values{};
  for (int i = 0; i < kFieldCount; ++i) {
    if (!filled(random)) continue;
    switch (kInputFields[i].kind) {
      case FieldKind::Count:
        values[i] = std::uniform_int_distribution<int32_t>(0, 8)(random);
        break;
      case FieldKind::Switch:
        values[i] = std::uniform_int_distribution<int32_t>(0, 1)(random);
        break;
      default:
        values[i] = static_cast<int32_t>(std::pow(10.0, exponent(random)));
    }
  }
  return values;
}

TEST(WhatIf, NoLineFallsAsItsFieldGrows) {
  std::mt19937 random(2008);
  std::uniform_real_distribution<double> exponent(0.0, 8.0);
  Sheet sheet;
  for (int round = 0; round < 150; ++round) {
    FieldValues values = RandomSheet(random);
    for (int i = 0; i < kFieldCount; ++i) {
      const InputField& field = kInputFields[i];
      const Slot line = FieldLine(i);
      const std::optional<int32_t> given = values[i];
      int32_t value = given.value_or(0);
      int32_t before = sheet.Compute(values)[line];
      for (int step = 0; step < 12; ++step) {
        const int32_t raise = field.kind == FieldKind::Count || field.kind == FieldKind::Switch
                                  ? 1
                                  : static_cast<int32_t>(std::pow(10.0, exponent(random)));
        if (field.kind == FieldKind::Switch && value >= 1) break;
        value += raise;
        values[i] = value;
        const int32_t after = sheet.Compute(values)[line];
        ASSERT_GE(after, before) << field.name << " raised by " << raise << " to " << value
                                 << " in round " << round;
        before = after;
      }
      values[i] = given;
    }
  }
}

TEST(WhatIf, TheWholeTableTakesAFewThousandComputationsAtMost) {
  // Every field filled, many of them below a threshold or a ceiling, each
  // of which takes two searches.
  std::mt19937 random(67);
  for (int round = 0; round < 20; ++round) {
    FieldValues values = RandomSheet(random);
    for (int i = 0; i < kFieldCount; ++i)
      if (!values[i]) values[i] = kInputFields[i].kind == FieldKind::Switch ? 0 : 1;
    EXPECT_LE(ComputeWhatIf(kTaxYear2008, values).computes, 3'000);
  }
}

}  // namespace
}  // namespace wendrup
