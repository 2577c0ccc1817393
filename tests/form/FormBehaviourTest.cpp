// The input-box buttons, the count arrows and start over.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

constexpr int kSpouseRow = 3;
constexpr int kParentsRow = 5;
constexpr int kFemaleHouseholderRow = 12;
constexpr int kPensionRow = 16;
constexpr int kHealthRow = 20;
constexpr int kEmploymentRow = 21;
constexpr int kHousingSavingsRow = 35;

constexpr int kInput = CBtnInputBox::kInputBitmap;
constexpr int kCancel = CBtnInputBox::kCancelBitmap;

using FormBehaviour = FormTest;

TEST_F(FormBehaviour, FixedInputBoxesToggleBetweenTheirAmountAndZero) {
  struct Case {
    int row;
    const char* amount;
  } const cases[] = {{kSpouseRow, "1,000,000"}, {kFemaleHouseholderRow, "500,000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    CBtnInputBox& button = InputBoxOf(c.row);
    CMoneyEdit& amount = AmountOf(c.row);
    EXPECT_FALSE(amount.isEnabled()) << "typed only through the button";
    EXPECT_EQ(button.ShownBitmap(), kInput);
    Click(button);
    EXPECT_EQ(amount.text(), c.amount);
    EXPECT_EQ(button.ShownBitmap(), kCancel);
    Click(button);
    EXPECT_EQ(amount.text(), "0");
    EXPECT_EQ(button.ShownBitmap(), kInput);
    Click(button);
    EXPECT_EQ(amount.text(), c.amount);
    EXPECT_EQ(button.ShownBitmap(), kCancel);
  }
  EXPECT_FALSE(InputBoxOf(kSpouseRow).NormalBitmap().isNull()) << "bitmap 201 is missing";
}

TEST_F(FormBehaviour, EstimatesReadTheTotalSalaryAtThePress) {
  CMoneyEdit& salary = *form.FirstAmountEdit();
  CBtnInputBox& pension = InputBoxOf(kPensionRow);
  // No salary: an estimate of 0, and a second press estimates again.
  Click(pension);
  EXPECT_EQ(AmountOf(kPensionRow).text(), "0");
  EXPECT_EQ(pension.ShownBitmap(), kCancel);
  Click(pension);
  EXPECT_EQ(AmountOf(kPensionRow).text(), "0");
  EXPECT_EQ(pension.ShownBitmap(), kCancel);

  struct Case {
    const char* salary;
    int row;
    const char* estimate;
  } const cases[] = {
      {"30,000,000", kPensionRow, "1,350,000"},
      {"70,000,000", kHealthRow, "1,671,060"},
      {"30,000,000", kEmploymentRow, "135,000"},
      {"1,000,000", kEmploymentRow, "0"},  // 4,500 is below the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.estimate);
    salary.setText(c.salary);
    AmountOf(c.row).setText("");
    Click(InputBoxOf(c.row));
    EXPECT_EQ(AmountOf(c.row).text(), c.estimate);
  }
  // A typed amount is cleared by a press.
  CMoneyEdit& typed = AmountOf(kHealthRow);
  Focus(typed);
  typed.clear();
  Type(typed, "123");
  Click(InputBoxOf(kHealthRow));
  EXPECT_EQ(typed.text(), "0");
  EXPECT_EQ(InputBoxOf(kHealthRow).ShownBitmap(), kInput);
}

TEST_F(FormBehaviour, EachCountRowFillsItsAmountPerHead) {
  struct Case {
    int row;
    const char* for_three;  // the amount that a count of 3 fills
  } const cases[] = {
      {5, "3,000,000"},  {6, "3,000,000"},  {7, "3,000,000"},
      {9, "3,000,000"},                      // 65 to 69: 1,000,000 a head
      {10, "4,500,000"},                     // 70 and over: 1,500,000 a head
      {11, "6,000,000"},                     // 28.장애인: 2,000,000 a head
      {13, "3,000,000"}, {14, "6,000,000"},  // child care; birth or adoption 2,000,000
      {48, "3,000,000"}, {49, "3,000,000"}, {50, "3,000,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AccessibleCaption(c.row).toStdString());
    Focus(SecondaryOf(c.row));
    Type(SecondaryOf(c.row), "3");
    EXPECT_EQ(AmountOf(c.row).text(), c.for_three);
  }
}

TEST_F(FormBehaviour, ArrowsStepTypedCountsAndTheAmountFollows) {
  CSubEdit& count = SecondaryOf(kParentsRow);
  CMoneyEdit& amount = AmountOf(kParentsRow);
  // An empty count counts as 0.
  Click(ArrowOf(kParentsRow, true));
  EXPECT_EQ(count.text(), "1");
  EXPECT_EQ(amount.text(), "1,000,000");

  struct Case {
    bool up;
    const char* count;
    const char* amount;
  } const cases[] = {{true, "8", "8,000,000"}, {false, "11", "11,000,000"}};
  for (const Case& c : cases) {
    Focus(count);
    count.clear();
    Type(count, "12");
    EXPECT_EQ(amount.text(), "12,000,000");
    Click(ArrowOf(kParentsRow, c.up));
    EXPECT_EQ(count.text(), c.count);
    EXPECT_EQ(amount.text(), c.amount);
    EXPECT_EQ(QApplication::focusWidget(), &count) << "an arrow leaves the focus where it was";
  }
}

TEST_F(FormBehaviour, StartOverLeavesTheDescribedState) {
  CMoneyEdit& salary = *form.FirstAmountEdit();
  Focus(salary);
  Type(salary, "30000000");
  Click(InputBoxOf(kSpouseRow));
  Focus(SecondaryOf(kHousingSavingsRow));
  Type(SecondaryOf(kHousingSavingsRow), "1000");
  Focus(SecondaryOf(kParentsRow));  // the focus is in a count edit
  Type(SecondaryOf(kParentsRow), "3");
  form.resize(form.width(), form.height() - 1000);
  form.ScrollBy(120);

  form.StartOver();

  for (CSubEdit& edit : form.SecondaryEdits()) {
    SCOPED_TRACE(edit.accessibleName().toStdString());
    if (edit.IsPaymentEdit()) {
      EXPECT_EQ(edit.text(), edit.Prompt());
      EXPECT_EQ(edit.TextColor(), CSubEdit::kPromptColour);
    } else {
      EXPECT_EQ(edit.text(), "0");
    }
    EXPECT_EQ(edit.BkColor(), CEditTrans::kRestBackground);
  }
  for (CMoneyEdit& edit : form.AmountEdits()) EXPECT_EQ(edit.text(), "") << edit.y();
  EXPECT_EQ(QApplication::focusWidget(), &salary);
  EXPECT_EQ(salary.BkColor(), CEditTrans::kFocusBackground);
  EXPECT_EQ(form.ScrollPosition(), 120);
  // The spouse button still shows "취소"; one press fills its amount again.
  EXPECT_EQ(InputBoxOf(kSpouseRow).ShownBitmap(), kCancel);
  form.ScrollBy(-120);  // back up to where the button shows
  Click(InputBoxOf(kSpouseRow));
  EXPECT_EQ(AmountOf(kSpouseRow).text(), "1,000,000");
}

TEST_F(FormBehaviour, StartOverOnTheHiddenFormLeavesTheKeyboardWhereItIs) {
  SecondaryOf(kParentsRow).setText("3");
  form.hide();  // the result view
  Focus(outside);
  form.StartOver();
  EXPECT_EQ(QApplication::focusWidget(), &outside);
  EXPECT_EQ(SecondaryOf(kParentsRow).text(), "0");
  EXPECT_EQ(AmountOf(kParentsRow).text(), "");
  EXPECT_EQ(SecondaryOf(kHousingSavingsRow).text(), "불입액 입력");
}

}  // namespace
}  // namespace wendrup::testing
