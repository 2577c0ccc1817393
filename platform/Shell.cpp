// Default applications through the desktop's URL handling.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace wendrup {

QUrl UrlOfTarget(const QString& target) {
  if (target.isEmpty()) return {};
  // No guessing from the text: whoever hands over a file makes its path
  // absolute, as "a:b/c" could be either.
  if (target.startsWith(u'/')) return QUrl::fromLocalFile(target);
  return QUrl(target);
}

bool OpenWithDefaultApplication(const QString& target) {
  const QUrl url = UrlOfTarget(target);
  if (!url.isValid() || url.isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

bool OpenFileWatched(const QString& path, QObject* context, std::function<void()> failed) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return OpenWithDefaultApplication(path);
  auto* process = new QProcess(context);
  // xdg-open hands the file on and ends; its status says whether anything took it.
  QObject::connect(process, &QProcess::finished, context,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) failed();
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, context,
                   [process, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     process->deleteLater();
                   });
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(opener, {path});
  return true;
}

bool StartCalculator() {
  for (const char* name :
       {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return QProcess::startDetached(path, {});
  }
  return false;
}

}  // namespace wendrup
