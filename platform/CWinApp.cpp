// The application object.
#include "platform/CWinApp.h"

#include <QApplication>

namespace wendrup {

int CWinApp::Run(int& argc, char** argv) {
  QApplication app(argc, argv);
  return InitInstance();
}

}  // namespace wendrup
