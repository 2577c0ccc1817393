// Each value cell of the result panel explains its line: the explanation is
// the cell's tooltip and its accessible description, refreshed by every
// compute and show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>

#include "engine/TaxYear.h"
#include "inputs/HouseholdExplanations.h"
#include "results/CDlgBody2.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

// What a tooltip reads as, without its markup.
QString Read(const QString& tooltip) {
  return QTextDocumentFragment::fromHtml(tooltip).toPlainText();
}

// The panel on a host of its own, big enough to show every row.
class ResultExplanations : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(600, 1100);
    ASSERT_TRUE(panel.Create(&host));
  }

  testing::TestSheet sheet;
  QWidget host;
  CDlgBody2 panel{&host, sheet.Sheet()};
};

TEST_F(ResultExplanations, EveryValueCellCarriesItsLinesWorking) {
  sheet.Type(TotalSalary, "30,000,000");
  sheet.Type(WithheldIncomeTax, "1,000,000");
  panel.ComputeAndShow();
  // Worked example: tax base 15,750,000 x 17 % - 1,080,000.
  const QString line51 = QStringLiteral(
      "과세표준 15,750,000원 (1,200만원 초과 4,600만원 이하): 15,750,000원 × 17% − 1,080,000원 = "
      "1,597,500원");
  EXPECT_EQ(Read(panel.ValueLabel(Line51CalculatedTax)->toolTip()), line51);
  EXPECT_EQ(panel.ValueLabel(Line51CalculatedTax)->accessibleDescription(), line51);
  EXPECT_EQ(Read(panel.ValueLabel(Line67Total)->toolTip()),
            QStringLiteral("소득세 97,500원 + 주민세 9,750원 = 107,250원, 더 낼 금액(납부)"));
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    SCOPED_TRACE(std::string(kSlotNames[slot]));
    const CLabel* cell = panel.ValueLabel(static_cast<Slot>(slot));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->accessibleDescription().isEmpty());
    EXPECT_EQ(Read(cell->toolTip()), cell->accessibleDescription());
  }

  // A new computation replaces the working: now a refund.
  sheet.Type(WithheldIncomeTax, "2,000,000");
  panel.ComputeAndShow();
  EXPECT_EQ(panel.ValueLabel(Line67Total)->accessibleDescription(),
            QStringLiteral("소득세 환급 902,500원 + 주민세 환급 90,250원 = 환급 992,750원"));
}

// The pointer reaches the cells: what the window finds under the middle of a
// value is that value, and hovering it shows the line's working.
TEST_F(ResultExplanations, HoveringAValueShowsItsWorking) {
  panel.show();
  host.show();
  sheet.Type(TotalSalary, "20,000,000");
  panel.ComputeAndShow();

  const CLabel* cell = panel.ValueLabel(Line22EarnedIncomeDeduction);
  const QPoint centre = cell->mapTo(&host, cell->rect().center());
  QWidget* found = host.childAt(centre);
  ASSERT_EQ(found, cell);
  QHelpEvent hover(QEvent::ToolTip, found->mapFrom(&host, centre), host.mapToGlobal(centre));
  QCoreApplication::sendEvent(found, &hover);
  // 10,000,000 + (20,000,000 - 15,000,000) x 15 % = 10,750,000.
  // Laid out on lines of its own, it still reads as the working.
  EXPECT_EQ(Read(QToolTip::text()).replace(QChar(0x00A0), u' ').replace(u'\n', u' '),
            QStringLiteral("총급여 20,000,000원 (1,500만원 이상 3,000만원 미만): 10,000,000원 + "
                           "(20,000,000원 − 15,000,000원) × 15% = 10,750,000원"));
  QToolTip::hideText();
}

// The input model's layers, as the window sets them: before each compute the
// sources of the derived amounts (here the household's persons behind a
// count), after it what the household adds; one text a line.
TEST_F(ResultExplanations, TheLayersNameThePersonsInTheLinesOwnWorking) {
  Household household;
  household.self.birth = {1970, 5, 1};
  Person father;
  father.relation = Relation::Parent;
  father.birth = {1937, 3, 2};
  father.label = "아버지";
  household.persons = {father};
  const HouseholdDecision decision = DecideHousehold(kTaxYear2008, household);
  FieldValues values{};
  ApplyHousehold(decision, values);
  panel.SetInputSources([&](Explanations& why) {
    ExplainInputSources(kTaxYear2008, values, &household, &decision, why);
  });
  panel.SetExplanationsLayer(
      [&](Explanations& why) { ExplainHousehold(household, decision, why); });
  sheet.Type(ParentsDeduction, "1,000,000");
  sheet.Type(ParentsCount, "1");
  for (int twice = 0; twice < 2; ++twice) {
    panel.ComputeAndShow();
    EXPECT_EQ(panel.ValueLabel(Line26Dependents)->accessibleDescription(),
              QStringLiteral("직계존속 1명(아버지 1937-03-02) × 1,000,000원 = 1,000,000원"));
    EXPECT_EQ(panel.ValueLabel(Line24Self)->accessibleDescription(),
              QStringLiteral("본인공제는 누구나 1,000,000원(본인 1970-05-01)"));
  }
}

}  // namespace
}  // namespace wendrup
