// The amount and secondary edits as the user types into them: live
// regrouping, focus changes, Enter, prompts and fills.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

// Besides the shared rows (parents: a count at 1,000,000 per head; housing
// savings: a payment at 40 %; investment: two payments at 15 % and 10 %):
constexpr int kElderly70Row = RowNumberOf(Elderly70PlusCount);   // count, 1,500,000 per head
constexpr int kPoliticalRow = RowNumberOf(PoliticalDonation);    // payment, above 100,000

const QColor kGrey(201, 201, 201);
const QColor kWhite(255, 255, 255);
const QColor kPrompt(151, 151, 194);

using AmountEdit = FormTest;

TEST_F(AmountEdit, TypingRegroupsLiveWithTheCaretAtTheEnd) {
  CMoneyEdit& edit = AmountOf(kSalaryRow);
  Focus(edit);
  for (const auto& [key, shown] :
       {std::pair{"1", "1"}, {"2", "12"}, {"3", "123"}, {"4", "1,234"}}) {
    Type(edit, key);
    EXPECT_EQ(edit.text(), shown);
    EXPECT_EQ(edit.cursorPosition(), edit.text().size()) << "after " << key;
  }
  // Between the 2 and the 3.
  edit.setCursorPosition(3);
  Type(edit, "9");
  EXPECT_EQ(edit.text(), "12,934");
  EXPECT_EQ(edit.cursorPosition(), edit.text().size());
}

TEST_F(AmountEdit, AKeystrokeOrPasteBeyondTheLargestAmountIsRefused) {
  CMoneyEdit& edit = AmountOf(kSalaryRow);
  Focus(edit);
  Type(edit, "999999999");
  EXPECT_EQ(edit.text(), "999,999,999");
  Type(edit, "99");  // 9,999,999,999 and more: no silent 2,147,483,647
  EXPECT_EQ(edit.text(), "999,999,999");
  edit.clear();
  Type(edit, "2147483647");  // the largest amount itself is taken
  EXPECT_EQ(edit.text(), "2,147,483,647");
  Type(edit, "0");
  EXPECT_EQ(edit.text(), "2,147,483,647");

  // A paste that would go beyond is refused whole; one within is taken.
  edit.clear();
  QClipboard& clipboard = *QApplication::clipboard();
  clipboard.setText(QStringLiteral("99,999,999,999"));
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "");
  clipboard.setText(QStringLiteral("-2,147,483,648"));  // the smallest amount
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "-2,147,483,648");
  EXPECT_FALSE(edit.IsOverLimit());
}

TEST_F(AmountEdit, AnAmountAlreadyBeyondTheLimitIsFlagged) {
  CMoneyEdit& edit = AmountOf(kSalaryRow);
  edit.ShowValue(QStringLiteral("99,999,999,999"));  // as an old file could give it
  EXPECT_TRUE(edit.IsOverLimit());
  EXPECT_EQ(form.OverLimitRows(), QStringList{QStringLiteral("21.총급여")});
  // Drawn with a red rim.
  const QImage shown = edit.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(1, shown.height() / 2)), QColor(200, 0, 0));
  edit.ShowValue(QStringLiteral("2,147,483,647"));
  EXPECT_FALSE(edit.IsOverLimit());
  EXPECT_TRUE(form.OverLimitRows().isEmpty());
}

TEST_F(AmountEdit, BackspaceRegroupsDeleteWaitsForTheFocusLoss) {
  CMoneyEdit& edit = AmountOf(kSalaryRow);
  Focus(edit);
  Type(edit, "1234");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "123");
  Type(edit, "4");

  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), ",234") << "Delete types nothing, so nothing regroups";
  Leave();
  EXPECT_EQ(edit.text(), "234");

  Focus(edit);
  QTest::keyClick(&edit, Qt::Key_End);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "") << "an empty edit is left alone while focused";
  Leave();
  EXPECT_EQ(edit.text(), "0");
}

TEST_F(AmountEdit, FocusDropsTheSeparatorsOnGreyAndBringsThemBackOnWhite) {
  CMoneyEdit& edit = AmountOf(kSalaryRow);
  // A zero typed on an earlier visit is not regrouped and must not make
  // this visit regroup the digits straight back.
  Focus(edit);
  Type(edit, "0");
  Leave();
  edit.setText("1,234,567");
  Focus(edit);
  EXPECT_EQ(edit.text(), "1234567");
  EXPECT_EQ(edit.BkColor(), kGrey);
  // What is painted, not only what is set: left of the right-aligned text.
  EXPECT_EQ(edit.grab().toImage().pixelColor(3, edit.height() / 2), kGrey);
  Leave();
  EXPECT_EQ(edit.text(), "1,234,567");
  EXPECT_EQ(edit.BkColor(), kWhite);
  EXPECT_EQ(edit.grab().toImage().pixelColor(3, edit.height() / 2), kWhite);
  EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
}

TEST_F(AmountEdit, PastedLettersAreRegroupedWholeAtTheFocusLoss) {
  CMoneyEdit& edit = AmountOf(kSalaryRow);
  Focus(edit);
  // Refused: digits only from the keyboard.
  QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("가"), Qt::NoModifier);
  EXPECT_EQ(edit.text(), "");
  QApplication::clipboard()->setText(QStringLiteral("가나다라"));
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(edit.text(), "가나다라") << "a paste is accepted";
  Leave();
  EXPECT_EQ(edit.text(), "가,나다라") << "grouped by characters, never inside one";
}

TEST_F(AmountEdit, EveryWayOfPastingRegroupsLikeTyping) {
  QClipboard& clipboard = *QApplication::clipboard();
  struct Case {
    const char* name;
    std::function<void(CMoneyEdit&)> paste;
  };
  const Case cases[] = {
      {"Ctrl+V", [](CMoneyEdit& e) { QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert",
       [](CMoneyEdit& e) { QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier); }},
  };
  // The middle button pastes the X selection, which the offscreen platform
  // does not have.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMoneyEdit& edit = AmountOf(kSalaryRow);
    edit.clear();
    Focus(edit);
    clipboard.setText(QStringLiteral("1234567"));
    c.paste(edit);
    EXPECT_EQ(edit.text(), "1,234,567");  // regrouped at once, as typed digits are
    Leave();
  }
}

TEST_F(AmountEdit, EnterMovesToTheNextEnabledEditLikeTab) {
  Focus(AmountOf(kSalaryRow));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), &AmountOf(kWithheldRow));
  // Past the spouse's fixed amount and its button to the household button,
  // where Enter moves on as well; past the parents' filled amount.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.HouseholdButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), &SecondaryOf(kParentsRow));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.HouseholdButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &AmountOf(kWithheldRow));
  EXPECT_TRUE(form.isVisible()) << "Enter must not close the form";
}

TEST_F(AmountEdit, TabVisitsEveryControlInTheOrderOfItsRow) {
  // The enabled edits, the input boxes and the count arrows, row by row:
  // a row's edit, then its box or its arrows.
  QList<QWidget*> expected;
  for (QWidget* control : form.findChildren<QWidget*>())
    if ((qobject_cast<CEditTrans*>(control) && control->isEnabled()) ||
        qobject_cast<CBtnInputBox*>(control) || qobject_cast<CMyBtn*>(control) ||
        control == form.HouseholdButton())
      expected.append(control);
  // 52 - 20 amounts (20 are filled in by the form), 19 secondary edits,
  // 5 boxes, 22 arrows and the household button.
  ASSERT_EQ(expected.size(), 32 + 19 + 5 + 22 + 1);
  EXPECT_EQ(expected[1], &AmountOf(kWithheldRow));
  EXPECT_EQ(expected[2], &InputBoxOf(kSpouseRow));
  EXPECT_EQ(expected[3], form.HouseholdButton());  // on the dependants' heading
  EXPECT_EQ(expected[4], &SecondaryOf(kParentsRow));
  EXPECT_EQ(expected[5], &ArrowOf(kParentsRow, true));
  EXPECT_EQ(expected[6], &ArrowOf(kParentsRow, false));

  Focus(*expected.front());
  for (qsizetype i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), expected[i]) << "stop " << i;
  }
}

TEST_F(AmountEdit, PaymentPromptGoesOnFocusAndComesBackWhenLeftEmpty) {
  CSubEdit& payment = SecondaryOf(kHousingSavingsRow);
  CMoneyEdit& amount = AmountOf(kHousingSavingsRow);
  EXPECT_EQ(payment.text(), "불입액 입력");
  EXPECT_EQ(payment.TextColor(), kPrompt);
  EXPECT_EQ(amount.text(), "") << "showing the prompt at start fills nothing";

  Focus(payment);
  EXPECT_EQ(payment.text(), "");
  EXPECT_EQ(payment.TextColor(), QColor(0, 0, 0));
  EXPECT_EQ(payment.BkColor(), kGrey);
  EXPECT_EQ(amount.text(), "0");

  Leave();
  EXPECT_EQ(payment.text(), "불입액 입력");
  EXPECT_EQ(payment.TextColor(), kPrompt);
  EXPECT_EQ(payment.BkColor(), kWhite);
  EXPECT_EQ(amount.text(), "0");
}

TEST_F(AmountEdit, PaymentEditStartsWithTheFirstFiveDigitsSelected) {
  CSubEdit& payment = SecondaryOf(kHousingSavingsRow);
  payment.setText("1,234,567");
  Focus(payment);
  EXPECT_EQ(payment.text(), "1234567");
  EXPECT_EQ(payment.selectedText(), "12345");
}

TEST_F(AmountEdit, SecondaryEditsFillTheirAmountsAsTheUserTypes) {
  struct Case {
    int row, nth;
    const char* typed;
    const char* shown;
    const char* amount;
  } const cases[] = {
      {kHousingSavingsRow, 0, "1234567", "1,234,567", "493,826"},  // 40 %
      {kHousingSavingsRow, 0, "399", "399", "0"},
      {kElderly70Row, 0, "3", "3", "4,500,000"},  // 1,500,000 per head
      {kPoliticalRow, 0, "150000", "150,000", "50,000"},
      // The investment row: 15 % of the first, and its partner shows its prompt.
      {kInvestmentRow, 0, "1000", "1,000", "150"},
      {kInvestmentRow, 1, "1000", "1,000", "250"},  // + 10 % of the second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AccessibleCaption(c.row).toStdString());
    CSubEdit& edit = SecondaryOf(c.row, c.nth);
    Focus(edit);
    edit.clear();
    Type(edit, c.typed);
    EXPECT_EQ(edit.text(), c.shown);
    EXPECT_EQ(AmountOf(c.row).text(), c.amount);
    Leave();
    EXPECT_EQ(edit.text(), c.shown);
  }
  // Emptying the first payment brings its prompt back, which counts as 0.
  Focus(SecondaryOf(kInvestmentRow, 0));
  SecondaryOf(kInvestmentRow, 0).clear();
  Leave();
  EXPECT_EQ(SecondaryOf(kInvestmentRow, 0).text(), "투자액 입력");
  EXPECT_EQ(AmountOf(kInvestmentRow).text(), "100");
}

}  // namespace
}  // namespace wendrup::testing
