// The settle tool's two outputs for a computed sheet.
#pragma once

#include <string>

#include "engine/SettlementSheet.h"

namespace wendrup {

// A Korean table like the result panel: captions, head counts with "명" and
// amounts with "원", line 67 under the payment or the refund caption.
std::string ResultTable(const SettlementSheet& sheet);

// The computed slots as Name=Value lines, plain decimal. Scripts read
// this: keep it stable.
std::string ComputedLines(const SettlementSheet& sheet);

}  // namespace wendrup
