// Default applications through the desktop's URL handling.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace wendrup {

bool OpenWithDefaultApplication(const QString& target) {
  if (target.isEmpty()) return false;
  const QUrl url = target.startsWith('/') ? QUrl::fromLocalFile(target) : QUrl(target);
  if (!url.isValid()) return false;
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
