// What the notice service shares between the user-interface thread and its
// workers, all of it under the notice lock.
#pragma once

#include <vector>

#include <QString>

#include "net/NoticeFile.h"

namespace wendrup {

struct NoticeState {
  std::vector<NoticeEntry> notices;  // at most kNoticeTableSize
  unsigned next_notice = 0;          // modulo the notice count: the one shown next
  std::vector<BannerEntry> banners;  // at most kNoticeTableSize
  unsigned next_banner = 0;          // modulo the banner count: the one fetched next; never reset
  QString banner_link;               // what a click on the banner area opens
  int banner_countdown = 10;         // seconds before the next banner, counted in steps of 10
  bool banner_busy = false;          // a banner worker is at work
  bool update_available = false;
  QString download_url;
};

}  // namespace wendrup
