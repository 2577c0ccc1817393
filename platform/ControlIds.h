// Identifiers of controls made at run time.
#pragma once

namespace wendrup {

// The next identifier of the one program-wide counter (3001, 3002, ...).
// Nothing looks a control up by it; it only keeps identifiers distinct.
int NextControlId();

}  // namespace wendrup
