// The HTML report: every placeholder of the template replaced by its line,
// the caption and sign of line 67, and a template that failed to load.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/FormatAmount.h"
#include "engine/TaxYear.h"
#include "results/ReportBuilder.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

using testing::TestSheet;

// Both captions are HTML that goes into the page as it stands: the tests compare whole pages with
// these strings, so escaping the BR tag or the entities while filling the template would break
// them.
constexpr std::string_view kPaymentCaption =
    "67.&nbsp;납부해야할<BR>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;예상금액";
constexpr std::string_view kRefundCaption =
    "67.&nbsp;환급받을<BR>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;예상금액";

struct Placeholder {
  const char* key;
  Slot slot;
  const char* unit;
};

// The 53 value placeholders and the line each one shows; "DATA(99)" is the
// caption of line 67.
const std::vector<Placeholder> kValues = {
    {"21", Line21Salary, "원"},
    {"22", Line22EarnedIncomeDeduction, "원"},
    {"23", Line23EarnedIncome, "원"},
    {"24", Line24Self, "원"},
    {"25", Line25Spouse, "원"},
    {"80", Line26Count, "명"},
    {"26", Line26Dependents, "원"},
    {"81", Line27Count, "명"},
    {"27", Line27Elderly, "원"},
    {"82", Line28Count, "명"},
    {"28", Line28Disabled, "원"},
    {"29", Line29FemaleHouseholder, "원"},
    {"83", Line30Count, "명"},
    {"30", Line30ChildCare, "원"},
    {"85", Line30_1Count, "명"},
    {"30_1", Line30_1BirthAdoption, "원"},
    {"84", Line31Count, "명"},
    {"31", Line31MultiChild, "원"},
    {"32", Line32Pension, "원"},
    {"33", Line33RetirementPension, "원"},
    {"34", Line34Insurance, "원"},
    {"35", Line35Medical, "원"},
    {"36", Line36Education, "원"},
    {"37", Line37Housing, "원"},
    {"38", Line38Donations, "원"},
    {"39", Line39WeddingFuneralMoving, "원"},
    {"40", Line40SpecialOrStandard, "원"},
    {"42", Line42IncomeAfterDeductions, "원"},
    {"43", Line43PersonalPension, "원"},
    {"44", Line44PensionSavings, "원"},
    {"45", Line45InvestmentUnion, "원"},
    {"46", Line46Cards, "원"},
    {"47", Line47StockUnion, "원"},
    {"48", Line48LongTermStock, "원"},
    {"49", Line49OtherDeductionsTotal, "원"},
    {"50", Line50TaxBase, "원"},
    {"51", Line51CalculatedTax, "원"},
    {"55", Line55Reductions, "원"},
    {"56", Line56EarnedIncomeCredit, "원"},
    {"57", Line57TaxUnionCredit, "원"},
    {"58", Line58HousingLoanCredit, "원"},
    {"59", Line59PoliticalCredit, "원"},
    {"60", Line60ForeignTaxCredit, "원"},
    {"63", Line63CreditsTotal, "원"},
    {"70", Line64IncomeTax, "원"},
    {"71", Line64LocalTax, "원"},
    {"64", Line64Total, "원"},
    {"72", Line65IncomeTax, "원"},
    {"73", Line65LocalTax, "원"},
    {"65", Line65Total, "원"},
    {"74", Line67IncomeTax, "원"},
    {"75", Line67LocalTax, "원"},
    {"67", Line67Total, "원"},
};

// The closing parenthesis is part of the text searched for, so the tag of key 30 is not found
// inside DATA(30_1) or DATA(300).
std::string Tag(std::string_view key) { return "DATA(" + std::string(key) + ")"; }

// Each search resumes one byte after the last hit, not after its end, so overlapping hits count
// too: "aa" occurs twice in "aaa".
size_t Count(std::string_view text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A sheet whose computed slots all differ: slot i holds i * 1,001 (so line
// 21, slot 61, holds 61,061), each text unlike anything else in the page.
SettlementSheet DistinctSlots() {
  // The slots are set directly and Compute is not called, so the amounts do not add up as a
  // settlement; they only need to differ, so that a placeholder wired to the wrong slot shows a
  // wrong number.
  SettlementSheet sheet{kTaxYear2008};
  for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i)
    sheet.Set(static_cast<Slot>(i), int64_t{i} * 1'001);
  return sheet;
}

// Repeats the factor used in DistinctSlots, and the two must change together. Slot 101 gives
// 101,101, grouped by FormatAmount, which fills the string passed to it.
std::string ValueText(int index) {
  std::string text;
  FormatAmount(index * 1'001, text);
  return text;
}

// A template of one "[key:DATA(key)]" entry per placeholder.
std::string ProbeTemplate() {
  std::string text;
  // The bare key in front has no DATA( around it, so it survives the filling and labels the value
  // in a failed comparison: the first entry is [21:DATA(21)].
  for (const Placeholder& p : kValues) text += "[" + std::string(p.key) + ":" + Tag(p.key) + "]";
  return text + "[99:DATA(99)]";
}

TEST(ReportTemplate, HoldsEachPlaceholderExactlyOnce) {
  const ReportTemplate source = BuiltInReportTemplate();
  ASSERT_EQ(source.status, TemplateStatus::Loaded);
  // Counting stops at the first NUL; if there is none, find returns npos and substr keeps the
  // whole text.
  const std::string_view text = source.text.substr(0, source.text.find('\0'));
  // 53 rows of kValues plus DATA(99). With each known tag found once below, this total leaves no
  // room for a placeholder that the table lacks.
  EXPECT_EQ(Count(text, "DATA("), 54u);
  for (const Placeholder& p : kValues) EXPECT_EQ(Count(text, Tag(p.key)), 1u) << p.key;
  EXPECT_EQ(Count(text, "DATA(99)"), 1u);
  EXPECT_NE(text.find("charset=utf-8"), std::string_view::npos);
}

// A personal report that fetches nothing and names no outside address: its
// three pictures are built into the page as data addresses; the only
// address left is the document type's, which no browser fetches.
TEST(BuildReport, ThePageContactsNobody) {
  const std::string page = BuildReport(DistinctSlots()).page;
  EXPECT_EQ(Count(page, "<img "), 3u);
  EXPECT_EQ(Count(page, "src=\"data:image/png;base64,"), 3u);
  // Together with the two counts above, this proves that no src attribute exists beyond the three
  // embedded pictures.
  EXPECT_EQ(Count(page, "src="), 3u);
  EXPECT_EQ(Count(page, "url("), 0u);
  EXPECT_EQ(Count(page, "://"), 1u);
  EXPECT_EQ(Count(page, "\"http://www.w3.org/TR/html4/loose.dtd\">"), 1u);
  EXPECT_EQ(Count(page, "href=\"http"), 0u);
  for (const char* alt : {"alt=\"Orvanta\"", "alt=\"회원가입\"", "alt=\"후원하기\""})
    EXPECT_EQ(Count(page, alt), 1u) << alt;
}

TEST(BuildReport, EachPlaceholderShowsItsLine) {
  // The second argument takes the place of the built-in template, so the whole page can be
  // compared rather than searched.
  const Report report = BuildReport(DistinctSlots(), {TemplateStatus::Loaded, ProbeTemplate()});
  ASSERT_EQ(report.status, TemplateStatus::Loaded);
  std::string expected;
  for (const Placeholder& p : kValues)
    expected += "[" + std::string(p.key) + ":" + ValueText(p.slot) + p.unit + "]";
  // Line 67 holds 101 * 1,001 > 0: to be paid.
  expected += "[99:" + std::string(kPaymentCaption) + "]";
  EXPECT_EQ(report.page, expected);
}

TEST(BuildReport, BuiltInTemplateIsFilledCompletely) {
  const Report report = BuildReport(DistinctSlots());
  ASSERT_EQ(report.status, TemplateStatus::Loaded);
  EXPECT_EQ(report.page.find("DATA("), std::string::npos);
  EXPECT_EQ(report.page.find("CAPTION("), std::string::npos);
  EXPECT_EQ(report.page.rfind("<!DOCTYPE", 0), 0u);  // no byte-order mark in front
  // The entity in front and the cell end behind pin the whole cell, so a number cannot match as
  // the tail of a longer one.
  for (const Placeholder& p : kValues)
    EXPECT_EQ(Count(report.page, "&nbsp;" + ValueText(p.slot) + p.unit + "</td>"), 1u) << p.key;
  EXPECT_EQ(Count(report.page, kPaymentCaption), 1u);
}

TEST(BuildReport, ThirtyAndThirtyOneAreDistinct) {
  SettlementSheet sheet{kTaxYear2008};
  sheet.Set(Line30ChildCare, 1'000);
  sheet.Set(Line30_1BirthAdoption, 2'000);
  // No placeholder for this count, DATA(83), is in the template below, so the 3 must not appear;
  // DATA(3) is not filled from it either.
  sheet.Set(Line30Count, 3);
  const Report report =
      BuildReport(sheet, {TemplateStatus::Loaded, "DATA(30_1)|DATA(30)|DATA(300)|DATA(3)|DATA(30"});
  // Texts that are no placeholder stay as they are.
  EXPECT_EQ(report.page, "2,000원|1,000원|DATA(300)|DATA(3)|DATA(30");
}

TEST(BuildReport, LineSixtySevenCaptionAndSign) {
  const std::string probe = "DATA(99)|DATA(74)|DATA(75)|DATA(67)";
  // Only the withheld tax differs between the cases. Withholding 1,000,000 more lowers the income
  // tax part by that amount, from 97,500 to -902,500, and the local part by a tenth of it, from
  // 9,750 to -90,250.
  struct Case {
    const char* name;
    int32_t withheld;
    std::string page;
  } const cases[] = {
      {"payment", 1'000'000, std::string(kPaymentCaption) + "|97,500원|9,750원|107,250원"},
      // Line 67 is -902,500 / -90,250 / -992,750: shown positive.
      {"refund", 2'000'000, std::string(kRefundCaption) + "|902,500원|90,250원|992,750원"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestSheet sheet({{TotalSalary, 30'000'000}, {WithheldIncomeTax, c.withheld}});
    EXPECT_EQ(BuildReport(sheet.Sheet(), {TemplateStatus::Loaded, probe}).page, c.page);
  }
}

TEST(BuildReport, NothingEnteredShowsZerosAndARefund) {
  SettlementSheet sheet{kTaxYear2008};
  // With no input set, the computed lines still have to be derived, since the two fixed deductions
  // come from here.
  sheet.Compute();
  const Report report = BuildReport(sheet, {TemplateStatus::Loaded, ProbeTemplate()});
  std::string expected;
  for (const Placeholder& p : kValues) {
    // Only the self and the standard deduction are never 0.
    const bool fixed = p.slot == Line24Self || p.slot == Line40SpecialOrStandard;
    expected += "[" + std::string(p.key) + ":" + (fixed ? "1,000,000" : "0") + p.unit + "]";
  }
  expected += "[99:" + std::string(kRefundCaption) + "]";
  EXPECT_EQ(report.page, expected);
}

TEST(BuildReport, FailedTemplateGivesAnEmptyPageAndItsMessage) {
  struct Case {
    TemplateStatus status;
    std::string_view message;
  } const cases[] = {
      {TemplateStatus::NotFound, "리소스를 찾을 수 없거나 불러올 수 없습니다."},
      {TemplateStatus::Unreadable, "메모리를 할당할 수 없습니다."},
  };
  const TestSheet sheet({{TotalSalary, 30'000'000}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The text holds a valid placeholder on purpose: an empty page then shows that the status
    // alone decides, and that text passed with a failed status is ignored.
    const Report report = BuildReport(sheet.Sheet(), {c.status, "DATA(21)"});
    EXPECT_EQ(report.status, c.status);
    EXPECT_EQ(report.page, "");
    EXPECT_EQ(TemplateFailureMessage(c.status), c.message);
  }
  EXPECT_EQ(TemplateFailureMessage(TemplateStatus::Loaded), "");
}

}  // namespace
}  // namespace wendrup
