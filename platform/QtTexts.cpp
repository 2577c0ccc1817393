// Qt's Korean translations for the application.
#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace wendrup {

bool InstallKoreanQtTexts() {
  const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
  QLocale::setDefault(korean);  // dates and sizes in the file dialogs too
  // Owned by the application, so it lives as long as the texts are used.
  auto* texts = new QTranslator(QCoreApplication::instance());
  if (!texts->load(korean, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete texts;
    return false;  // the program still works, with Qt's English texts
  }
  return QCoreApplication::installTranslator(texts);
}

}  // namespace wendrup
