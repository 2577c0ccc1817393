// The report's captions are the table of result lines': each line's caption
// cell in the template is its CAPTION(key), filled from the table, and each
// group's caption, which the template spells itself, says the table's group.
// The report spaces its captions for the page ("39. 혼인/ 이사/ 장례비"), so
// blanks, tags and &nbsp; do not count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LineCaptions.h"
#include "engine/ResultLines.h"
#include "engine/TaxYear.h"
#include "results/ReportBuilder.h"

namespace wendrup {
namespace {

// The letters of a caption: no blanks, line breaks, tags or &nbsp;.
std::string Letters(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      i = text.find('>', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (text.substr(i, 6) == "&nbsp;") {
      i += 5;
      continue;
    }
    if (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t') continue;
    out += text[i];
  }
  return out;
}

// The cells of the template's table row that holds "DATA(key)", each as its
// letters, or none when no row holds it.
std::vector<std::string> RowCells(std::string_view page, std::string_view key) {
  const size_t at = page.find("DATA(" + std::string(key) + ")");
  if (at == std::string_view::npos) return {};
  const size_t row = page.rfind("<tr", at);
  const size_t end = page.find("</tr>", at);
  std::vector<std::string> cells;
  for (size_t cell = page.find("<td", row); cell < end; cell = page.find("<td", cell + 1)) {
    const size_t open = page.find('>', cell) + 1;
    cells.push_back(Letters(page.substr(open, page.find("</td>", open) - open)));
  }
  return cells;
}

// Where the template's caption cells differ from the table: one message a
// line or group, none when they agree.
std::vector<std::string> CaptionMismatches(std::string_view page) {
  std::vector<std::string> found;
  const auto expect = [&](const std::vector<std::string>& cells, size_t index,
                          const std::string& caption, std::string_view key) {
    const std::string wanted = Letters(caption);
    if (index >= cells.size() || cells[index] != wanted)
      found.push_back("DATA(" + std::string(key) + "): the template lacks " + wanted);
  };
  std::string_view group;
  for (const ResultLine& line : kResultLines) {
    const std::vector<std::string> cells = RowCells(page, line.amount.placeholder);
    // The caption is the row's last cell of text; a group's caption stands
    // before the caption of its first line.
    size_t at = cells.size();
    for (size_t i = 0; i < cells.size(); ++i)
      if (!cells[i].empty() && cells[i].rfind("DATA(", 0) != 0) at = i;
    expect(cells, at, "CAPTION(" + std::string(line.amount.placeholder) + ")",
           line.amount.placeholder);
    if (!line.group.empty() && line.group != group)
      expect(cells, at == 0 ? cells.size() : at - 1, std::string(line.group),
             line.amount.placeholder);
    group = line.group;
  }
  for (const TaxLine& line : kTaxLines) {
    const std::vector<std::string> cells = RowCells(page, line.columns[0].placeholder);
    if (line.caption != kLine67RefundCaption)
      expect(cells, 0, "CAPTION(" + std::string(line.columns[2].placeholder) + ")",
             line.columns[0].placeholder);
  }
  return found;
}

TEST(ReportTemplate, CaptionsAreTheTableOfResultLines) {
  const ReportTemplate source = BuiltInReportTemplate();
  ASSERT_EQ(source.status, TemplateStatus::Loaded);
  EXPECT_EQ(CaptionMismatches(source.text), std::vector<std::string>{});
}

// Line 67's caption is filled in by the report, in the same words.
TEST(ReportTemplate, LineSixtySevenSaysThePanelsWords) {
  EXPECT_EQ(Letters(kReportRefundCaption), Letters(kLine67RefundCaption));
  EXPECT_EQ(Letters(kReportPaymentCaption), Letters(kLine67PaymentCaption));
}

// Each line's caption as the page shows it: the table's caption, spaced for
// the page.
TEST(ReportTemplate, EachLineShowsTheTablesCaption) {
  std::string probe;
  for (const ResultLine& line : kResultLines)
    probe += "CAPTION(" + std::string(line.amount.placeholder) + ")\n";
  for (const TaxLine& line : kTaxLines)
    if (line.caption != kLine67RefundCaption)
      probe += "CAPTION(" + std::string(line.columns[2].placeholder) + ")\n";
  const std::string page =
      BuildReport(SettlementSheet(kTaxYear2008), {TemplateStatus::Loaded, probe}).page;

  std::vector<std::string> shown;
  for (size_t at = 0, end; (end = page.find('\n', at)) != std::string::npos; at = end + 1)
    shown.push_back(page.substr(at, end - at));
  std::vector<std::string> wanted;
  for (const ResultLine& line : kResultLines) wanted.push_back(Letters(line.caption));
  for (const TaxLine& line : kTaxLines)
    if (line.caption != kLine67RefundCaption) wanted.push_back(Letters(line.caption));
  ASSERT_EQ(shown.size(), wanted.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Letters(shown[i]), wanted[i]) << shown[i];

  // The page's own spacing, as the template spelled it.
  for (const char* caption :
       {"21. 총급여", "30-1. 출산·입양자", "39. 혼인/ 이사/ 장례비", "40. 계 (또는 표준공제)",
        "45. 투자조합출자등 소득공제", "46. 신용카드 등 소득공제", "49. 그 밖의 소득공제 계",
        "64. 결정세액"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), caption), shown.end()) << caption;
}

// A caption written into the template instead of its placeholder, or a
// group's caption edited there, is caught.
TEST(ReportTemplate, AnEditedCaptionIsCaught) {
  const std::string page(BuiltInReportTemplate().text);
  const struct {
    std::string_view from, to, key;
  } kEdits[] = {
      {"CAPTION(22)", "22. 근로소득공제", "DATA(22)"},
      {"CAPTION(30_1)", "30-1. 출산·입양자", "DATA(30_1)"},
      {"<b>특별공제</b>", "<b>특별 공제들</b>", "DATA(34)"},
      {"<b>CAPTION(64)</b>", "<b>64. 결정세액</b>", "DATA(70)"},
  };
  for (const auto& edit : kEdits) {
    std::string edited = page;
    const size_t at = edited.find(edit.from);
    ASSERT_NE(at, std::string::npos) << edit.from;
    edited.replace(at, edit.from.size(), edit.to);
    const std::vector<std::string> found = CaptionMismatches(edited);
    ASSERT_EQ(found.size(), 1u) << edit.from;
    EXPECT_EQ(found[0].rfind(edit.key, 0), 0u) << found[0];
  }
}

}  // namespace
}  // namespace wendrup
