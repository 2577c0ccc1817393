// The result panel's tables: what its labels show before and after compute
// and show, their alignment, their colours on screen and their names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QFontMetrics>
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
  CDlgBody2 panel{&host, sheet.Sheet()};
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

// The lines table as a reader sees it: the caption at the left of a row and
// the slots whose values stand to its right, head count first.
struct TableRow {
  const char* caption;
  std::vector<Slot> shown;
};
const TableRow kTableRows[] = {
    {"21.총급여", {Line21Salary}},
    {"22.근로소득공제", {Line22EarnedIncomeDeduction}},
    {"23.근로소득금액", {Line23EarnedIncome}},
    {"24.본인", {Line24Self}},
    {"25.배우자", {Line25Spouse}},
    {"26.부양가족", {Line26Count, Line26Dependents}},
    {"27.경로우대", {Line27Count, Line27Elderly}},
    {"28.장애인", {Line28Count, Line28Disabled}},
    {"29.부녀자", {Line29FemaleHouseholder}},
    {"30.자녀양육비", {Line30Count, Line30ChildCare}},
    {"30-1.출산·입양자", {Line30_1Count, Line30_1BirthAdoption}},
    {"31.다자녀추가공제", {Line31Count, Line31MultiChild}},
    {"32.연금보험료공제", {Line32Pension}},
    {"33.퇴직연금소득공제", {Line33RetirementPension}},
    {"34.보험료", {Line34Insurance}},
    {"35.의료비", {Line35Medical}},
    {"36.교육비", {Line36Education}},
    {"37.주택자금", {Line37Housing}},
    {"38.기부금", {Line38Donations}},
    {"39.혼인/이사/장례비", {Line39WeddingFuneralMoving}},
    {"40.계(또는 표준공제)", {Line40SpecialOrStandard}},
    {"42.차감소득금액", {Line42IncomeAfterDeductions}},
    {"43.개인연금저축소득공제", {Line43PersonalPension}},
    {"44.연금저축소득공제", {Line44PensionSavings}},
    {"45.투자조합출자등소득공제", {Line45InvestmentUnion}},
    {"46.신용카드등소득공제", {Line46Cards}},
    {"47.우리사주조합소득공제", {Line47StockUnion}},
    {"48.장기주식형저축", {Line48LongTermStock}},
    {"49.그 밖의 소득공제 계", {Line49OtherDeductionsTotal}},
    {"50.종합소득과세표준", {Line50TaxBase}},
    {"51.산출세액", {Line51CalculatedTax}},
    {"55.감면세액 계", {Line55Reductions}},
    {"56.근로소득", {Line56EarnedIncomeCredit}},
    {"57.납세조합공제", {Line57TaxUnionCredit}},
    {"58.주택차입금", {Line58HousingLoanCredit}},
    {"59.기부정치자금", {Line59PoliticalCredit}},
    {"60.외국납부", {Line60ForeignTaxCredit}},
    {"63.세액공제 계", {Line63CreditsTotal}},
    {"64.결정세액", {Line64IncomeTax, Line64LocalTax, Line64Total}},
    {"65.기납부세액", {Line65IncomeTax, Line65LocalTax, Line65Total}},
};

// Two settlements that between them give every pair of rows a different
// value somewhere: a low salary with the wedding deduction and every credit,
// and a high one with every other deduction.
const std::vector<std::pair<Slot, const char*>> kSettlements[] = {
    {{TotalSalary, "20,000,000"},
     {WithheldIncomeTax, "900,000"},
     {SpouseDeduction, "1,000,000"},
     {Elderly65To69Deduction, "1,000,000"},
     {Elderly65To69Count, "1"},
     {DisabledDeduction, "2,000,000"},
     {DisabledCount, "1"},
     {FemaleHouseholderDeduction, "500,000"},
     {WeddingCost, "1,000,000"},
     {FuneralCost, "1,000,000"},
     {LongTermStockSavings, "300,000"},
     {TaxUnionCredit, "7,000"},
     {HousingLoanInterestCredit, "3,000"},
     {ForeignTaxCredit, "2,000"},
     {PoliticalDonation, "40,000"}},
    {{TotalSalary, "85,000,000"},           {WithheldIncomeTax, "6,500,000"},
     {ChildrenDeduction, "3,000,000"},      {ChildrenCount, "3"},
     {Elderly70PlusDeduction, "1,500,000"}, {Elderly70PlusCount, "1"},
     {ChildCareDeduction, "2,000,000"},     {ChildCareCount, "2"},
     {BirthAdoptionDeduction, "2,000,000"}, {BirthAdoptionCount, "1"},
     {NationalPension, "1,890,000"},        {RetirementPension, "1,200,000"},
     {HealthInsurance, "1,100,000"},        {ProtectionInsurance, "900,000"},
     {MedicalTotal, "3,800,000"},           {EducationSelf, "1,700,000"},
     {HousingSavings, "720,000"},           {StatutoryDonation, "2,300,000"},
     {PersonalPensionSavings, "620,000"},   {PensionSavings, "2,400,000"},
     {InvestmentUnion, "1,100,000"},        {CardSpending, "24,000,000"},
     {StockUnionContribution, "1,300,000"}, {LongTermStockSavings, "500,000"}},
};

// Each row of both tables shows, right of its caption, the values of its
// own lines: the caption and the values stand at the same height.
TEST_F(ResultPanel, EachRowShowsItsOwnLines) {
  std::vector<std::vector<QString>> shown_by_row(std::size(kTableRows));
  for (const auto& settlement : kSettlements) {
    TestSheet inputs;
    for (const auto& [slot, text] : settlement) inputs.Type(slot, text);
    CDlgBody2 shown{&host, inputs.Sheet()};
    ASSERT_TRUE(shown.Create(&host));
    shown.ComputeAndShow();
    for (std::size_t r = 0; r < std::size(kTableRows); ++r) {
      const TableRow& row = kTableRows[r];
      SCOPED_TRACE(row.caption);
      const CLabel* caption = nullptr;
      for (int i = 0; i < shown.CellCount(); ++i)
        if (shown.CellLabel(i).GetWindowText() == QString::fromUtf8(row.caption))
          caption = &shown.CellLabel(i);
      ASSERT_NE(caption, nullptr);
      // The cells right of the caption at its height, left to right.
      std::map<int, QString> right_of_caption;
      for (int i = 0; i < shown.CellCount(); ++i) {
        const CLabel& cell = shown.CellLabel(i);
        if (cell.y() == caption->y() && cell.x() > caption->x())
          right_of_caption[cell.x()] = cell.GetWindowText();
      }
      std::vector<QString> expected, actual;
      for (const Slot slot : row.shown)
        expected.push_back(Q(AmountText(inputs[slot]) + (IsHeadCount(slot) ? "명" : "원")));
      for (const auto& [x, text] : right_of_caption) actual.push_back(text);
      EXPECT_EQ(actual, expected);
      for (const QString& text : actual) shown_by_row[r].push_back(text);
    }
  }
  // Rows that showed the same in both settlements could trade places unseen.
  for (std::size_t a = 0; a < std::size(kTableRows); ++a)
    for (std::size_t b = a + 1; b < std::size(kTableRows); ++b)
      EXPECT_NE(shown_by_row[a], shown_by_row[b])
          << kTableRows[a].caption << " and " << kTableRows[b].caption << " look alike";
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

// The figures at the ends of the 32-bit range, "-2,147,483,648원" the widest,
// in the panel's narrow columns: each cell shows its whole text.
TEST_F(ResultPanel, EveryFigureShowsWholeAtTheExtremes) {
  host.resize(402, 1100);  // the window's own width: the frame is 398 wide
  panel.resize(398, panel.height());
  std::set<QString> seen;
  // Every input at the largest amount, then at the smallest, then the
  // salary at the largest and the tax withheld at the smallest (line 65 at
  // -2,147,483,648 and line 67 at its largest).
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"2,147,483,647", "2,147,483,647"},
      {"-2,147,483,648", "-2,147,483,648"},
      {"2,147,483,647", "-2,147,483,648"}};
  for (const auto& [every, withheld] : cases) {
    SCOPED_TRACE(std::string(every) + " / " + withheld);
    for (int slot = 0; slot < kInputSlotCount; ++slot) Type(static_cast<Slot>(slot), every);
    Type(WithheldIncomeTax, withheld);
    panel.ComputeAndShow();
    const QImage shown = panel.grab().toImage();
    for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
      const CLabel& label = *panel.ValueLabel(static_cast<Slot>(slot));
      const QString text = label.GetWindowText();
      seen.insert(text);
      SCOPED_TRACE(text.toStdString());
      EXPECT_LE(QFontMetrics(label.ShownFont()).horizontalAdvance(text),
                label.contentsRect().width());
      // Drawn, no ink touches the cell's left edge, where a cut-off figure
      // would run out of it.
      const QRect cell = label.geometry();
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        EXPECT_GT(qGray(shown.pixel(cell.left(), y)), 160) << "ink at the left edge, y " << y;
    }
  }
  EXPECT_TRUE(seen.count(QStringLiteral("-2,147,483,648원")));
  EXPECT_TRUE(seen.count(QStringLiteral("2,147,483,647원")));
  EXPECT_TRUE(seen.count(QStringLiteral("2,147,483,647명")));
}

}  // namespace
}  // namespace wendrup
