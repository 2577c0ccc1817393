// Saving and opening the result report.
#include "results/ReportSaver.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <string>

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

constexpr int kUniqueSuffixLength = 5;  // ".html" after the "XXXXXX"

// True when `path` is a regular file of ours: no link, no other user's file.
bool IsOurOwnFile(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

// True unless something other than our own earlier report sits at `path`.
// Replacing never follows a link, but a link or file someone else put in a
// shared directory is theirs to keep: the page goes to a fresh name instead.
bool MayReplace(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) != 0 || IsOurOwnFile(path);  // nothing there yet, or ours
}

// The directory part of `path`, with its final '/'.
std::string DirectoryOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The fresh-name template beside the report file `path`.
std::string UniqueTemplate(const std::string& path) {
  return DirectoryOf(path) + kUniqueReportFileName;
}

// The fresh-named page of an earlier save, if it can take this one: still
// beside the report file `path`, and still our own regular file.
bool MayReuse(const std::string& earlier, const std::string& path) {
  return !earlier.empty() && DirectoryOf(earlier) == DirectoryOf(path) && IsOurOwnFile(earlier);
}

// The failure to write `file`, with the system's reason for `error`.
QString SaveFailureMessage(const std::string& file, int error) {
  return QStringLiteral("결과 파일을 저장할 수 없습니다.\n\n파일: %1\n이유: %2")
      .arg(QFile::decodeName(QByteArray::fromStdString(file)),
           QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString ReportNotOpenedMessage(const QString& file) {
  return QStringLiteral(
             "결과 파일을 저장했지만 열 수 있는 웹 브라우저를 찾지 못했습니다.\n\n"
             "파일: %1\n\n이 파일을 웹 브라우저에서 직접 열어 인쇄하십시오.")
      .arg(file);
}

QString ReportFilePath(const QString& temp_dir) {
  // Not QDir::tempPath: it gives an empty path, the current directory, for
  // a TMPDIR that does not exist. Such a TMPDIR makes saving fail instead.
  QString dir = temp_dir.isEmpty() ? qEnvironmentVariable("TMPDIR") : temp_dir;
  if (dir.isEmpty()) dir = QStringLiteral("/tmp");
  // Absolute, from the current directory for a relative TMPDIR: the opener
  // takes only an absolute path for a file.
  return QDir::cleanPath(QDir(dir).absoluteFilePath(QString::fromLatin1(kReportFileName)));
}

QString SaveReport(const SettlementSheet& sheet, QWidget* parent, const ReportSaveOptions& options,
                   ReportSaveMemory* memory) {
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
  const auto tell = [&](const QString& text) {
    if (options.show_message)
      options.show_message(text);
    else
      ShowMessage(parent, text);
  };
  const Report report = BuildReport(sheet, source);
  if (report.status != TemplateStatus::Loaded) {
    tell(QString::fromUtf8(TemplateFailureMessage(report.status)));
    // The empty page is still written and opened.
  }

  const std::string path = QFile::encodeName(ReportFilePath(options.temp_dir)).toStdString();
  // The page is UTF-8 already; it is written without a byte-order mark.
  std::string file = path;  // the file written, or the template of a fresh name
  bool fresh = false;
  if (!MayReplace(path)) {
    // One fresh page for all the saves while the name stays held.
    fresh = !(memory && MayReuse(memory->unique_file, path));
    file = fresh ? UniqueTemplate(path) : memory->unique_file;
  }
  const Result<std::string> written =
      fresh ? WriteUnique(file, kUniqueSuffixLength, report.page, kUserOnly)
            : WriteReplacing(file, report.page, kUserOnly);
  if (!written.Ok()) {
    tell(SaveFailureMessage(file, written.Error()));
    return {};
  }
  if (fresh && memory) memory->unique_file = written.Value();
  const QString saved = QFile::decodeName(QByteArray::fromStdString(written.Value()));
  if (options.opener && !options.opener(saved)) tell(ReportNotOpenedMessage(saved));
  return saved;
}

}  // namespace wendrup
