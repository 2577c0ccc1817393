// Saving the result report: the page filled from the report template
// resource, written to the user's temporary directory and opened in the
// user's default browser.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "engine/SettlementSheet.h"
#include "platform/ResourceIds.h"
#include "platform/Shell.h"

class QWidget;

namespace wendrup {

inline constexpr char kReportFileName[] = "result_back_tax.html";
// The name used instead when something else holds the fixed one.
inline constexpr char kUniqueReportFileName[] = "result_back_tax-XXXXXX.html";
inline constexpr int kReportTemplateId = res::kReportTemplate;

// What saving depends on outside the program; tests replace these.
struct ReportSaveOptions {
  // Directory of the report file; empty: $TMPDIR, else /tmp.
  QString temp_dir;
  // Opens the saved file.
  Opener opener = OpenWithDefaultApplication;
  // Shows a failure; empty: a message box over the parent.
  std::function<void(const QString& text)> show_message;
  // The "TXT" resource holding the template.
  int template_id = kReportTemplateId;
};

// What saving keeps from one save to the next, for as long as the program
// runs.
struct ReportSaveMemory {
  // The fresh-named page written last, while the fixed name was held.
  std::string unique_file;
};

// What the person is told when the saved report could not be opened: where
// the file is.
QString ReportNotOpenedMessage(const QString& file);

// The report file's absolute path in `temp_dir` (empty: the user's
// temporary directory).
QString ReportFilePath(const QString& temp_dir = {});

// Builds the page for the already computed `sheet` and replaces the report
// file with it (UTF-8 without byte-order mark, readable by the user alone),
// then opens it. A template that cannot be loaded is reported in a message
// and gives an empty page. When the fixed name is held by something that is
// not our own earlier report (a link, another user's file, no regular file),
// that stays as it is and the page goes to a fresh name beside it
// (kUniqueReportFileName); with `memory`, the next save while the name is
// still held replaces that page, as long as it is still our own regular
// file beside the fixed name. A failed write is reported in a message naming
// the file and the reason, and nothing is opened; so is a page that nothing
// could open. Returns the path written, or empty.
QString SaveReport(const SettlementSheet& sheet, QWidget* parent,
                   const ReportSaveOptions& options = {}, ReportSaveMemory* memory = nullptr);

}  // namespace wendrup
