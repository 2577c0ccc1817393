// Splitting an address into the scheme, host, port and path the HTTP client
// connects with, by the program's own simple rules (not RFC 3986).
#pragma once

#include <QString>

namespace wendrup {

struct UrlParts {
  QString scheme;
  QString host;
  // 0 when the host part has a ":" without digits after it: the default
  // HTTP port. Saturates above 65535 instead of overflowing.
  int port = 80;
  QString path;  // from the "/" that ends the host, query included; "" without one

  bool operator==(const UrlParts&) const = default;
};

// "http://H/p" and "H/p" give http, H, 80, "/p"; "H:81/p" port 81; a plain
// "https://" address port 443.
UrlParts SplitUrl(const QString& url);

}  // namespace wendrup
