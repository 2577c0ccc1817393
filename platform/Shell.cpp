// Default applications through the desktop's URL handling.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace wendrup {

QUrl UrlOfTarget(const QString& target) {
  if (target.isEmpty()) return {};
  const QUrl given(target);
  // An address has a scheme; anything else is a path, made absolute from
  // the current directory (a relative TMPDIR gives a relative one).
  if (!given.scheme().isEmpty() && !target.startsWith('/') && !target.startsWith('.')) return given;
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

bool OpenWithDefaultApplication(const QString& target) {
  const QUrl url = UrlOfTarget(target);
  if (!url.isValid() || url.isEmpty()) return false;
  return QDesktopServices::openUrl(url);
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
