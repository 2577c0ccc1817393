// How an address is split into scheme, host, port and path.
#include <gtest/gtest.h>

#include "net/UrlParts.h"

namespace wendrup {
namespace {

TEST(SplitUrl, TableOfAddresses) {
  struct Case {
    const char* url;
    UrlParts expected;
  };
  const Case cases[] = {
      {"http://H/calc/notice.php?v=1.1.9.7", {"http", "H", 80, "/calc/notice.php?v=1.1.9.7"}},
      {"http://H:81/a.gif", {"http", "H", 81, "/a.gif"}},
      {"H/x", {"http", "H", 80, "/x"}},
      // A ":" not followed by "/" is no scheme: here it starts the port.
      {"H:81/x", {"http", "H", 81, "/x"}},
      {"https://H/x", {"https", "H", 443, "/x"}},
      {"https://H:8443", {"https", "H", 8443, ""}},
      // The scheme is compared with case for the port.
      {"HTTPS://H/x", {"HTTPS", "H", 80, "/x"}},
      {"ftp://H/x", {"ftp", "H", 80, "/x"}},
      // Letters after the ":" give port 0, the default HTTP port.
      {"http://H:abc/x", {"http", "H", 0, "/x"}},
      {"http://H:81x/y", {"http", "H", 81, "/y"}},
      {"http://H", {"http", "H", 80, ""}},
      // Only the first "/" after the host ends it; later ":" belong to the path.
      {"http://H/a:b/c", {"http", "H", 80, "/a:b/c"}},
      {"http://H:99999999999/x", {"http", "H", 65536, "/x"}},
      {"http://", {"http", "", 80, ""}},
      {"", {"http", "", 80, ""}},
  };
  for (const Case& c : cases) {
    const UrlParts parts = SplitUrl(QString::fromUtf8(c.url));
    EXPECT_EQ(parts.scheme, c.expected.scheme) << c.url;
    EXPECT_EQ(parts.host, c.expected.host) << c.url;
    EXPECT_EQ(parts.port, c.expected.port) << c.url;
    EXPECT_EQ(parts.path, c.expected.path) << c.url;
  }
}

}  // namespace
}  // namespace wendrup
