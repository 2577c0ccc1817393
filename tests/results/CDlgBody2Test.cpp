// The result panel's tables: what its labels show before and after compute
// and show, their alignment, their colours on screen and their names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QImage>
#include <QWidget>

#include "engine/FormatAmount.h"
#include "results/CDlgBody2.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

constexpr std::string_view kPayment = CDlgBody2::kPaymentCaption;
constexpr std::string_view kRefund = CDlgBody2::kRefundCaption;

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

bool IsHeadCount(int slot) { return slot >= Line26Count; }

class ResultPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(600, 1100);
    ASSERT_TRUE(panel.Create(&host));
  }
  QString Shown(Slot slot) const {
    const CLabel* label = panel.ValueLabel(slot);
    return label ? label->GetWindowText() : QStringLiteral("(no label)");
  }
  // Types `text` into the control of input `slot`.
  void Type(Slot slot, std::string text) { sheet.Type(slot, std::move(text)); }

  TestSheet sheet;
  QWidget host;
  CDlgBody2 panel{&host, sheet.sheet()};
};

TEST_F(ResultPanel, BeforeAnyComputeShowsZerosAndTheRefundCaption) {
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    SCOPED_TRACE(std::string(kSlotNames[slot]));
    // Only line 31's head count is filled in from the start.
    const QString expected = slot == Line31Count ? QStringLiteral("0명")
                             : IsHeadCount(slot) ? QString()
                                                 : QStringLiteral("0원");
    EXPECT_EQ(Shown(static_cast<Slot>(slot)), expected);
  }
  EXPECT_EQ(panel.Line67Caption().GetWindowText(), Q(kRefund));
}

TEST_F(ResultPanel, NothingEnteredShowsEveryLineOfTheComputedSheet) {
  panel.ComputeAndShow();
  EXPECT_EQ(Shown(Line24Self), QStringLiteral("1,000,000원"));
  EXPECT_EQ(Shown(Line26Count), QStringLiteral("0명"));
  EXPECT_EQ(Shown(Line67Total), QStringLiteral("0원"));
  EXPECT_EQ(panel.Line67Caption().GetWindowText(), Q(kRefund));  // a refund of 0
  // Every label shows its own slot, with its unit.
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    SCOPED_TRACE(std::string(kSlotNames[slot]));
    const std::string unit = IsHeadCount(slot) ? "명" : "원";
    EXPECT_EQ(Shown(static_cast<Slot>(slot)), Q(AmountText(sheet[static_cast<Slot>(slot)]) + unit));
  }
}

TEST_F(ResultPanel, LineSixtySevenShowsAPaymentOrARefundAsAPositiveAmount) {
  struct Case {
    const char* name;
    const char* withheld;
    std::string_view caption;
    const char *income, *local, *total;
  } const cases[] = {
      // Worked example: salary 30,000,000, line 64 1,097,500 / 109,750 / 1,207,250.
      {"payment", "1,000,000", kPayment, "97,500원", "9,750원", "107,250원"},
      {"refund", "2,000,000", kRefund, "902,500원", "90,250원", "992,750원"},
      {"payment again", "1,000,000", kPayment, "97,500원", "9,750원", "107,250원"},
  };
  Type(TotalSalary, "30,000,000");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(WithheldIncomeTax, c.withheld);
    panel.ComputeAndShow();
    EXPECT_EQ(panel.Line67Caption().GetWindowText(), Q(c.caption));
    EXPECT_EQ(Shown(Line67IncomeTax), QString::fromUtf8(c.income));
    EXPECT_EQ(Shown(Line67LocalTax), QString::fromUtf8(c.local));
    EXPECT_EQ(Shown(Line67Total), QString::fromUtf8(c.total));
    // The lines above keep their signs.
    EXPECT_EQ(Shown(Line22EarnedIncomeDeduction), QStringLiteral("12,250,000원"));
    EXPECT_EQ(Shown(Line51CalculatedTax), QStringLiteral("1,597,500원"));
    EXPECT_EQ(Shown(Line64Total), QStringLiteral("1,207,250원"));
  }
}

TEST_F(ResultPanel, NegativeAmountsKeepTheirSign) {
  Type(TotalSalary, "  -5,000");
  panel.ComputeAndShow();
  EXPECT_EQ(Shown(Line21Salary), QStringLiteral("-5,000원"));
}

TEST_F(ResultPanel, HasItsCellsAndRightAlignsExactlyTheValues) {
  ASSERT_EQ(panel.CellCount(), CDlgBody2::kCellCount);
  // A background label under every text label.
  EXPECT_EQ(panel.findChildren<CLabel*>(Qt::FindDirectChildrenOnly).size(),
            2 * CDlgBody2::kCellCount);

  std::set<const CLabel*> values{&panel.Line67Caption()};
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot)
    values.insert(panel.ValueLabel(static_cast<Slot>(slot)));
  values.erase(nullptr);
  EXPECT_EQ(values.size(), static_cast<size_t>(CDlgBody2::kValueLabelCount));

  QStringList captions;
  for (int i = 0; i < panel.CellCount(); ++i) {
    const CLabel& label = panel.CellLabel(i);
    const bool right = (label.GetStyle() & SS_TYPEMASK) == SS_RIGHT;
    EXPECT_EQ(right, values.count(&label) == 1) << label.GetWindowText().toStdString();
    if (!values.count(&label)) captions << label.GetWindowText();
  }
  // Line 51's caption is spelled right.
  EXPECT_TRUE(captions.contains(QStringLiteral("51.산출세액")));
  EXPECT_FALSE(captions.contains(QStringLiteral("51.산출새액")));
}

TEST_F(ResultPanel, PaintsFrameCaptionAndValueColours) {
  host.show();
  panel.show();
  const QImage image = panel.grab().toImage();
  struct Point {
    const char* what;
    int x, y;
    QColor colour;
  } const points[] = {
      {"grid line between lines 21 and 22", 100, 31, {183, 183, 183}},
      {"frame left of the captions", 4, 100, {183, 183, 183}},
      {"caption of line 21", 6, 11, {230, 230, 230}},
      {"group caption 기본공제", 6, 77, {230, 230, 230}},
      {"caption of line 24, inside its group", 92, 77, {242, 242, 242}},
      {"head count of line 26", 219, 121, {242, 242, 242}},
      {"line 31's caption, grouped colour", 6, 253, {242, 242, 242}},
      {"value of line 21", 275, 11, {255, 255, 255}},
      {"outside the frame", 370, 500, {255, 255, 255}},
      {"tax table header", 6, 860, {230, 230, 230}},
      {"tax table grid between 소득세 and 주민세", 181, 890, {183, 183, 183}},
      {"line 67's total", 263, 926, {255, 255, 255}},
  };
  for (const Point& p : points) EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.what;
}

TEST_F(ResultPanel, ValuesAreNamedByTheirLineAndWhatTheyShow) {
  struct Case {
    Slot slot;
    const char* name;
  } const before[] = {
      {Line21Salary, "21.총급여 0원"},
      {Line26Count, "26.부양가족 인원"},  // empty until the first compute
      {Line31Count, "31.다자녀추가공제 인원 0명"},
      {Line51CalculatedTax, "51.산출세액 0원"},
      {Line64LocalTax, "64.결정세액 주민세 0원"},
      {Line67Total, "67.환급받을 예상금액 계 0원"},
  };
  for (const Case& c : before)
    EXPECT_EQ(panel.ValueLabel(c.slot)->accessibleName(), QString::fromUtf8(c.name));

  std::set<QString> names;
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot)
    names.insert(panel.ValueLabel(static_cast<Slot>(slot))->accessibleName());
  EXPECT_EQ(names.size(), static_cast<size_t>(CDlgBody2::kShownSlotCount)) << "names repeat";

  // The worked example; line 67's names follow its caption.
  Type(TotalSalary, "30,000,000");
  Type(WithheldIncomeTax, "1,000,000");
  panel.ComputeAndShow();
  const Case after[] = {
      {Line21Salary, "21.총급여 30,000,000원"},
      {Line26Count, "26.부양가족 인원 0명"},
      {Line51CalculatedTax, "51.산출세액 1,597,500원"},
      {Line67IncomeTax, "67.납부해야할 예상금액 소득세 97,500원"},
      {Line67Total, "67.납부해야할 예상금액 계 107,250원"},
  };
  for (const Case& c : after)
    EXPECT_EQ(panel.ValueLabel(c.slot)->accessibleName(), QString::fromUtf8(c.name));
}

}  // namespace
}  // namespace wendrup
