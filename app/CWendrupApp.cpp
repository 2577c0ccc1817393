// Start-up of the program.
#include "app/CWendrupApp.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QStringList>

#include "app/CDlgMain.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

namespace wendrup {
namespace {

// The HTTP library's global state, for as long as the main window runs.
struct NetworkLibrary {
  const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  ~NetworkLibrary() {
    if (ok) curl_global_cleanup();
  }
};

}  // namespace

void CWendrupApp::InitInstance() {
  const NetworkLibrary network;
  if (!network.ok) {
    ShowMessage(nullptr, LoadStringResource(103));
    return;
  }
  CDlgMain dialog;
  // wendrup FILE: starts with the inputs of FILE.
  if (const QStringList args = QCoreApplication::arguments(); args.size() > 1)
    dialog.SetStartupInputs(args.at(1));
  dialog.DoModal();
}

}  // namespace wendrup
