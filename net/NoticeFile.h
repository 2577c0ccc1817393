// The notice file the notice server sends: notice lines "N|text|link",
// banner lines "A|picture address|link|seconds" and version lines
// "V|versions|download address", one a line, in CP949.
#pragma once

#include <optional>
#include <vector>

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wendrup {

// The notice and banner tables hold this many entries; later lines are ignored.
inline constexpr std::size_t kNoticeTableSize = 10;

struct NoticeEntry {
  QString text;
  QString link;
  bool operator==(const NoticeEntry&) const = default;
};

struct BannerEntry {
  QString picture_url;
  QString link;
  int seconds = 0;  // how long the banner stays
  bool operator==(const BannerEntry&) const = default;
};

struct NoticeFile {
  std::vector<NoticeEntry> notices;
  std::vector<BannerEntry> banners;
  // Some version line did not list the running version.
  bool update_available = false;
  // The download address of the last version line, if there was one.
  std::optional<QString> download_url;
};

// Reads the body of the notice response. Texts and versions are kept as
// they are (a CR before the LF stays part of a line's last field), but the
// addresses (links, picture and download addresses) lose trailing CR, LF
// and blanks. `version` is the running version text; `home_url` the
// download address of a version line that names none.
NoticeFile ReadNoticeFile(QByteArrayView body, QStringView version, const QString& home_url);

// The fields of a line split at `separator`: two in a row give an empty
// field, one at the very end gives none.
QStringList SplitFields(QStringView line, QChar separator);

// A decimal integer the C way: leading blanks and one sign, reading stops at
// the first other character, no digits give 0; out of range saturates.
int ReadInteger(QStringView text);

}  // namespace wendrup
