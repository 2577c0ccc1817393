// CWendrupApp: start-up - the command line (`wendrup [--no-notices] [FILE]`), the network
// library, then the main window, run modally until it closes.
#pragma once

#include "platform/CWinApp.h"

namespace wendrup {

inline constexpr char kUsage[] =
    "사용법: wendrup [--no-notices] [입력 파일]\n"
    "       wendrup --help | --version\n"
    "  --no-notices  이번 실행에는 공지사항을 받지 않습니다 (인터넷에 연결하지 않음)\n";

class CWendrupApp : public CWinApp {
 protected:
  int InitInstance() override;
};

}  // namespace wendrup
