// The input model: the fields of the form and the texts the sheet reads
// for them, worked by hand from the form's fill rules.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/TaxYear.h"
#include "inputs/InputFields.h"
#include "inputs/SheetInputs.h"

namespace wendrup {
namespace {

// Pins how many fields each kind has, 53 in all. A field added to or taken from kInputFields fails
// here until the count of its kind is changed too.
TEST(InputFields, OneFieldPerEditAPersonFillsIn) {
  // 29 typed amounts (row 38 has two), 3 estimate amounts, 2 switches,
  // 11 counts, 8 payments (row 53 has two).
  int by_kind[5] = {};
  // The cast value is the index, so the kinds must keep the values 0 to 4; a sixth kind would
  // write past the end of by_kind.
  for (const InputField& field : kInputFields) ++by_kind[static_cast<int>(field.kind)];
  EXPECT_EQ(by_kind[static_cast<int>(FieldKind::Amount)], 29);
  EXPECT_EQ(by_kind[static_cast<int>(FieldKind::Estimate)], 3);
  EXPECT_EQ(by_kind[static_cast<int>(FieldKind::Count)], 11);
  EXPECT_EQ(by_kind[static_cast<int>(FieldKind::Payment)], 8);
  EXPECT_EQ(by_kind[static_cast<int>(FieldKind::Switch)], 2);

  struct Named {
    const char* name;
    FieldKind kind;
    const char* caption;
  } const named[] = {
      {"TotalSalary", FieldKind::Amount, "21.총급여"},
      {"Spouse", FieldKind::Switch, "25.배우자공제"},
      {"ParentsCount", FieldKind::Count, "26.부양가족 - 직계존속"},
      {"NationalPension", FieldKind::Estimate, "32.연금 보험료 -국민연금"},
      {"MedicalUncapped", FieldKind::Amount,
       "35.의료비 B.의료비총액(A)중 본인,장애인, 경로 우대자 의료비"},
      {"HousingSavingsPayment", FieldKind::Payment, "37.주택자금 A.장기주택"},
      {"MortgageInterestFrom2004", FieldKind::Amount,
       "37.주택자금 D.장기주택저당 /차입금 /이자상환액 (2004년 이후 차입금 "
       "*한도(A+B+C+D)=1,000만원)"},
      {"PoliticalDonation", FieldKind::Payment, "38.기부금 B.정치자금기부금"},
      {"WeddingCount", FieldKind::Count, "39.혼인·장례·이사 -혼인비용"},
      {"InvestmentTo2006", FieldKind::Payment,
       "45.투자조합출자 (06년까지 투자액(06.12.31 이전 투자분은 공제율 15%))"},
      {"LongTermStockPayment", FieldKind::Payment, "48.장기주식형저축"},
      {"ForeignTaxCredit", FieldKind::Amount, "60.외국납부"},
  };
  for (const Named& n : named) {
    SCOPED_TRACE(n.name);
    // FindField gives an index into kInputFields, or nothing for an unknown name. The ASSERT below
    // leaves the whole test on a missing name, before the empty optional is dereferenced, so the
    // names after it are not tried.
    const std::optional<int> index = FindField(n.name);
    ASSERT_TRUE(index);
    EXPECT_EQ(kInputFields[*index].kind, n.kind);
    EXPECT_EQ(FieldCaption(kInputFields[*index], kTaxYear2008), n.caption);
  }
  // Derived amounts are no fields.
  for (const char* derived : {"SpouseDeduction", "ChildrenDeduction", "PoliticalDonationExcess",
                              "HousingSavings", "InvestmentUnion", "Line21Salary"})
    EXPECT_FALSE(FindField(derived)) << derived;
}

// Each slot must get its text in exactly one way: from a field bound to it, or from fields that
// FieldsFilling finds by the slot's name.
TEST(InputFields, EverySlotIsAFieldOrFilledByOne) {
  // A set, so two fields bound to the same slot count once; this test does not tell them apart.
  std::set<int> bound;
  for (const InputField& field : kInputFields)
    if (field.slot != kUnbound) bound.insert(field.slot);
  for (int slot = 0; slot < kInputSlotCount; ++slot) {
    SCOPED_TRACE(kSlotNames[slot]);
    // Comparing two bools for inequality is an exclusive or. A slot both bound and filled gives
    // true and true, a slot with neither gives false and false, and both of these fail.
    EXPECT_NE(bound.count(slot) == 1, FieldsFilling(kSlotNames[slot]).has_value());
  }
}

// The slot texts for some fields; every slot not listed is empty.
struct FillCase {
  const char* name;
  // Fields by name and value. Leaving a field out differs from giving it 0: a count or an amount
  // of 0 fills "0", while a field not listed leaves its slot empty or at its prompt.
  std::vector<std::pair<const char*, int32_t>> fields;
  // A case that gives no PoliticalDonation has to list that slot's prompt here, since the prompt
  // is filled even when no field is given.
  std::vector<std::pair<Slot, const char*>> texts;
};

// Runs each case through FillSheetInputs and compares all the slots, not just the listed ones.
// Among the payments, 399 x 40 % would be 159.6 but fills 0, so that case pins a threshold at 400
// and not a rounding.
TEST(FillSheetInputs, FillsDerivedAmountsByTheFormsRules) {
  const FillCase cases[] = {
      {"nothing given: payment prompts only", {}, {{PoliticalDonation, "기부액 입력"}}},
      {"amounts with separators",
       {{"TotalSalary", 30'000'000}, {"NationalPension", 1'350'000}, {"MortgageInterestTo2003", 0}},
       {{TotalSalary, "30,000,000"},
        {NationalPension, "1,350,000"},
        {MortgageInterestTo2003, "0"},
        {PoliticalDonation, "기부액 입력"}}},
      {"switches: spouse 1,000,000, female householder 500,000, off is empty",
       {{"Spouse", 1}, {"FemaleHouseholder", 1}},
       {{SpouseDeduction, "1,000,000"},
        {FemaleHouseholderDeduction, "500,000"},
        {PoliticalDonation, "기부액 입력"}}},
      {"switch off", {{"Spouse", 0}}, {{PoliticalDonation, "기부액 입력"}}},
      // 2 x 1,000,000; 3 x 1,500,000; 2 x 2,000,000; 1 x 2,000,000; 1 x 1,000,000
      {"counts",
       {{"ChildrenCount", 2},
        {"Elderly70PlusCount", 3},
        {"DisabledCount", 2},
        {"BirthAdoptionCount", 1},
        {"WeddingCount", 1},
        {"ParentsCount", 0}},
       {{ChildrenDeduction, "2,000,000"},
        {ChildrenCount, "2"},
        {Elderly70PlusDeduction, "4,500,000"},
        {Elderly70PlusCount, "3"},
        {DisabledDeduction, "4,000,000"},
        {DisabledCount, "2"},
        {BirthAdoptionDeduction, "2,000,000"},
        {BirthAdoptionCount, "1"},
        {WeddingCost, "1,000,000"},
        {ParentsDeduction, "0"},
        {ParentsCount, "0"},
        {PoliticalDonation, "기부액 입력"}}},
      // 40 %: 399 fills 0, 400 fills 160, 1,234,567 fills 493,826 (493,826.8);
      // 40 % of 2,000,000 is 800,000, capped at 720,000; 20 % of 5,000,000 is
      // 1,000,000, capped at 600,000.
      {"payments",
       {{"HousingSavingsPayment", 399},
        {"HousingSubscriptionPayment", 400},
        {"RentLoanPayment", 1'234'567},
        {"PersonalPensionPayment", 2'000'000},
        {"LongTermStockPayment", 5'000'000}},
       {{HousingSavings, "0"},
        {HousingSubscription, "160"},
        {RentLoanRepayment, "493,826"},
        {PersonalPensionSavings, "720,000"},
        {LongTermStockSavings, "600,000"},
        {PoliticalDonation, "기부액 입력"}}},
      // 150,000 - 100,000 above the credited part
      {"political donation",
       {{"PoliticalDonation", 150'000}},
       {{PoliticalDonation, "150,000"}, {PoliticalDonationExcess, "50,000"}}},
      // 15 % of 1,000 plus 10 % of 1,000
      {"both investments",
       {{"InvestmentTo2006", 1'000}, {"InvestmentFrom2007", 1'000}},
       {{InvestmentUnion, "250"}, {PoliticalDonation, "기부액 입력"}}},
      {"the second investment alone",
       {{"InvestmentFrom2007", 1'000}},
       {{InvestmentUnion, "100"}, {PoliticalDonation, "기부액 입력"}}},
  };
  // Kept outside the loop on purpose of the check: each case fills an array that still holds the
  // texts of the case before. The "30,000,000" of the second case has to be gone from TotalSalary
  // in the third, so FillSheetInputs must also empty the slots it has no text for.
  std::array<std::string, kInputSlotCount> texts;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldValues values{};
    // value() throws on a misspelt field name, so a wrong case cannot pass as a field not given.
    for (const auto& [name, value] : c.fields) values[FindField(name).value()] = value;
    FillSheetInputs(kTaxYear2008, values, texts);
    // New for each case, so a slot the case does not list is expected to be the empty string.
    std::array<std::string, kInputSlotCount> expected;
    for (const auto& [slot, text] : c.texts) expected[slot] = text;
    // EXPECT goes on after a mismatch, so one run names every slot that differs.
    for (int slot = 0; slot < kInputSlotCount; ++slot)
      EXPECT_EQ(texts[slot], expected[slot]) << kSlotNames[slot];
  }
}

}  // namespace
}  // namespace wendrup
