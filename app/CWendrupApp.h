// CWendrupApp: start-up - the command line (`wendrup [FILE]`), the network
// library, then the main window, run modally until it closes.
#pragma once

#include "platform/CWinApp.h"

namespace wendrup {

class CWendrupApp : public CWinApp {
 protected:
  int InitInstance() override;
};

}  // namespace wendrup
