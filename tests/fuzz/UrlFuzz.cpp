// Fuzz target: splitting any address a notice file could name.
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "net/UrlParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString url =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const wendrup::UrlParts parts = wendrup::SplitUrl(url);
  // The parts are pieces of the address, never more than it holds.
  if (parts.host.size() > url.size() || parts.path.size() > url.size()) std::abort();
  return 0;
}
