/*
 * Judges an address by its QUrl parse, which lowercases the scheme, and wraps an opener so that
 * this check runs before each call.
 */
#include "net/WebAddress.h"

#include <utility>

#include <QUrl>

namespace wendrup {

bool IsWebAddress(const QString& address) {
  const QUrl url(address);  // parsed as the opener parses it
  return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
         !url.host().isEmpty();
}

Opener WebAddressesOnly(Opener opener) {
  // An empty opener gives false instead of a throwing call.
  return [opener = std::move(opener)](const QString& address) {
    return IsWebAddress(address) && opener && opener(address);
  };
}

}  // namespace wendrup
