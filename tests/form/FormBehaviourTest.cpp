// The input-box buttons, the count arrows and start over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

constexpr int kHealthRow = RowNumberOf(HealthInsurance);
constexpr int kEmploymentRow = RowNumberOf(EmploymentInsurance);

constexpr int kInput = CBtnInputBox::kInputBitmap;
constexpr int kCancel = CBtnInputBox::kCancelBitmap;

using FormBehaviour = FormTest;

TEST_F(FormBehaviour, FixedInputBoxesToggleBetweenTheirAmountAndZero) {
  struct Case {
    int row;
    const char* amount;
  } const cases[] = {{kSpouseRow, "1,000,000"}, {kFemaleHouseholderRow, "500,000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(AccessibleCaption(c.row).toStdString());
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
      {RowNumberOf(ParentsCount), "3,000,000"},
      {RowNumberOf(ChildrenCount), "3,000,000"},
      {RowNumberOf(SiblingsCount), "3,000,000"},
      {RowNumberOf(Elderly65To69Count), "3,000,000"},  // 1,000,000 a head
      {RowNumberOf(Elderly70PlusCount), "4,500,000"},  // 1,500,000 a head
      {RowNumberOf(DisabledCount), "6,000,000"},       // 2,000,000 a head
      {RowNumberOf(ChildCareCount), "3,000,000"},
      {RowNumberOf(BirthAdoptionCount), "6,000,000"},  // 2,000,000 a head
      {RowNumberOf(WeddingCost), "3,000,000"},
      {RowNumberOf(FuneralCost), "3,000,000"},
      {RowNumberOf(MovingCost), "3,000,000"},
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

TEST_F(FormBehaviour, SpaceAndEnterPressAFocusedBoxOrArrow) {
  // Tab from the tax withheld reaches the spouse's box; Space presses it,
  // Enter presses it again.
  Focus(AmountOf(kWithheldRow));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  CBtnInputBox& spouse = InputBoxOf(kSpouseRow);
  ASSERT_EQ(QApplication::focusWidget(), &spouse);
  QTest::keyClick(&spouse, Qt::Key_Space);
  EXPECT_EQ(AmountOf(kSpouseRow).text(), "1,000,000");
  EXPECT_EQ(spouse.ShownBitmap(), kCancel);
  QTest::keyClick(&spouse, Qt::Key_Return);
  EXPECT_EQ(AmountOf(kSpouseRow).text(), "0");
  EXPECT_EQ(spouse.ShownBitmap(), kInput);

  // The parents' up arrow, three Tabs on (past the household button and the
  // count): Space and Enter step the count.
  QTest::keyClick(&spouse, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.HouseholdButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  CMyBtn& up = ArrowOf(kParentsRow, true);
  ASSERT_EQ(QApplication::focusWidget(), &up);
  QTest::keyClick(&up, Qt::Key_Space);
  QTest::keyClick(&up, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(SecondaryOf(kParentsRow).text(), "2");
  EXPECT_EQ(AmountOf(kParentsRow).text(), "2,000,000");  // 2 x 1,000,000
}

TEST_F(FormBehaviour, UpAndDownStepACountEditFromZeroToEight) {
  CSubEdit& count = SecondaryOf(kParentsRow);
  Focus(count);
  QTest::keyClick(&count, Qt::Key_Down);  // already at 0
  EXPECT_EQ(count.text(), "0");
  // The amount follows the count by the row's per-head amount, whatever the
  // year makes it: the amount of one head, times the heads.
  QTest::keyClick(&count, Qt::Key_Up);
  ASSERT_EQ(count.text(), "1");
  const qlonglong per_head = QString(AmountOf(kParentsRow).text()).remove(u',').toLongLong();
  ASSERT_GT(per_head, 0);
  const auto heads = [&] {
    return QString(AmountOf(kParentsRow).text()).remove(u',').toLongLong();
  };
  for (int i = 0; i < 10; ++i) QTest::keyClick(&count, Qt::Key_Up);
  EXPECT_EQ(count.text(), "8");  // stops at 8 as the up arrow does
  EXPECT_EQ(heads(), 8 * per_head);
  QTest::keyClick(&count, Qt::Key_Down);
  EXPECT_EQ(count.text(), "7");
  EXPECT_EQ(heads(), 7 * per_head);
  EXPECT_EQ(QApplication::focusWidget(), &count) << "the keys step, they do not move on";
  // A payment edit has no count to step: Up leaves it as it is.
  CSubEdit& payment = SecondaryOf(kHousingSavingsRow);
  Focus(payment);
  Type(payment, "400");
  QTest::keyClick(&payment, Qt::Key_Up);
  EXPECT_EQ(payment.text(), "400");
}

TEST_F(FormBehaviour, AFocusedButtonShowsARectangleInTheTextColour) {
  CBtnInputBox& spouse = InputBoxOf(kSpouseRow);
  const QImage before = spouse.grab().toImage();
  spouse.setFocus(Qt::TabFocusReason);
  const QImage focused = spouse.grab().toImage();
  // 35 x 20: the rectangle runs 2 pixels in, in black.
  EXPECT_EQ(QColor(focused.pixel(2, 10)), QColor(Qt::black));
  EXPECT_EQ(QColor(focused.pixel(17, 2)), QColor(Qt::black));
  EXPECT_NE(QColor(before.pixel(2, 10)), QColor(Qt::black));
}

TEST_F(FormBehaviour, AnAppliedEstimateFollowsTheSalary) {
  CMoneyEdit& salary = *form.FirstAmountEdit();
  Focus(salary);
  Type(salary, "30000000");
  Click(InputBoxOf(kPensionRow));
  EXPECT_EQ(AmountOf(kPensionRow).text(), "1,350,000");  // 30,000,000 x 4.5 %
  salary.clear();
  Type(salary, "40000000");
  EXPECT_EQ(AmountOf(kPensionRow).text(), "1,800,000");  // 40,000,000 x 4.5 %
  EXPECT_EQ(InputBoxOf(kPensionRow).ShownBitmap(), kCancel);
  // An amount typed over the estimate is the person's own: it stays.
  Focus(AmountOf(kPensionRow));
  AmountOf(kPensionRow).clear();
  Type(AmountOf(kPensionRow), "1000000");
  Focus(salary);
  Type(salary, "0");
  EXPECT_EQ(AmountOf(kPensionRow).text(), "1,000,000");
  // A box that is not applied leaves its amount alone too.
  Focus(salary);
  salary.clear();
  Type(salary, "70000000");
  EXPECT_EQ(AmountOf(kHealthRow).text(), "");
}

TEST_F(FormBehaviour, ACutOffHintShowsWholeAsItsTooltip) {
  // The form as wide as in the window (its frame, 398 pixels) cuts the long
  // hints; a short one needs no tooltip.
  form.resize(398, form.height());
  const QString long_hint = QStringLiteral(
      "신용카드등사용금액확인서의 소득공제대상금액 또는 국세청 홈페이지에서 제공하는 "
      "신용카드사용금액");
  const QString short_hint = QStringLiteral("한도 100만원");
  int long_found = 0, short_found = 0;
  for (CLabel& label : form.Labels()) {
    if (label.GetWindowText() == long_hint) {
      ++long_found;
      EXPECT_EQ(label.toolTip(), long_hint);
      EXPECT_FALSE(label.testAttribute(Qt::WA_TransparentForMouseEvents)) << "it takes the pointer";
    }
    if (label.GetWindowText() == short_hint) {
      ++short_found;
      EXPECT_TRUE(label.toolTip().isEmpty());
    }
  }
  EXPECT_EQ(long_found, 1);
  EXPECT_EQ(short_found, 2);
}

}  // namespace
}  // namespace wendrup::testing
