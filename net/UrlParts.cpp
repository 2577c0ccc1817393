/*
 * Cuts an address from left to right: the scheme ends at a colon followed by a slash, the host
 * part at the next slash, and the rest is the path; a port in the host part replaces the scheme's
 * default.
 */
#include "net/UrlParts.h"

#include <algorithm>

namespace wendrup {
namespace {

// Above any real port; stops the accumulation from overflowing.
constexpr int kPortCeiling = 65536;

int ReadPort(QStringView digits) {
  int port = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') break;
    // Clamping at each step keeps the next one within int: at most 65536 * 10 + 9.
    port = std::min(port * 10 + (c.unicode() - u'0'), kPortCeiling);
  }
  return port;
}

}  // namespace

UrlParts SplitUrl(const QString& url) {
  UrlParts parts;
  qsizetype host_begin = 0;
  const qsizetype colon = url.indexOf(u':');
  // The slash tells a scheme's colon from a port's: in "H:81/p" an 8 follows, so the scheme is
  // http.
  if (colon >= 0 && colon + 1 < url.size() && url[colon + 1] == u'/') {
    parts.scheme = url.left(colon);
    // The bound keeps the slicing in range when the address ends at "http:/".
    host_begin = std::min(colon + 3, url.size());
  } else {
    parts.scheme = QStringLiteral("http");
  }

  qsizetype host_end = url.indexOf(u'/', host_begin);
  if (host_end < 0) host_end = url.size();
  const QStringView host_part = QStringView(url).sliced(host_begin, host_end - host_begin);

  if (const qsizetype port_colon = host_part.indexOf(u':'); port_colon >= 0) {
    parts.host = host_part.left(port_colon).toString();
    parts.port = ReadPort(host_part.sliced(port_colon + 1));
  } else {
    parts.host = host_part.toString();
    // Compared with case, as the program always did: "HTTPS://" gets port 80.
    parts.port = parts.scheme == u"https" ? 443 : 80;
  }
  parts.path = url.sliced(host_end);
  return parts;
}

}  // namespace wendrup
