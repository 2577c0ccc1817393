// The main flow in the real window, as a person works it - pointing and
// clicking through the window, typing into what has the focus: type, see
// the result, save, start over, and the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

class MainFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ReportSaveOptions options;
    options.temp_dir = temp.path();
    options.opener = [this](const QString& path) {
      opened << path;
      return true;
    };
    window.SetReportSaveOptions(options);
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The amount edit of the row captioned `caption`.
  CMoneyEdit& Edit(const QString& caption) {
    for (CMoneyEdit& edit : window.InputForm().AmountEdits())
      if (edit.accessibleName() == caption) return edit;
    ADD_FAILURE() << "no edit " << caption.toStdString();
    return window.InputForm().AmountEdits()[0];
  }
  // Clicks into `edit` and types into whatever took the focus.
  void Type(CMoneyEdit& edit, const QString& digits) {
    testing::ClickOn(edit);
    ASSERT_EQ(QApplication::focusWidget(), &edit) << "the click did not reach the edit";
    QTest::keyClicks(QApplication::focusWidget(), digits);
  }
  void Press(QWidget& button) { testing::ClickOn(button); }
  // One notch towards the user (down) or away from it, over `control`.
  void Notch(const QWidget& control, bool down) {
    testing::WheelAt(window, testing::CentreInWindow(control), QPoint(0, down ? -120 : 120));
  }
  QString Shown(Slot slot) { return window.ResultPanel().ValueLabel(slot)->GetWindowText(); }
  void EnterWorkedExample() {
    Type(Edit(QStringLiteral("21.총급여")), QStringLiteral("30000000"));
    Type(Edit(QStringLiteral("65.기납부세액")), QStringLiteral("1000000"));
  }

  QTemporaryDir temp;
  QStringList opened;
  CDlgMain window{nullptr, OfflineNotices()};
};

TEST_F(MainFlowTest, ResultButtonComputesAndSwitchesViews) {
  EnterWorkedExample();
  Press(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());
  EXPECT_TRUE(window.ResultPanel().isVisible());
  EXPECT_FALSE(window.InputForm().isVisible());
  EXPECT_EQ(Shown(Line67IncomeTax), QStringLiteral("97,500원"));
  EXPECT_EQ(Shown(Line67LocalTax), QStringLiteral("9,750원"));
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("107,250원"));
  EXPECT_EQ(window.ResultPanel().Line67Caption().GetWindowText(),
            QStringLiteral("67.납부해야할\n   예상금액"));
  EXPECT_EQ(window.ResultButton().text(), QStringLiteral("이전으로"));

  Press(window.ResultButton());  // back: the form again, and it computes afresh next time
  EXPECT_FALSE(window.IsResultView());
  EXPECT_TRUE(window.InputForm().isVisible());
  EXPECT_EQ(window.ResultButton().text(), QStringLiteral("결과보기"));
  Edit(QStringLiteral("65.기납부세액")).clear();
  Type(Edit(QStringLiteral("65.기납부세액")), QStringLiteral("2000000"));
  Press(window.ResultButton());
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("992,750원"));  // the refund, shown positive
  EXPECT_EQ(window.ResultPanel().Line67Caption().GetWindowText(),
            QStringLiteral("67.환급받을\n   예상금액"));
}

TEST_F(MainFlowTest, SaveWritesTheReportAndOpensIt) {
  EnterWorkedExample();
  Press(window.SaveButton());
  Press(window.SaveButton());  // twice: the same file, overwritten
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("result_back_tax.html"));
  QFile file(opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(page.contains(QStringLiteral("107,250원")));
  EXPECT_TRUE(page.contains(QStringLiteral("납부해야할")));
  EXPECT_FALSE(page.contains(QStringLiteral("DATA(")));
  EXPECT_FALSE(window.IsResultView());  // saving does not change the view
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(MainFlowTest, StartOverClearsTheFormAndLeavesTheResult) {
  EnterWorkedExample();
  Press(window.ResultButton());
  Press(window.StartOverButton());
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("107,250원"));  // as it was
  for (CMoneyEdit& edit : window.InputForm().AmountEdits()) EXPECT_EQ(edit.text(), QString());
  Press(window.ResultButton());
  Press(window.ResultButton());
  EXPECT_EQ(Shown(Line21Salary), QStringLiteral("0원"));
}

TEST_F(MainFlowTest, TheWheelScrollsThePanelUnderThePointer) {
  CDlgBody1& form = window.InputForm();
  const int form_step = std::max(form.ScrollMaximum() / 20, 5);  // a twentieth, at least 5
  ASSERT_GT(form.ScrollMaximum(), 4 * form_step);
  // Over the form: the form's step, then the main window's step.
  Notch(*form.FirstAmountEdit(), true);
  EXPECT_EQ(form.ScrollPosition(), 2 * form_step);
  Notch(*form.VerticalScrollBar(), true);  // its bar scrolls by the same rule
  EXPECT_EQ(form.ScrollPosition(), 4 * form_step);
  // Over the main window's own controls: its step alone.
  Notch(window.SaveButton(), false);
  EXPECT_EQ(form.ScrollPosition(), 3 * form_step);
  Notch(window.NoticeLabel(), false);
  EXPECT_EQ(form.ScrollPosition(), 2 * form_step);
  // A horizontal wheel scrolls nothing, over the form or the window, either
  // way: each turn checked on its own, so that no turn undoes another.
  const struct {
    const QWidget* over;
    QPoint angle;
  } sideways[] = {{&form.AmountEdits()[5], {120, 0}},  {&form.AmountEdits()[5], {-120, 0}},
                  {&window.SaveButton(), {-120, 0}},    {&window.SaveButton(), {120, 0}},
                  {form.VerticalScrollBar(), {120, 0}}, {&window.NoticeLabel(), {-120, 0}}};
  for (const auto& turn : sideways) {
    SCOPED_TRACE(turn.over->metaObject()->className() + std::string(" ") +
                 std::to_string(turn.angle.x()));
    testing::WheelAt(window, testing::CentreInWindow(*turn.over), turn.angle);
    EXPECT_EQ(form.ScrollPosition(), 2 * form_step);
  }

  Press(window.ResultButton());
  CDlgBody2& panel = window.ResultPanel();
  const int panel_step = std::max(panel.ScrollMaximum() / 20, 5);
  ASSERT_GT(panel.ScrollMaximum(), 0) << "the result panel is taller than the frame";
  Notch(panel.CellLabel(3), true);
  EXPECT_EQ(panel.ScrollPosition(), std::min(2 * panel_step, panel.ScrollMaximum()));
  EXPECT_EQ(form.ScrollPosition(), 2 * form_step) << "the hidden form stays";
}

TEST_F(MainFlowTest, BackFromTheResultViewTheFocusIsInTheLastEdit) {
  CMoneyEdit& withheld = Edit(QStringLiteral("65.기납부세액"));
  Type(withheld, QStringLiteral("1000000"));
  Press(window.ResultButton());
  Press(window.ResultButton());
  EXPECT_EQ(QApplication::focusWidget(), &withheld) << "not the calculator button";
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
  EXPECT_EQ(withheld.text(), QStringLiteral("10,000,000"));  // the keys reach the edit

  Press(window.ResultButton());
  Press(window.StartOverButton());  // in the result view
  Press(window.ResultButton());
  EXPECT_EQ(QApplication::focusWidget(), window.InputForm().FirstAmountEdit());
}

}  // namespace
}  // namespace wendrup
