// The conversion of the computation's 64-bit intermediates to the 32-bit slots.
//
// Every stage forms its values in 64 bits, so inputs beyond the supported range
// (sums or products past 32 bits) still compute without undefined behaviour;
// within the range the results are exactly those of 32-bit arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wendrup {

// A 64-bit intermediate as a 32-bit slot value, saturated at the limits.
inline int32_t ToSlotValue(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace wendrup
