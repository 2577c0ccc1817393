// wendrup-bare-dialog: a plain Qt dialog with one label, the size of the
// main window, shown until it is closed. The process start-up benchmark
// starts it beside the program for the figures of a bare Qt window.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.resize(402, 592);
  QLabel label(QStringLiteral("공지사항"), &dialog);
  dialog.show();
  return app.exec();
}
