// The result view by keyboard: the answer has the focus on arrival, Tab goes
// on to the tips button, the figures and the command buttons as they are
// drawn, and the list keys walk the figures, keep the current row in view
// and show its working without the mouse. Keys go to the focused widget.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextDocumentFragment>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

// What a tip reads as: its lines joined by blanks, non-breaking ones too.
QString Plain(const QString& html) {
  return QTextDocumentFragment::fromHtml(html)
      .toPlainText()
      .replace(QChar(0x00A0), u' ')
      .replace(QChar(0x2028), u' ')
      .replace(u'\n', u' ');
}

QRect GlobalRect(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

class ResultKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The worked example: 30,000,000 earned, 1,000,000 withheld.
    Type(QStringLiteral("21.총급여"), "30000000");
    Type(QStringLiteral("65.기납부세액"), "1000000");
    // To the result button as Tab would bring a person there, then Space.
    window.ResultButton().setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Space);
    ASSERT_TRUE(window.IsResultView());
  }

  void Type(const QString& caption, const char* digits) {
    for (CMoneyEdit& edit : window.InputForm().AmountEdits()) {
      if (edit.accessibleName() != caption) continue;
      testing::ClickOn(edit);
      QTest::keyClicks(QApplication::focusWidget(), digits);
      return;
    }
    ADD_FAILURE() << caption.toStdString();
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(Focused(), nullptr);
    QTest::keyClick(Focused(), key, modifiers);
  }
  CDlgBody2& Panel() { return window.ResultPanel(); }
  const CLabel* Value(Slot slot) { return Panel().ValueLabel(slot); }
  // Tab from the answer to the first figure.
  void TabIntoTheList() {
    ASSERT_EQ(Focused(), &window.AnswerBand());
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), &window.ResultNotes().TipsButton());
    Key(Qt::Key_Tab);
  }
  // The current row as a person sees it: whole inside the panel's page and
  // what the window finds at its centre.
  void ExpectInView(const QWidget& row) {
    const QRect shown(row.mapTo(&Panel(), QPoint(0, 0)), row.size());
    EXPECT_TRUE(Panel().rect().contains(shown)) << "row out of the page";
    EXPECT_EQ(testing::WidgetAt(window, testing::CentreInWindow(row)), &row);
  }

  CDlgMain window{nullptr, OfflineNotices()};
};

TEST_F(ResultKeyboard, TheAnswerHasTheFocusAndTabFollowsTheScreen) {
  EXPECT_EQ(Focused(), &window.AnswerBand());
  // What a screen reader says for it.
  QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(&window.AnswerBand());
  ASSERT_NE(answer, nullptr);
  // 1,207,250 due less 1,100,000 withheld (1,000,000 + 10 %) = 107,250.
  EXPECT_EQ(answer->text(QAccessible::Name).toStdString(), "납부해야할 예상금액 107,250원");
  EXPECT_TRUE(answer->state().focused);
  // Its focus is seen: a frame in the band's text colour, gone once the
  // focus moves on. The band's middle is its background.
  const auto edge = [this] {
    const QImage band = window.AnswerBand().grab().toImage();
    return std::pair(QColor(band.pixel(0, band.height() / 2)), QColor(band.pixel(4, 4)));
  };
  const auto [focused_edge, background] = edge();
  EXPECT_NE(focused_edge, background);

  TabIntoTheList();
  EXPECT_EQ(Focused(), Value(Line21Salary));
  EXPECT_EQ(edge().first, background);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), Value(Line23EarnedIncome));
  // The list is one stop: Tab leaves it for the command buttons.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), &window.ResultButton());
  EXPECT_FALSE(Panel().WorkingTip().isVisible());
  EXPECT_FALSE(Panel().RowFrame().isVisible());
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), &window.SaveButton());
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), &window.StartOverButton());
  // Back into the list at the row left.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), Value(Line23EarnedIncome));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), &window.ResultNotes().TipsButton());
}

TEST_F(ResultKeyboard, ListKeysMoveTheCurrentRowAndKeepItInView) {
  TabIntoTheList();
  Key(Qt::Key_Up);  // at the top already
  EXPECT_EQ(Focused(), Value(Line21Salary));
  EXPECT_EQ(Panel().ScrollPosition(), 0);

  Key(Qt::Key_End);
  EXPECT_EQ(Focused(), Value(Line67Total));
  EXPECT_EQ(Panel().ScrollPosition(), Panel().ScrollMaximum());
  ASSERT_GT(Panel().ScrollMaximum(), 0) << "the page shows every row: nothing to keep in view";
  ExpectInView(*Focused());
  Key(Qt::Key_Down);  // at the end already
  EXPECT_EQ(Focused(), Value(Line67Total));

  Key(Qt::Key_Home);
  EXPECT_EQ(Focused(), Value(Line21Salary));
  EXPECT_EQ(Panel().ScrollPosition(), 0);

  // Page by page to the end: each a jump of several rows, each in view.
  int pages = 0;
  for (int last = Panel().CurrentRow(); Panel().CurrentRow() < CDlgBody2::kRowCount - 1;) {
    Key(Qt::Key_PageDown);
    ++pages;
    EXPECT_GT(Panel().CurrentRow(), last + 1);
    last = Panel().CurrentRow();
    ExpectInView(*Focused());
    ASSERT_LT(pages, CDlgBody2::kRowCount);
  }
  EXPECT_EQ(Focused(), Value(Line67Total));
  Key(Qt::Key_PageUp);
  ExpectInView(*Focused());
  // Up, one row at a time, never leaves the current row out of view.
  for (int i = 0; i < 12; ++i) {
    Key(Qt::Key_Up);
    ExpectInView(*Focused());
  }
}

// Left and Right reach the other values of a row: a head count, and the
// income and local tax of the tax table's lines; Down lands on the amount.
TEST_F(ResultKeyboard, LeftAndRightReachTheOtherValuesOfARow) {
  TabIntoTheList();
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Down);
  ASSERT_EQ(Focused(), Value(Line26Dependents));
  Key(Qt::Key_Left);
  EXPECT_EQ(Focused(), Value(Line26Count));
  EXPECT_EQ(Plain(Panel().WorkingTip().text()), Value(Line26Count)->accessibleDescription());
  Key(Qt::Key_Left);  // the row's first value already
  EXPECT_EQ(Focused(), Value(Line26Count));
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), Value(Line27Elderly));

  Key(Qt::Key_End);
  Key(Qt::Key_Left);
  EXPECT_EQ(Focused(), Value(Line67LocalTax));
  Key(Qt::Key_Left);
  EXPECT_EQ(Focused(), Value(Line67IncomeTax));
  EXPECT_EQ(Panel().CurrentRow(), CDlgBody2::kRowCount - 1);
  // Tab leaves from there, and comes back to it.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), &window.ResultButton());
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), Value(Line67IncomeTax));
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);  // the row's last value already
  EXPECT_EQ(Focused(), Value(Line67Total));
}

TEST_F(ResultKeyboard, TheCurrentRowIsFramedAndItsWorkingShowsBelowIt) {
  TabIntoTheList();
  Key(Qt::Key_Down);
  const CLabel* row = Value(Line22EarnedIncomeDeduction);
  ASSERT_EQ(Focused(), row);

  // Its working, as the row's description, in a tip without the mouse.
  const QLabel& tip = Panel().WorkingTip();
  ASSERT_TRUE(tip.isVisible());
  const QString working = row->accessibleDescription();
  EXPECT_EQ(Plain(tip.text()), working);
  // 30,000,000 earned: 12,250,000 deducted.
  EXPECT_TRUE(working.contains(QStringLiteral("12,250,000원"))) << working.toStdString();
  // Over neither its own value nor the one above.
  EXPECT_FALSE(GlobalRect(tip).intersects(GlobalRect(*row)));
  EXPECT_FALSE(GlobalRect(tip).intersects(GlobalRect(*Value(Line21Salary))));
  EXPECT_GT(GlobalRect(tip).top(), GlobalRect(*row).bottom());

  // Drawn as current: the grid line above the row takes the frame's
  // colour, that above another row stays grey.
  const QImage image = Panel().grab().toImage();
  const QRect current = Panel().RowRect(1);
  const QRect other = Panel().RowRect(4);
  const QColor frame(0, 56, 140), grid(183, 183, 183);
  EXPECT_EQ(QColor(image.pixel(current.center().x(), current.top() - 1)), frame);
  EXPECT_EQ(QColor(image.pixel(current.center().x(), current.bottom() + 1)), frame);
  EXPECT_EQ(QColor(image.pixel(current.left() - 1, current.center().y())), frame);
  EXPECT_EQ(QColor(image.pixel(other.center().x(), other.top() - 1)), grid);
  // The value's own text is not covered: its cell is white inside the frame.
  EXPECT_EQ(QColor(image.pixel(current.right() - 3, current.top() + 2)), QColor(Qt::white));

  // The tip follows the row, and goes with the focus.
  Key(Qt::Key_End);
  EXPECT_EQ(Plain(tip.text()), Value(Line67Total)->accessibleDescription());
  EXPECT_FALSE(GlobalRect(tip).intersects(GlobalRect(*Value(Line67Total))));
  EXPECT_FALSE(GlobalRect(tip).intersects(GlobalRect(*Value(Line65Total))));
  Key(Qt::Key_Escape);  // as a tooltip goes; the window stays
  EXPECT_FALSE(tip.isVisible());
  EXPECT_TRUE(Panel().isVisible());
  Key(Qt::Key_Up);
  EXPECT_TRUE(tip.isVisible());

  // The wheel takes the row out of the page: its tip goes with it, and comes
  // back with it, below it again.
  Key(Qt::Key_Home);
  const auto wheel = [this](int notches) {
    for (int i = 0; i < std::abs(notches); ++i)
      testing::WheelAt(window, testing::CentreInWindow(Panel()), QPoint(0, notches < 0 ? -120 : 120));
  };
  wheel(-10);
  ASSERT_GT(Panel().ScrollPosition(), 30) << "line 21 still in the page";
  EXPECT_EQ(Focused(), Value(Line21Salary));
  EXPECT_FALSE(tip.isVisible());
  wheel(+10);
  EXPECT_EQ(Panel().ScrollPosition(), 0);
  ASSERT_TRUE(tip.isVisible());
  EXPECT_GT(GlobalRect(tip).top(), GlobalRect(*Value(Line21Salary)).bottom());

  Key(Qt::Key_Tab);
  EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace wendrup
