// The main flow in the real window: type, see the result, save, start over,
// and the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"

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
  void Type(CMoneyEdit& edit, const QString& digits) {
    edit.setFocus();
    QTest::keyClicks(&edit, digits);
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
  window.ResultButton().click();
  ASSERT_TRUE(window.IsResultView());
  EXPECT_TRUE(window.ResultPanel().isVisible());
  EXPECT_FALSE(window.InputForm().isVisible());
  EXPECT_EQ(Shown(Line67IncomeTax), QStringLiteral("97,500원"));
  EXPECT_EQ(Shown(Line67LocalTax), QStringLiteral("9,750원"));
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("107,250원"));
  EXPECT_EQ(window.ResultPanel().Line67Caption().GetWindowText(),
            QStringLiteral("67.납부해야할\n   예상금액"));
  EXPECT_EQ(window.ResultButton().text(), QStringLiteral("이전으로"));

  window.ResultButton().click();  // back: the form again, and it computes afresh next time
  EXPECT_FALSE(window.IsResultView());
  EXPECT_TRUE(window.InputForm().isVisible());
  EXPECT_EQ(window.ResultButton().text(), QStringLiteral("결과보기"));
  Edit(QStringLiteral("65.기납부세액")).clear();
  Type(Edit(QStringLiteral("65.기납부세액")), QStringLiteral("2000000"));
  window.ResultButton().click();
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("992,750원"));  // the refund, shown positive
  EXPECT_EQ(window.ResultPanel().Line67Caption().GetWindowText(),
            QStringLiteral("67.환급받을\n   예상금액"));
}

TEST_F(MainFlowTest, SaveWritesTheReportAndOpensIt) {
  EnterWorkedExample();
  window.SaveButton().click();
  window.SaveButton().click();  // twice: the same file, overwritten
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
  window.ResultButton().click();
  window.StartOverButton().click();
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("107,250원"));  // as it was
  for (CMoneyEdit& edit : window.InputForm().AmountEdits()) EXPECT_EQ(edit.text(), QString());
  window.ResultButton().click();
  window.ResultButton().click();
  EXPECT_EQ(Shown(Line21Salary), QStringLiteral("0원"));
}

TEST_F(MainFlowTest, WheelOverTheWindowScrollsTheVisiblePanelOneStep) {
  CDlgBody1& form = window.InputForm();
  ASSERT_GT(form.ScrollMaximum(), 0);
  const int step = std::max(form.ScrollMaximum() / 20, 5);
  QWheelEvent down(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&window, &down);
  EXPECT_EQ(form.ScrollPosition(), step);
  QWheelEvent up(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&window, &up);
  QApplication::sendEvent(&window, &up);  // at the top: nothing
  EXPECT_EQ(form.ScrollPosition(), 0);
}

}  // namespace
}  // namespace wendrup
