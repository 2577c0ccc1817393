// Why each computed line holds its value: one short Korean text per computed
// slot, written by the same rule that forms the value, with the person's own
// figures. Filled only when Compute is given a sink, so an ordinary Compute
// pays nothing for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Fraction.h"
#include "engine/Slots.h"

namespace wendrup {

// Parts of an explanation, written as the result panel writes amounts.
struct Won {  // "1,234원"; a fraction of a won with its decimals ("0.5원")
  Fraction amount;
};
struct Persons {  // "3명"
  int64_t count;
};
struct Percent {  // "15%", "0.45%"; a rate that is no whole hundredth as "10/11"
  Rate rate;
};

class Explanations {
 public:
  // The text of computed slot `slot`; empty for other slots and before Compute.
  std::string_view operator[](Slot slot) const;

  // Replaces the text of computed slot `slot` by the parts, in order.
  template <typename... Parts>
  void Say(Slot slot, const Parts&... parts) {
    std::string& text = Text(slot);
    text.clear();
    (Append(text, parts), ...);
  }
  // Adds the parts to the end of the text of `slot`.
  template <typename... Parts>
  void Add(Slot slot, const Parts&... parts) {
    std::string& text = Text(slot);
    (Append(text, parts), ...);
  }

 private:
  static void Append(std::string& text, std::string_view part) { text += part; }
  static void Append(std::string& text, Won won);
  static void Append(std::string& text, Persons persons);
  static void Append(std::string& text, Percent percent);
  std::string& Text(Slot slot);

  std::array<std::string, kComputedSlotCount> texts_;
};

}  // namespace wendrup
