// Reading typed amounts back into numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace wendrup {

// Reads a decimal integer from the start of `text`: leading white space, one
// optional sign, then digits up to the first other character; no digit gives 0
// and values past 32 bits give the nearest 32-bit limit.
int32_t ParseLeadingInteger(std::string_view text);

// The sheet's read rule for a control's text (UTF-8): every "," removed,
// then ParseLeadingInteger. The form's payment edits take their grey
// prompts out before the sheet reads them (inputs/PaymentPrompts.h).
int32_t ReadAmountText(std::string_view text);

// True when the number ReadAmountText reads from `text` lies beyond the
// 32-bit range, so that reading it gives a limit rather than the number.
bool AmountTextOverflows(std::string_view text);

}  // namespace wendrup
