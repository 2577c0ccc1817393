// The settle tool's --explain output: every computed line with its working.
#pragma once

#include <string>

#include "engine/Explanations.h"
#include "engine/SettlementSheet.h"

namespace wendrup {

// In slot order, each computed line as "caption: value" and below it, indented,
// why it holds that value. Line 67 is shown as the table shows it: a refund
// with its sign turned, under the refund caption.
std::string ExplainedLines(const SettlementSheet& sheet, const Explanations& why);

}  // namespace wendrup
