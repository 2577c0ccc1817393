// What would change the settlement, on cases worked by hand, and the
// property the searches stand on: no line falls as its field grows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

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

// A field within a step of the 32-bit limit is raised only as far as the
// limit: the step is what is left (2,147,483,647 - 2,147,443,647 = 40,000),
// the raised value never wraps round to a negative amount, and what it
// saves is what the sheet computes there - nothing, here - never a
// negative figure. At the limit itself there is no step.
TEST(WhatIf, AStepNearTheLimitIsCutToWhatIsLeft) {
  constexpr int32_t kNearLimit = 2'147'443'647;
  const WhatIfTable education = ComputeWhatIf(
      kTaxYear2008, Fields({{"TotalSalary", 30'000'000}, {"EducationSelf", kNearLimit}}));
  // Education takes the whole income: line 67 is 0 now and stays 0; line
  // 36 grows to the end of the reach.
  EXPECT_EQ(education.line67_total, 0);
  ExpectRows(education, {{"EducationSelf", 40'000, 0, Line36Education, 0, std::nullopt}});
  EXPECT_EQ(Row(education, "EducationSelf").most_saving, 0);

  // Card spending has long reached its ceiling of 5,000,000: line 50 is
  // 17,750,000 - 2,000,000 - 5,000,000 = 10,750,000, tax 860,000, credit
  // 275,000 + 360,000 x 30 % = 383,000, line 67 477,000 + 47,700 = 524,700;
  // more spending saves nothing.
  const WhatIfTable cards = ComputeWhatIf(
      kTaxYear2008, Fields({{"TotalSalary", 30'000'000}, {"CardSpending", kNearLimit}}));
  EXPECT_EQ(cards.line67_total, 524'700);
  ExpectRows(cards, {{"CardSpending", 40'000, 0, Line46Cards, std::nullopt, 0}});
  EXPECT_EQ(Row(cards, "CardSpending").most_saving, 0);
  EXPECT_TRUE(ComputePayoffs(kTaxYear2008,
                             Fields({{"TotalSalary", 30'000'000}, {"CardSpending", kNearLimit}}),
                             {Field("CardSpending")})
                  .empty());

  const WhatIfTable at_limit = ComputeWhatIf(
      kTaxYear2008, Fields({{"TotalSalary", 30'000'000}, {"CardSpending", 2'147'483'647}}));
  ExpectRows(at_limit, {{"CardSpending", 0, 0, Line46Cards, std::nullopt, std::nullopt}});
}

// A line one or two won below its ceiling: the room is those won, and the
// won that raise nothing yet are said as such.
TEST(WhatIf, TheRoomOfALineWithinAWonOfItsCeiling) {
  const struct {
    const char* field;
    int32_t salary, value;
    int64_t saving;
    Slot line;
    std::optional<int32_t> starts, room;
  } cases[] = {
      // Salary 10,000,000: line 57 takes 18,000 at most (see above). At
      // 17,999 line 64 is 40,000 - 22,000 - 17,999 = 1 and line 67 1 + 0;
      // one won more fills the line, and the tax is gone.
      {"TaxUnionCredit", 10'000'000, 17'999, 1, Line57TaxUnionCredit, 0, 1},
      {"TaxUnionCredit", 10'000'000, 18'000, 0, Line57TaxUnionCredit, std::nullopt, 0},
      // 40 % of 1,799,999 is 719,999.6: line 43 719,999, one won under its
      // ceiling of 720,000, which 1,800,000 fills. The won off line 50 is
      // lost in the tax: 960,000 + 3,030,001 x 17 % and 960,000 + 3,030,000
      // x 17 % are both 1,475,100.
      {"PersonalPensionPayment", 30'000'000, 1'799'999, 0, Line43PersonalPension, 0, 1},
      // 40 % of 1,799,998 is 719,999.2 and of 1,799,999 still 719,999: the
      // first won raises nothing, the second fills the ceiling.
      {"PersonalPensionPayment", 30'000'000, 1'799'998, 0, Line43PersonalPension, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " at " + std::to_string(c.value));
    const WhatIfTable table =
        ComputeWhatIf(kTaxYear2008, Fields({{"TotalSalary", c.salary}, {c.field, c.value}}));
    const FieldWhatIf& row = Row(table, c.field);
    EXPECT_EQ(row.step, 100'000);
    EXPECT_EQ(row.saving, c.saving);
    EXPECT_EQ(row.line, c.line);
    EXPECT_EQ(row.starts, c.starts);
    EXPECT_EQ(row.room, c.room);
  }
  // The tip says the same won: one more pays the last won of tax.
  const std::vector<FieldPayoff> payoffs = ComputePayoffs(
      kTaxYear2008, Fields({{"TotalSalary", 10'000'000}, {"TaxUnionCredit", 17'999}}),
      {Field("TaxUnionCredit")});
  ASSERT_EQ(payoffs.size(), 1u);
  EXPECT_EQ(payoffs[0].amount, 1);
  EXPECT_EQ(payoffs[0].saving, 1);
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
      // Nor do the tax base and line 67 rise, which the tips' searches
      // stand on; the salary alone raises them.
      const bool lowers_tax = field.name != "TotalSalary";
      const SettlementSheet& given_sheet = sheet.Compute(values);
      int32_t before = given_sheet[line];
      int32_t base_before = given_sheet[Line50TaxBase];
      int32_t total_before = given_sheet[Line67Total];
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
        if (!lowers_tax) continue;
        const SettlementSheet& raised = sheet.Compute(values);
        ASSERT_LE(raised[Line50TaxBase], base_before) << field.name << " in round " << round;
        ASSERT_LE(raised[Line67Total], total_before) << field.name << " in round " << round;
        base_before = raised[Line50TaxBase];
        total_before = raised[Line67Total];
      }
      values[i] = given;
    }
  }
}

TEST(WhatIf, EachPayoffEndsWhereItSays) {
  // On random sheets, each payoff's amount is the least raise with the
  // end it names, and its saving is what the sheet computes there.
  std::mt19937 random(26);
  Sheet sheet;
  std::vector<int> amounts;
  for (int i = 0; i < kFieldCount; ++i)
    if (kInputFields[i].kind != FieldKind::Count && kInputFields[i].kind != FieldKind::Switch &&
        kInputFields[i].name != "TotalSalary" && kInputFields[i].name != "WithheldIncomeTax")
      amounts.push_back(i);
  int payoffs = 0, under_standard = 0;
  std::set<PayoffEnd> ends;
  for (int round = 0; round < 60; ++round) {
    // A salary with tax to save, and none of it taken by entered credits.
    FieldValues values = RandomSheet(random);
    values[Field("TotalSalary")] =
        std::uniform_int_distribution<int32_t>(15'000'000, 150'000'000)(random);
    for (const char* credit : {"TaxUnionCredit", "HousingLoanInterestCredit", "ForeignTaxCredit"})
      values[Field(credit)].reset();
    if (round % 3 == 0)  // the special deductions under the standard one
      for (int i = 0; i < kFieldCount; ++i)
        if (FieldLine(i) >= Line34Insurance && FieldLine(i) <= Line39WeddingFuneralMoving)
          values[i].reset();
    const SettlementSheet now = sheet.Compute(values);
    for (const FieldPayoff& payoff : ComputePayoffs(kTaxYear2008, values, amounts)) {
      ++payoffs;
      ends.insert(payoff.end);
      const InputField& field = kInputFields[payoff.field];
      SCOPED_TRACE(std::string(field.name) + " in round " + std::to_string(round));
      const int32_t value = values[payoff.field].value_or(0);
      FieldValues raised = values;
      const auto at = [&](int64_t raise) {
        raised[payoff.field] = static_cast<int32_t>(value + raise);
        return sheet.Compute(raised);  // a copy
      };
      ASSERT_GT(payoff.amount, 0);
      const SettlementSheet end = at(payoff.amount);
      const SettlementSheet short_of = at(payoff.amount - 1);
      EXPECT_EQ(payoff.saving, int64_t{now[Line67Total]} - end[Line67Total]);
      EXPECT_GT(payoff.saving, 0);
      const int64_t beyond = std::min<int64_t>(int64_t{payoff.amount} + 10'000'000,
                                               std::numeric_limits<int32_t>::max() - value);
      if (payoff.under_standard > 0) {  // what only fills the standard deduction
        EXPECT_EQ(at(payoff.under_standard)[Line40SpecialOrStandard], now[Line40SpecialOrStandard]);
        EXPECT_GT(at(payoff.under_standard + 1)[Line40SpecialOrStandard],
                  now[Line40SpecialOrStandard]);
        EXPECT_EQ(at(payoff.under_standard)[Line67Total], now[Line67Total]);
        ++under_standard;
      }
      switch (payoff.end) {
        case PayoffEnd::TaxGone:
          EXPECT_EQ(end[Line64IncomeTax], 0);
          EXPECT_GT(short_of[Line64IncomeTax], 0);
          break;
        case PayoffEnd::Limit:
        case PayoffEnd::NoMore:
          EXPECT_LT(end[Line50TaxBase], short_of[Line50TaxBase]);
          EXPECT_EQ(at(beyond)[Line50TaxBase], end[Line50TaxBase]);
          EXPECT_EQ(at(beyond)[Line67Total], end[Line67Total]);
          if (payoff.end == PayoffEnd::Limit) {
            EXPECT_EQ(at(beyond)[FieldLine(payoff.field)], end[FieldLine(payoff.field)]);
          }
          break;
        case PayoffEnd::LowerRate:
          EXPECT_LE(end[Line50TaxBase], payoff.lower_threshold);
          EXPECT_GT(short_of[Line50TaxBase], payoff.lower_threshold);
          break;
        case PayoffEnd::CreditedPart:
          EXPECT_EQ(end[Line50TaxBase], now[Line50TaxBase]);
          break;
        case PayoffEnd::Step:
          break;
      }
    }
  }
  EXPECT_GT(payoffs, 200) << payoffs;
  EXPECT_GT(under_standard, 0);
  for (const PayoffEnd kind : {PayoffEnd::TaxGone, PayoffEnd::Limit, PayoffEnd::NoMore,
                               PayoffEnd::LowerRate, PayoffEnd::CreditedPart})
    EXPECT_TRUE(ends.count(kind)) << static_cast<int>(kind);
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
