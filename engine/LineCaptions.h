// The captions of the computed lines, looked up in the table of result
// lines. Captions may hold a line break, as the panel shows them; OneLine
// gives the text for one line.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ResultLines.h"

namespace wendrup {

// The caption of the line that computed slot `slot` shows: head counts and
// the three columns of 64, 65 and 67 share their line's caption; `refund`
// picks line 67's. Empty for input slots.
std::string_view LineCaption(Slot slot, bool refund = true);

// A one-line caption's words without the line's number ("근로소득공제"), as
// an explanation names the line.
std::string_view LineName(Slot slot);

// A caption on one line: each run of line breaks and blanks becomes one
// blank, none at either end ("67.환급받을 예상금액").
std::string OneLine(std::string_view caption);

}  // namespace wendrup
