// The scroll rule the two panels and the main window's wheel share: a line
// step of a twentieth and a page step of a tenth of the scroll range, at
// least 5 pixels each, and moves that never pass either end.
#pragma once

#include <algorithm>

namespace wendrup::scroll {

inline constexpr int kMinimumStep = 5;

constexpr int LineStep(int maximum) { return std::max(maximum / 20, kMinimumStep); }
constexpr int PageStep(int maximum) { return std::max(maximum / 10, kMinimumStep); }

// The move of a step up from `offset`: 0 at the top.
constexpr int UpMove(int offset, int step) { return offset <= 0 ? 0 : -std::min(step, offset); }
// The move of a step down from `offset`: 0 at `maximum`.
constexpr int DownMove(int offset, int maximum, int step) {
  return offset >= maximum ? 0 : std::min(step, maximum - offset);
}

}  // namespace wendrup::scroll
