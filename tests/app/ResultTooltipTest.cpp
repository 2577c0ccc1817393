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
#include "inputs/InputFields.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

using namespace Qt::StringLiterals;

// The tooltip shown now, or nullptr.
QWidget* ShownTooltip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) return top;
  return nullptr;
}

// What a tooltip reads as: its lines joined by blanks, non-breaking ones too.
QString Plain(const QString& html) {
  return QTextDocumentFragment::fromHtml(html)
      .toPlainText()
      .replace(QChar(0x00A0), u' ')
      .replace(QChar(0x2028), u' ')
      .replace(u'\n', u' ');
}

// The tooltip's lines, as laid out.
QStringList TipLines(const QString& html) {
  return QTextDocumentFragment::fromHtml(html)
      .toPlainText()
      .replace(QChar(0x2028), u'\n')
      .split(u'\n');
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
  EXPECT_EQ(Plain(QToolTip::text()).toStdString(),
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

// A working of many kinds reads one kind a line, breaks between clauses and
// never after an operator or between a name and its amount, and its tip
// leaves its own value and the values above it uncovered.
TEST(ResultTooltip, ALongWorkingBreaksBetweenClausesAndLeavesTheRowsAboveFree) {
  CDlgMain window(nullptr, OfflineNotices());
  ASSERT_TRUE(window.Create(nullptr));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  FieldValues values{};
  values[FieldNamed("TotalSalary")] = 30'000'000;
  values[FieldNamed("StatutoryDonation")] = 1'000'000;
  values[FieldNamed("PoliticalDonation")] = 300'000;
  values[FieldNamed("SpecialDonation100")] = 500'000;
  values[FieldNamed("SpecialDonation50")] = 9'000'000;
  values[FieldNamed("StockUnionDonation")] = 3'000'000;
  values[FieldNamed("DesignatedDonation")] = 1'000'000;
  values[FieldNamed("ReligiousDonation")] = 2'000'000;
  window.InputForm().SetFields(values);
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());

  CDlgBody2& panel = window.ResultPanel();
  const CLabel* donations = panel.ValueLabel(Line38Donations);
  // The wheel over the panel brings the row into the window, as a person does.
  for (int turns = 0; turns < 60; ++turns) {
    const QPoint row = testing::CentreInWindow(*donations);
    if (row.y() > window.height() / 3 && testing::WidgetAt(window, row) == donations) break;
    testing::WheelAt(window, testing::CentreInWindow(panel), QPoint(0, -120));
  }
  const QPoint centre = testing::CentreInWindow(*donations);
  QWidget* found = testing::WidgetAt(window, centre);
  ASSERT_EQ(found, donations);
  QHelpEvent hover(QEvent::ToolTip, found->mapFrom(&window, centre), window.mapToGlobal(centre));
  QApplication::sendEvent(found, &hover);

  const QStringList lines = TipLines(QToolTip::text());
  // Seven kinds and the total: a line each at least.
  EXPECT_GE(lines.size(), 8);
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    for (const QString& op : QStringList{u"×"_s, u"+"_s, u"−"_s, u"="_s, u"→"_s})
      EXPECT_FALSE(line.trimmed().endsWith(op));
    EXPECT_FALSE(line.trimmed().startsWith(u'원'));
  }
  EXPECT_TRUE(lines.front().startsWith(QStringLiteral("법정기부금 1,000,000원")));

  QWidget* tip = ShownTooltip();
  ASSERT_NE(tip, nullptr);
  const QRect shown = tip->geometry();
  std::vector<int> at_or_above;
  for (int slot = Line21Salary; slot <= Line38Donations; ++slot) at_or_above.push_back(slot);
  for (int slot = Line26Count; slot <= Line30_1Count; ++slot) at_or_above.push_back(slot);
  for (const int slot : at_or_above) {
    const CLabel* above = panel.ValueLabel(static_cast<Slot>(slot));
    if (!above || !above->isVisible()) continue;
    const QRect cell(above->mapToGlobal(QPoint(0, 0)), above->size());
    EXPECT_FALSE(shown.intersects(cell)) << kSlotNames[slot];
  }
  QToolTip::hideText();
}

}  // namespace
}  // namespace wendrup
