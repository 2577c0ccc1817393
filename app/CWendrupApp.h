// CWendrupApp: start-up - the network library, then the main window, run
// modally until it closes.
#pragma once

#include "platform/CWinApp.h"

namespace wendrup {

class CWendrupApp : public CWinApp {
 protected:
  void InitInstance() override;
};

}  // namespace wendrup
