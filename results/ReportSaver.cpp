// Saving and opening the result report.
#include "results/ReportSaver.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "results/ReportBuilder.h"
#include "results/ReportFile.h"

namespace wendrup {
namespace {

constexpr mode_t kUserOnly = 0600;

// True unless something other than our own earlier report sits at `path`.
// Replacing never follows a link, but a link or file someone else put in a
// shared directory is theirs to keep: we leave it and save nothing.
bool MayReplace(const QByteArray& path) {
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return true;  // nothing there yet
  return S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

}  // namespace

QString ReportFilePath(const QString& temp_dir) {
  // Not QDir::tempPath: it gives an empty path, the current directory, for
  // a TMPDIR that does not exist. Such a TMPDIR makes saving fail instead.
  QString dir = temp_dir.isEmpty() ? qEnvironmentVariable("TMPDIR") : temp_dir;
  if (dir.isEmpty()) dir = QStringLiteral("/tmp");
  return QDir::cleanPath(dir + QLatin1Char('/') + QString::fromLatin1(kReportFileName));
}

QString SaveReport(const SettlementSheet& sheet, QWidget* parent,
                   const ReportSaveOptions& options) {
  // The template's bytes must outlive the page built over them.
  const std::optional<QByteArray> bytes =
      LoadResourceBytes(QStringLiteral("TXT"), options.template_id);
  ReportTemplate source{TemplateStatus::NotFound, {}};
  if (bytes) {
    // A stored template may end with a zero byte: the text stops there.
    const qsizetype end = bytes->indexOf('\0');
    source = {TemplateStatus::Loaded,
              std::string_view(bytes->constData(), end < 0 ? bytes->size() : end)};
  }
  const Report report = BuildReport(sheet, source);
  if (report.status != TemplateStatus::Loaded) {
    const std::string_view message = TemplateFailureMessage(report.status);
    const QString text = QString::fromUtf8(message);
    if (options.show_message)
      options.show_message(text);
    else
      ShowMessage(parent, text);
    // The empty page is still written and opened.
  }

  const QString path = ReportFilePath(options.temp_dir);
  const QByteArray native = QFile::encodeName(path);
  if (!MayReplace(native)) return {};
  // The page is UTF-8 already; it is written without a byte-order mark.
  if (!ReplaceFile(native.toStdString(), report.page, kUserOnly).empty()) return {};
  if (options.opener) options.opener(path);  // a failure to open is ignored
  return path;
}

}  // namespace wendrup
