// The application object.
#include "platform/CWinApp.h"

#include <QApplication>

#include "platform/FocusFrameStyle.h"
#include "platform/QtTexts.h"

namespace wendrup {

int CWinApp::Run(int& argc, char** argv) {
  QApplication app(argc, argv);
  // The translator becomes a child of `app`, so `app` must exist first; missing translations do
  // not stop start-up.
  InstallKoreanQtTexts();
  InstallWindowStyle();
  return InitInstance();
}

}  // namespace wendrup
