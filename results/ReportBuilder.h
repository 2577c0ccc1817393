// The HTML result report: the built-in template with every placeholder
// replaced by a line of the computed settlement sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/SettlementSheet.h"

namespace wendrup {

enum class TemplateStatus {
  Loaded,
  NotFound,    // the template could not be found or loaded
  Unreadable,  // found, but its bytes could not be obtained
};

struct ReportTemplate {
  TemplateStatus status = TemplateStatus::Loaded;
  std::string_view text;  // UTF-8, without the zero byte that ends a stored template
};

// The template built into the program.
ReportTemplate BuiltInReportTemplate();

// The message a user is shown for a template that failed to load.
std::string_view TemplateFailureMessage(TemplateStatus status);

// Line 67's caption in the report, by the sign of Line67Total (HTML as it stands).
inline constexpr std::string_view kReportPaymentCaption =
    "67.&nbsp;납부해야할<BR>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;예상금액";
inline constexpr std::string_view kReportRefundCaption =
    "67.&nbsp;환급받을<BR>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;예상금액";

struct Report {
  TemplateStatus status = TemplateStatus::Loaded;
  std::string page;  // UTF-8; empty when the template failed to load
};

// A template split once into its runs of text and its placeholders, so that
// each page is one copy of every run and one value per placeholder; the line
// captions are filled in then, as they never change. Keeps a view of the
// template text, which must outlive it.
class ReportBuilder {
 public:
  explicit ReportBuilder(const ReportTemplate& source = BuiltInReportTemplate());
  // Its runs point into itself.
  ReportBuilder(const ReportBuilder&) = delete;
  ReportBuilder& operator=(const ReportBuilder&) = delete;

  // The page for an already computed sheet. A refund (Line67Total of 0 or
  // less) shows the refund caption and the three line-67 amounts negated.
  Report Build(const SettlementSheet& sheet) const;

 private:
  struct Piece {
    std::string_view text;  // copied as it is
    int placeholder;        // then this value, or -1 for none
  };
  TemplateStatus status_;
  size_t size_ = 0;
  std::string runs_;  // the runs of text that hold a caption, captions filled in
  std::vector<Piece> pieces_;
};

// ReportBuilder(source).Build(sheet), for a single page.
Report BuildReport(const SettlementSheet& sheet,
                   const ReportTemplate& source = BuiltInReportTemplate());

}  // namespace wendrup
