// Notice settings for tests of the main window: a notice host that refuses
// at once, and no question asked.
#pragma once

#include "net/NoticeService.h"

namespace wendrup {

inline NoticeSettings OfflineNotices() {
  NoticeSettings settings;
  settings.notice_host = QStringLiteral("127.0.0.1:9");  // the discard port: refused
  settings.ask_update = [] { return false; };
  settings.opener = [](const QString&) { return false; };
  return settings;
}

}  // namespace wendrup
