// Addresses from the network are opened only when they are web addresses:
// a notice file must not be able to start local files or other handlers.
#pragma once

#include <QString>

#include "platform/Shell.h"

namespace wendrup {

// True for a valid http or https address with a host.
bool IsWebAddress(const QString& address);

// An opener that passes web addresses to `opener` and refuses the rest.
Opener WebAddressesOnly(Opener opener);

}  // namespace wendrup
