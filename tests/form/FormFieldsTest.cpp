// The form's fields: what a person typed reads back as fields, and fields
// shown by the form look exactly as if they had been typed.
#include <gtest/gtest.h>

#include <QColor>

#include "inputs/InputFile.h"
#include "tests/cli/RunSettle.h"
#include "tests/form/FormTestSupport.h"

namespace wendrup {
namespace {

using FormFields = testing::FormTest;

const QColor kPrompt(151, 151, 194);
const QColor kBlack(0, 0, 0);

FieldValues Values(std::string_view text) {
  const InputFile file = ParseInputFile(text);
  EXPECT_FALSE(file.error) << DescribeError(*file.error);
  return file.values;
}

TEST_F(FormFields, TypedFieldsReadBack) {
  Focus(AmountOf(1));
  Type(AmountOf(1), "30000000");
  Click(InputBoxOf(3));  // the spouse
  Focus(SecondaryOf(6));
  Type(SecondaryOf(6), "2");
  Focus(SecondaryOf(53, 1));
  Type(SecondaryOf(53, 1), "4000");
  Focus(SecondaryOf(48));  // the wedding count, typed and left empty
  Leave();

  EXPECT_EQ(InputFileText(form.Fields()),
            "# Wendrup 2008 입력 (이름=값)\n"
            "TotalSalary=30,000,000\n"
            "Spouse=1\n"
            "ChildrenCount=2\n"
            "InvestmentFrom2007=4,000\n");
  // The count left empty shows "0": a value of 0, not an empty field.
  EXPECT_EQ(form.Fields()[*FindField("WeddingCount")], 0);
  EXPECT_FALSE(form.Fields()[*FindField("InvestmentTo2006")]);  // still its prompt
}

TEST_F(FormFields, ShownFieldsLookAsIfTyped) {
  Click(InputBoxOf(12));  // pressed before: the load starts from a fresh form
  Click(InputBoxOf(16));
  form.SetFields(
      Values("TotalSalary=30,000,000\nNationalPension=1,350,000\nSpouse=1\nChildrenCount=2\n"
             "Elderly70PlusCount=1\nHousingSavingsPayment=1,234,567\nPoliticalDonation=150,000\n"
             "InvestmentTo2006=1,000\n"));

  EXPECT_EQ(AmountOf(1).text(), "30,000,000");
  EXPECT_EQ(AmountOf(16).text(), "1,350,000");
  EXPECT_EQ(InputBoxOf(16).ShownBitmap(), CBtnInputBox::kInputBitmap);  // typed, not pressed
  EXPECT_EQ(AmountOf(3).text(), "1,000,000");
  EXPECT_EQ(InputBoxOf(3).ShownBitmap(), CBtnInputBox::kCancelBitmap);
  EXPECT_EQ(AmountOf(12).text(), "");
  EXPECT_EQ(InputBoxOf(12).ShownBitmap(), CBtnInputBox::kInputBitmap);
  EXPECT_EQ(SecondaryOf(6).text(), "2");
  EXPECT_EQ(AmountOf(6).text(), "2,000,000");
  EXPECT_EQ(AmountOf(10).text(), "1,500,000");
  EXPECT_EQ(SecondaryOf(5).text(), "");  // an untouched count
  EXPECT_EQ(AmountOf(5).text(), "");
  EXPECT_EQ(SecondaryOf(35).text(), "1,234,567");
  EXPECT_EQ(SecondaryOf(35).TextColor(), kBlack);
  EXPECT_EQ(AmountOf(35).text(), "493,826");  // 40 % of 1,234,567, truncated
  EXPECT_EQ(AmountOf(41).text(), "50,000");   // above 100,000
  // 15 % of 1,000; the second investment shows its prompt
  EXPECT_EQ(AmountOf(53).text(), "150");
  EXPECT_EQ(SecondaryOf(53, 1).text(), "투자액 입력");
  EXPECT_EQ(SecondaryOf(53, 1).TextColor(), kPrompt);
  // Payments left empty show their prompts and fill nothing.
  EXPECT_EQ(SecondaryOf(36).text(), "불입액 입력");
  EXPECT_EQ(SecondaryOf(36).TextColor(), kPrompt);
  EXPECT_EQ(AmountOf(36).text(), "");
  EXPECT_EQ(SecondaryOf(51).text(), "납입액 입력");

  // A typed payment shown empty again gets its prompt back.
  form.SetFields({});
  EXPECT_EQ(SecondaryOf(35).text(), "불입액 입력");
  EXPECT_EQ(SecondaryOf(35).TextColor(), kPrompt);
  EXPECT_EQ(AmountOf(35).text(), "");
  EXPECT_EQ(AmountOf(3).text(), "");
  EXPECT_EQ(InputBoxOf(3).ShownBitmap(), CBtnInputBox::kInputBitmap);
}

TEST_F(FormFields, TheFocusedEditShowsItsValueAsItDoesWhileFocused) {
  Focus(AmountOf(1));
  Type(AmountOf(1), "5");
  form.SetFields(Values("TotalSalary=30,000,000\n"));
  EXPECT_EQ(AmountOf(1).text(), "30000000");
  Leave();
  EXPECT_EQ(AmountOf(1).text(), "30,000,000");
}

TEST_F(FormFields, ShownFieldsReadBackTheSame) {
  const std::string text =
      testing::ReadFile(std::filesystem::path(WENDRUP_EXAMPLES_DIR) / "every-deduction.txt");
  form.SetFields(Values(text));
  const std::string saved = InputFileText(form.Fields());
  form.SetFields(Values(saved));
  EXPECT_EQ(InputFileText(form.Fields()), saved);
  EXPECT_EQ(form.Fields(), Values(saved));
}

}  // namespace
}  // namespace wendrup
