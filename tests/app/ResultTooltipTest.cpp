// Hovering a value of the result view shows its line's working: the tooltip
// event goes to what the window finds under the pointer, and a long working
// wraps at a readable width.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

// The tooltip shown now, or nullptr.
QWidget* ShownTooltip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) return top;
  return nullptr;
}

TEST(ResultTooltip, HoveringAValueInTheWindowShowsItsWorking) {
  CDlgMain window(nullptr, OfflineNotices());
  ASSERT_TRUE(window.Create(nullptr));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  CMoneyEdit& salary = window.InputForm().AmountEdits()[0];  // 21.총급여
  testing::ClickOn(salary);
  QTest::keyClicks(QApplication::focusWidget(), "20000000");
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());

  const QPoint centre =
      testing::CentreInWindow(*window.ResultPanel().ValueLabel(Line22EarnedIncomeDeduction));
  QWidget* found = testing::WidgetAt(window, centre);
  ASSERT_EQ(found, window.ResultPanel().ValueLabel(Line22EarnedIncomeDeduction));
  QHelpEvent hover(QEvent::ToolTip, found->mapFrom(&window, centre), window.mapToGlobal(centre));
  QApplication::sendEvent(found, &hover);

  // 10,000,000 + (20,000,000 - 15,000,000) x 15 % = 10,750,000.
  EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString(),
            "총급여 20,000,000원 (1,500만원 이상 3,000만원 미만): 10,000,000원 + "
            "(20,000,000원 − 15,000,000원) × 15% = 10,750,000원");
  // That working is some 90 characters: it takes two or three lines of a
  // readable width, not a narrow column of six.
  QWidget* tip = ShownTooltip();
  ASSERT_NE(tip, nullptr);
  EXPECT_GE(tip->width(), 300);
  EXPECT_LE(tip->width(), 440);
  const int line = QFontMetrics(QToolTip::font()).lineSpacing();
  EXPECT_LE(tip->height(), 4 * line);
  QToolTip::hideText();
}

}  // namespace
}  // namespace wendrup
