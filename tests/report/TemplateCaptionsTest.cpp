// The report template's caption cells say what the table of result lines
// says: a caption changed in the table and not in the template, or the other
// way round, fails here. The template spaces its captions for the page
// ("39. 혼인/ 이사/ 장례비"), so blanks, tags and &nbsp; do not count.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/LineCaptions.h"
#include "engine/ResultLines.h"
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

// Where the template's captions differ from the table: one message a line
// or group, none when they agree.
std::vector<std::string> CaptionMismatches(std::string_view page) {
  std::vector<std::string> found;
  const auto expect = [&](const std::vector<std::string>& cells, size_t index,
                          std::string_view caption, std::string_view key) {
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
    expect(cells, at, line.caption, line.amount.placeholder);
    if (!line.group.empty() && line.group != group)
      expect(cells, at == 0 ? cells.size() : at - 1, line.group, line.amount.placeholder);
    group = line.group;
  }
  for (const TaxLine& line : kTaxLines) {
    const std::vector<std::string> cells = RowCells(page, line.columns[0].placeholder);
    if (line.caption != kLine67RefundCaption)
      expect(cells, 0, line.caption, line.columns[0].placeholder);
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

// A caption edited on one side only is caught, line or group.
TEST(ReportTemplate, AnEditedCaptionIsCaught) {
  const std::string page(BuiltInReportTemplate().text);
  const struct {
    std::string_view from, to, key;
  } kEdits[] = {
      {"22. 근로소득공제", "22. 근로소득 공제액", "DATA(22)"},
      {"30-1. 출산·입양자", "30-1. 출산입양", "DATA(30_1)"},
      {"<b>특별공제</b>", "<b>특별 공제들</b>", "DATA(34)"},
      {"<b>64. 결정세액</b>", "<b>64. 결정된 세액</b>", "DATA(70)"},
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
