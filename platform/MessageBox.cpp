// Message boxes on QMessageBox.
#include "platform/MessageBox.h"

#include <QMessageBox>

#include "platform/ResourceIds.h"
#include "platform/Resources.h"

namespace wendrup {

QString ApplicationTitle() {
  // An empty title counts as missing, so message boxes still get a caption.
  const QString title = LoadStringResource(res::strings::kApplicationTitle);
  return title.isEmpty() ? QStringLiteral("Orvanta") : title;
}

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  // Blocks in an event loop of its own until the box is closed, so the box can live on the stack.
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  // Enter answers yes by default, while Escape or closing the box counts as no.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace wendrup
