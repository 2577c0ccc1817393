// The form's fields: what a person typed reads back as fields, and fields
// shown by the form look exactly as if they had been typed.
#include <gtest/gtest.h>

#include <QColor>

#include "engine/TaxYear.h"
#include "inputs/InputFile.h"
#include "tests/cli/RunSettle.h"
#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

using FormFields = FormTest;

constexpr int kChildrenRow = RowNumberOf(ChildrenCount);
constexpr int kSubscriptionRow = RowNumberOf(HousingSubscription);

const QColor kPrompt(151, 151, 194);
const QColor kBlack(0, 0, 0);

FieldValues Values(std::string_view text) {
  const InputFile file = ParseInputFile(text);
  EXPECT_FALSE(file.error) << DescribeError(*file.error);
  return file.values;
}

TEST_F(FormFields, TypedFieldsReadBack) {
  Focus(AmountOf(kSalaryRow));
  Type(AmountOf(kSalaryRow), "30000000");
  Click(InputBoxOf(kSpouseRow));
  Focus(SecondaryOf(kChildrenRow));
  Type(SecondaryOf(kChildrenRow), "2");
  Focus(SecondaryOf(kInvestmentRow, 1));
  Type(SecondaryOf(kInvestmentRow, 1), "4000");
  Focus(SecondaryOf(RowNumberOf(WeddingCost)));  // the wedding count, typed and left empty
  Leave();

  EXPECT_EQ(InputFileText(kTaxYear2008, form.Fields()),
            "# Wendrup 2008 입력 (이름=값)\nYear=2008\n"
            "TotalSalary=30,000,000\n"
            "Spouse=1\n"
            "ChildrenCount=2\n"
            "InvestmentFrom2007=4,000\n");
  // The count left empty shows "0": a value of 0, not an empty field.
  EXPECT_EQ(form.Fields()[*FindField("WeddingCount")], 0);
  EXPECT_FALSE(form.Fields()[*FindField("InvestmentTo2006")]);  // still its prompt
}

TEST_F(FormFields, ShownFieldsLookAsIfTyped) {
  Click(InputBoxOf(kFemaleHouseholderRow));  // pressed before: the load starts from a fresh form
  Click(InputBoxOf(kPensionRow));
  form.SetFields(
      Values("TotalSalary=30,000,000\nNationalPension=1,350,000\nSpouse=1\nChildrenCount=2\n"
             "Elderly70PlusCount=1\nHousingSavingsPayment=1,234,567\nPoliticalDonation=150,000\n"
             "InvestmentTo2006=1,000\n"));

  EXPECT_EQ(AmountOf(kSalaryRow).text(), "30,000,000");
  EXPECT_EQ(AmountOf(kPensionRow).text(), "1,350,000");
  // Typed, not pressed.
  EXPECT_EQ(InputBoxOf(kPensionRow).ShownBitmap(), CBtnInputBox::kInputBitmap);
  EXPECT_EQ(AmountOf(kSpouseRow).text(), "1,000,000");
  EXPECT_EQ(InputBoxOf(kSpouseRow).ShownBitmap(), CBtnInputBox::kCancelBitmap);
  EXPECT_EQ(AmountOf(kFemaleHouseholderRow).text(), "");
  EXPECT_EQ(InputBoxOf(kFemaleHouseholderRow).ShownBitmap(), CBtnInputBox::kInputBitmap);
  EXPECT_EQ(SecondaryOf(kChildrenRow).text(), "2");
  EXPECT_EQ(AmountOf(kChildrenRow).text(), "2,000,000");
  EXPECT_EQ(AmountOf(RowNumberOf(Elderly70PlusCount)).text(), "1,500,000");
  EXPECT_EQ(SecondaryOf(RowNumberOf(ParentsCount)).text(), "");  // an untouched count
  EXPECT_EQ(AmountOf(RowNumberOf(ParentsCount)).text(), "");
  EXPECT_EQ(SecondaryOf(kHousingSavingsRow).text(), "1,234,567");
  EXPECT_EQ(SecondaryOf(kHousingSavingsRow).TextColor(), kBlack);
  EXPECT_EQ(AmountOf(kHousingSavingsRow).text(), "493,826");  // 40 % of 1,234,567, truncated
  EXPECT_EQ(AmountOf(RowNumberOf(PoliticalDonation)).text(), "50,000");  // above 100,000
  // 15 % of 1,000; the second investment shows its prompt
  EXPECT_EQ(AmountOf(kInvestmentRow).text(), "150");
  EXPECT_EQ(SecondaryOf(kInvestmentRow, 1).text(), "투자액 입력");
  EXPECT_EQ(SecondaryOf(kInvestmentRow, 1).TextColor(), kPrompt);
  // Payments left empty show their prompts and fill nothing.
  EXPECT_EQ(SecondaryOf(kSubscriptionRow).text(), "불입액 입력");
  EXPECT_EQ(SecondaryOf(kSubscriptionRow).TextColor(), kPrompt);
  EXPECT_EQ(AmountOf(kSubscriptionRow).text(), "");
  EXPECT_EQ(SecondaryOf(RowNumberOf(PersonalPensionSavings)).text(), "납입액 입력");

  // A typed payment shown empty again gets its prompt back.
  form.SetFields({});
  EXPECT_EQ(SecondaryOf(kHousingSavingsRow).text(), "불입액 입력");
  EXPECT_EQ(SecondaryOf(kHousingSavingsRow).TextColor(), kPrompt);
  EXPECT_EQ(AmountOf(kHousingSavingsRow).text(), "");
  EXPECT_EQ(AmountOf(kSpouseRow).text(), "");
  EXPECT_EQ(InputBoxOf(kSpouseRow).ShownBitmap(), CBtnInputBox::kInputBitmap);
}

TEST_F(FormFields, TheFocusedEditShowsItsValueAsItDoesWhileFocused) {
  Focus(AmountOf(kSalaryRow));
  Type(AmountOf(kSalaryRow), "5");
  form.SetFields(Values("TotalSalary=30,000,000\n"));
  EXPECT_EQ(AmountOf(kSalaryRow).text(), "30000000");
  Leave();
  EXPECT_EQ(AmountOf(kSalaryRow).text(), "30,000,000");
}

TEST_F(FormFields, ShownFieldsReadBackTheSame) {
  const std::string text =
      ReadFile(std::filesystem::path(WENDRUP_EXAMPLES_DIR) / "every-deduction.txt");
  form.SetFields(Values(text));
  const std::string saved = InputFileText(kTaxYear2008, form.Fields());
  form.SetFields(Values(saved));
  EXPECT_EQ(InputFileText(kTaxYear2008, form.Fields()), saved);
  EXPECT_EQ(form.Fields(), Values(saved));
}

}  // namespace
}  // namespace wendrup::testing
