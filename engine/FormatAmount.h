// The text of amounts and head counts: digits in groups of three with ",".
#pragma once

#include <cstdint>
#include <string>

namespace wendrup {

// Number mode (value != 0): replaces `target` with the grouped text of value.
// Regroup mode (value == 0): regroups the text already in `target` (UTF-8),
// counting characters, not bytes; an empty target becomes "0".
void FormatAmount(int32_t value, std::string& target);

// Appends the grouped text of any value, 0 included ("0"): what number mode
// writes, without touching what `out` already holds. Intermediate figures of
// the explanations may pass 32 bits.
void AppendAmountText(int64_t value, std::string& out);

// The grouped text of any value, 0 included ("0").
std::string AmountText(int32_t value);

}  // namespace wendrup
