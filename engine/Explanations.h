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
// An exact amount cut toward zero to the won: "1,234원", and when a fraction
// was cut off "1,234원(원 미만 버림)".
struct CutWon {
  Fraction exact;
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

  // How input slot `input` was formed from what the person gave, for a
  // layer above the sheet to say before Compute ("2명 × 1,000,000원",
  // "배우자 있음"): the working shows it after the input's amount. Kept
  // across computations until replaced or cleared.
  // An `in_place` source is an expression worth the amount itself ("2명 ×
  // 1,000,000원"), shown instead of the amount; any other is shown after it
  // in parentheses.
  void SetSource(Slot input, std::string source, bool in_place = false);
  std::string_view Source(Slot input) const;
  bool SourceInPlace(Slot input) const;
  void ClearSources();

  // The parts as one text, written as the working writes them, for a
  // layer that forms a source or an addition of its own.
  template <typename... Parts>
  static std::string Phrase(const Parts&... parts) {
    std::string text;
    (Append(text, parts), ...);
    return text;
  }

 private:
  static void Append(std::string& text, std::string_view part) { text += part; }
  static void Append(std::string& text, Won won);
  static void Append(std::string& text, Persons persons);
  static void Append(std::string& text, Percent percent);
  static void Append(std::string& text, CutWon cut);
  std::string& Text(Slot slot);

  std::array<std::string, kComputedSlotCount> texts_;
  std::array<std::string, kInputSlotCount> sources_;
  std::array<bool, kInputSlotCount> in_place_{};
};

}  // namespace wendrup
