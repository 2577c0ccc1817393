// Conversions between the 64-bit intermediates of the computation, the
// double-precision products of its rates and the 32-bit slots.
//
// Every stage forms its values in 64 bits, so inputs beyond the supported range
// (sums or products past 32 bits) still compute without undefined behaviour;
// within the range the results are exactly those of 32-bit arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wendrup {

// Truncation toward zero of a double, saturated to the 64-bit range.
inline int64_t Trunc(double value) {
  constexpr double kLimit = 9.2e18;  // just inside the int64 range
  if (value >= kLimit) return static_cast<int64_t>(kLimit);
  if (value <= -kLimit) return -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(value);
}

// A 64-bit intermediate as a 32-bit slot value, saturated at the limits.
inline int32_t ToSlotValue(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace wendrup
