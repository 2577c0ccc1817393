// wendrup-window-with-picture FILE: the main window, offscreen, with FILE
// loaded into its banner and shown (an animation plays for two seconds).
// The picture benchmark runs it for the peak resident set of a whole window
// process. Exit status 0 when the picture loaded, 3 when it was refused.
#include <fstream>
#include <iterator>
#include <string>

#include <QApplication>
#include <QByteArray>
#include <QTimer>

#include "app/CDlgMain.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  wendrup::NoticeSettings offline;
  offline.notice_host = QStringLiteral("127.0.0.1:9");  // refused at once: no network
  offline.ask_update = [] { return false; };
  wendrup::CDlgMain window(nullptr, offline);
  window.Create(nullptr);
  window.show();
  const bool loaded =
      window.Banner().Load(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  window.Banner().Draw();
  QTimer::singleShot(2000, &app, &QApplication::quit);
  app.exec();
  return loaded ? 0 : 3;
}
