// The settle tool's input: one Name=Value line per input slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Slots.h"

namespace wendrup {

struct SettleInputError {
  int line = 0;         // 1-based line number
  std::string text;     // the offending text: the line, the name or the value
  std::string message;  // what is wrong, in Korean
};

struct SettleInput {
  // The value given for each input slot; a slot not named stays empty (0).
  std::array<std::optional<int32_t>, kInputSlotCount> values{};
  std::optional<SettleInputError> error;
};

// Parses UTF-8 text. Blank lines and lines starting with "#" are ignored; a
// value is an optional sign and digits with optional "," between them, blanks
// around it allowed. Stops at the first error.
SettleInput ParseSettleInput(std::string_view text);

}  // namespace wendrup
