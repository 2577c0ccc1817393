// The saving tips and the warnings in the window, as a person reaches them:
// clicks through the window, keys to what has the focus, the pointer
// resting over an edit for its tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

class SavingTipsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The amount edit named `caption`, scrolled into sight by the wheel.
  CMoneyEdit& Edit(const QString& caption) {
    CDlgBody1& form = window.InputForm();
    for (CMoneyEdit& edit : form.AmountEdits()) {
      if (edit.accessibleName() != caption) continue;
      for (int notch = 0; notch < 200; ++notch) {
        const QRect shown = QRect(edit.mapTo(&form, QPoint(0, 0)), edit.size());
        if (form.rect().contains(shown)) break;
        testing::WheelAt(window, testing::CentreInWindow(form), QPoint(0, -120));
      }
      return edit;
    }
    ADD_FAILURE() << "no edit " << caption.toStdString();
    return form.AmountEdits()[0];
  }
  void Type(const QString& caption, const QString& digits) {
    CMoneyEdit& edit = Edit(caption);
    testing::ClickOn(edit);
    ASSERT_EQ(QApplication::focusWidget(), &edit) << "the click did not reach the edit";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // after what it shows
    QTest::keyClicks(QApplication::focusWidget(), digits);
  }

  CDlgMain window{nullptr, OfflineNotices()};
};

const QString kPensionTip = QStringLiteral(
    "연금저축을 100,000원 더 내면 18,700원 덜 냅니다. 한도까지 1,750,000원 남았습니다.");

TEST_F(SavingTipsWindow, TheTipsOpenFromTheResultViewAndCloseAgain) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  Type(QStringLiteral("44.연금저축"), QStringLiteral("1250000"));
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());
  ASSERT_TRUE(window.ResultNotes().isVisible());
  EXPECT_FALSE(window.TaxTips().isVisible());

  testing::ClickOn(window.ResultNotes().TipsButton());
  ASSERT_TRUE(window.IsTipsShown());
  EXPECT_TRUE(window.TaxTips().isVisible());
  EXPECT_FALSE(window.ResultPanel().isVisible());
  EXPECT_TRUE(window.TaxTips().Tips().contains(kPensionTip));
  EXPECT_EQ(window.ResultNotes().TipsButton().text(), QStringLiteral("계산 결과 보기"));

  testing::ClickOn(window.ResultNotes().TipsButton());
  EXPECT_FALSE(window.IsTipsShown());
  EXPECT_TRUE(window.ResultPanel().isVisible());
  EXPECT_FALSE(window.TaxTips().isVisible());

  testing::ClickOn(window.ResultButton());  // back to the form: the band goes too
  EXPECT_FALSE(window.ResultNotes().isVisible());
  EXPECT_FALSE(window.TaxTips().isVisible());
}

TEST_F(SavingTipsWindow, ControlTOpensTheTipsFromTheForm) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(window.IsResultView());
  ASSERT_TRUE(window.IsTipsShown());
  EXPECT_TRUE(window.TaxTips().isVisible());
  EXPECT_TRUE(window.TaxTips().hasFocus());  // its keys scroll it
  // Card spending of nothing against 20 % of 30,000,000.
  EXPECT_TRUE(window.TaxTips().Tips().contains(QStringLiteral(
      "신용카드 등 사용액이 총급여의 20% 6,000,000원을 6,000,000원 더 넘어야 공제가 시작됩니다.")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(window.IsTipsShown());
  EXPECT_TRUE(window.ResultPanel().isVisible());
}

TEST_F(SavingTipsWindow, WarningsStandAboveTheFiguresWhichStayAsComputed) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("1000000"));
  Type(QStringLiteral("65.기납부세액"), QStringLiteral("2000000"));
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());
  EXPECT_EQ(
      window.ResultNotes().WarningText(),
      QStringLiteral("주의: '65.기납부세액' 2,000,000원이 '21.총급여' 1,000,000원보다 큽니다"));
  const QRect band = window.ResultNotes().geometry();
  const QRect figures = window.ResultPanel().geometry();
  EXPECT_LE(band.bottom(), figures.top());
  // Right below the answer band at the top of the frame.
  EXPECT_EQ(band.top(), window.AnswerBand().geometry().bottom() + 1);
  EXPECT_EQ(window.AnswerBand().geometry().top(), window.FrameRect().top());
  EXPECT_EQ(window.ResultPanel().ValueLabel(Line65IncomeTax)->GetWindowText(),
            QStringLiteral("2,000,000원"));
  // The warning can be read where it stands: nothing covers it.
  const QWidget* found = testing::WidgetAt(window, band.topLeft() + QPoint(20, 8));
  EXPECT_TRUE(found == &window.ResultNotes() || found->parentWidget() == &window.ResultNotes());

  // Put right, the warning goes.
  testing::ClickOn(window.ResultButton());
  Type(QStringLiteral("21.총급여"), QStringLiteral("0"));  // 10,000,000
  testing::ClickOn(window.ResultButton());
  EXPECT_EQ(window.ResultNotes().WarningText(), QString());
}

TEST_F(SavingTipsWindow, EachFieldEditTellsWhatItsNextStepSaves) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  Type(QStringLiteral("44.연금저축"), QStringLiteral("1250000"));
  CMoneyEdit& savings = Edit(QStringLiteral("44.연금저축"));
  const QString figure = QStringLiteral("연금저축을 100,000원 더 내면 18,700원 덜 냅니다.");
  // A moment after the typing the description has it.
  QTRY_VERIFY_WITH_TIMEOUT(savings.accessibleDescription().endsWith(figure), 2000);
  EXPECT_TRUE(
      savings.accessibleDescription().startsWith(QStringLiteral("연금저축과 퇴직연금저축")));

  // The pointer resting over the edit shows the same sentence.
  const QPoint centre = testing::CentreInWindow(savings);
  QWidget* found = testing::WidgetAt(window, centre);
  ASSERT_EQ(found, &savings);
  QHelpEvent hover(QEvent::ToolTip, found->mapFrom(&window, centre), window.mapToGlobal(centre));
  QApplication::sendEvent(found, &hover);
  EXPECT_EQ(QToolTip::text(), figure);
  QToolTip::hideText();

  // Right after a change the tooltip is worked out afresh, not left
  // behind: 12,500,000 is over the ceiling of 3,000,000.
  Type(QStringLiteral("44.연금저축"), QStringLiteral("0"));
  QApplication::sendEvent(found, &hover);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("연금저축을 100,000원 더 내면 세금은 그대로입니다."));
  QToolTip::hideText();
}

}  // namespace
}  // namespace wendrup
