// Saving the result report: the page filled from the report template
// resource, written to the user's temporary directory and opened in the
// user's default browser.
#pragma once

#include <functional>

#include <QString>

#include "engine/SettlementSheet.h"
#include "platform/Shell.h"

class QWidget;

namespace wendrup {

inline constexpr char kReportFileName[] = "result_back_tax.html";
inline constexpr int kReportTemplateId = 188;  // resource ":/TXT/188"

// What saving depends on outside the program; tests replace these.
struct ReportSaveOptions {
  // Directory of the report file; empty: $TMPDIR, else /tmp.
  QString temp_dir;
  // Opens the saved file.
  Opener opener = OpenWithDefaultApplication;
  // Shows a template failure; empty: a message box over the parent.
  std::function<void(const QString& text)> show_message;
  // The "TXT" resource holding the template.
  int template_id = kReportTemplateId;
};

// The report file's path in `temp_dir` (empty: the user's temporary directory).
QString ReportFilePath(const QString& temp_dir = {});

// Builds the page for the already computed `sheet` and replaces the report
// file with it (UTF-8 without byte-order mark, readable by the user alone),
// then opens it. A template that cannot be loaded is reported in a message
// and gives an empty page. Writing fails silently, and the file is then not
// opened; so does a link or a file of someone else planted at its path,
// which stays as it is. Returns the path written, or empty.
QString SaveReport(const SettlementSheet& sheet, QWidget* parent,
                   const ReportSaveOptions& options = {});

}  // namespace wendrup
