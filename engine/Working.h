// Helpers the stages share to form a line and write its working: sums of
// named terms, and the phrases of ceilings. Internal to the engine.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/Explanations.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"

namespace wendrup {

// Runs a stage's `rules`, writing their working into `why` when given.
// Without a sink they run flattened with a null one, so every explanation
// branch folds away: an ordinary Compute pays nothing for them.
template <void (*rules)(const TaxYear&, SettlementSheet&, Explanations*)>
[[gnu::flatten]] void RunUnexplained(const TaxYear& year, SettlementSheet& s) {
  rules(year, s, nullptr);
}
template <void (*rules)(const TaxYear&, SettlementSheet&, Explanations*)>
void RunStage(const TaxYear& year, SettlementSheet& s, Explanations* why) {
  if (why)
    rules(year, s, why);
  else
    RunUnexplained<rules>(year, s);
}

// A short name formed from the year's figures ("특례기부금(50%)", "6세 이하
// 자녀") on the stack, so an explained computation allocates nothing for it.
class NameText {
 public:
  NameText& operator<<(std::string_view part) {
    const size_t n = std::min(part.size(), sizeof data_ - size_);
    part.copy(data_ + size_, n);
    size_ += n;
    return *this;
  }
  NameText& operator<<(int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return *this << std::string_view(digits, end - digits);
  }
  // A whole percentage written at once ("50%"), any other as the working writes it.
  NameText& operator<<(Percent percent) {
    const Fraction& rate = percent.rate;
    if (rate.den > 0 && 100 % rate.den == 0 && rate.num >= 0)
      return *this << rate.num * (100 / rate.den) << "%";
    return *this << Explanations::Phrase(percent);
  }
  std::string_view View() const { return {data_, size_}; }

 private:
  char data_[128];
  size_t size_ = 0;
};

// No input behind a figure: a ceiling's or a line's.
inline constexpr Slot kNoSlot = ReservedSlot;

// An input or a line added into a sum, with the name its working shows.
struct Term {
  Slot slot;
  std::string_view name;
};

inline int64_t Sum(const SettlementSheet& s, std::span<const Term> terms) {
  int64_t total = 0;
  for (const Term& term : terms) total += s[term.slot];
  return total;
}

// Appends "name a원 + name b원 = total원", the terms of 0 left out (and
// "해당 금액 없음: 0원" when all are); head counts in 명 when `persons`.
void ExplainSum(Explanations& why, Slot line, const SettlementSheet& s, std::span<const Term> terms,
                int64_t total, bool persons = false);

// "1,500만원": a bracket bound as the law's tables write it.
void AddTenThousands(Explanations& why, Slot line, int64_t won);

// "name a원", or "name a원(how it was formed)" when the input has a source.
void AddInput(Explanations& why, Slot line, std::string_view name, Slot input, int64_t amount,
              bool persons = false);

// "name a원" when a is within the ceiling, "name a원 중 한도 c원" when above it.
void AddCapped(Explanations& why, Slot line, std::string_view name, int64_t amount, int64_t ceiling,
               Slot input = kNoSlot);

// After a figure `amount` that a ceiling limits: ", 한도 c원을 넘으므로 c원",
// or when within it ", 한도 c원 이내이므로 a원" (nothing when not `say_within`).
void AddCeiling(Explanations& why, Slot line, int64_t amount, int64_t ceiling,
                bool say_within = true);

// "입력한 what 그대로 v원" (or "v명" when `persons`): a line that copies an
// input; "what v원(source)" when the input says how it was formed.
void ExplainCopy(Explanations& why, Slot line, std::string_view what, Slot input, int64_t value,
                 bool persons);

// Inline, so that an ordinary Compute pays only the test of `why`.
inline void Copy(SettlementSheet& s, Explanations* why, Slot line, Slot input,
                 std::string_view what, bool persons = false) {
  s.Set(line, s[input]);
  if (why) ExplainCopy(*why, line, what, input, s[line], persons);
}

// line = the sum of the terms, explained by ExplainSum.
inline void SetSum(SettlementSheet& s, Explanations* why, Slot line, std::span<const Term> terms,
                   bool persons = false) {
  s.Set(line, Sum(s, terms));
  if (!why) return;
  why->Say(line, "");
  ExplainSum(*why, line, s, terms, s[line], persons);
}

}  // namespace wendrup
