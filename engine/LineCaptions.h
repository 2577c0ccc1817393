// The captions of the computed lines 21 to 67, one table for the result
// panel, the settle tool's table and the explanations. Captions may hold a
// line break, as the panel shows them; OneLine gives the text for one line.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Slots.h"

namespace wendrup {

// Line 67 is an amount still to pay or a refund, by the sign of Line67Total.
inline constexpr std::string_view kLine67PaymentCaption = "67.납부해야할\n   예상금액";
inline constexpr std::string_view kLine67RefundCaption = "67.환급받을\n   예상금액";
// The columns of lines 64, 65 and 67.
inline constexpr std::array<std::string_view, 3> kTaxColumnCaptions = {"소득세", "주민세", "계"};

// The caption of the line that computed slot `slot` shows: head counts and
// the three columns of 64, 65 and 67 share their line's caption; `refund`
// picks line 67's. Empty for input slots.
std::string_view LineCaption(Slot slot, bool refund = true);

// A caption on one line: each run of line breaks and blanks becomes one
// blank, none at either end ("67.환급받을 예상금액").
std::string OneLine(std::string_view caption);

}  // namespace wendrup
