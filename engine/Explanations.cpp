// The explanation texts and the writing of their figures.
#include "engine/Explanations.h"

#include "engine/FormatAmount.h"

namespace wendrup {
namespace {

// Appends "." and the decimals of the fraction part of f when they end
// within eight digits; otherwise appends nothing and returns false.
bool AppendDecimals(std::string& text, Fraction f) {
  int64_t rest = (f.num < 0 ? -f.num : f.num) % f.den;
  std::string digits;
  for (int i = 0; rest != 0 && i < 8; ++i) {
    rest *= 10;
    digits += static_cast<char>('0' + rest / f.den);
    rest %= f.den;
  }
  if (rest != 0) return false;
  text += '.';
  text += digits;
  return true;
}

}  // namespace

std::string_view Explanations::operator[](Slot slot) const {
  if (slot < kFirstComputedSlot || slot > kLastComputedSlot) return {};
  return texts_[slot - kFirstComputedSlot];
}

std::string& Explanations::Text(Slot slot) { return texts_[slot - kFirstComputedSlot]; }

void Explanations::Append(std::string& text, Won won) {
  // Nearly every figure is whole won: no division for those.
  if (won.amount.den == 1) {
    AppendAmountText(won.amount.num, text);
    text += "원";
    return;
  }
  const int64_t whole = won.amount.Trunc();
  // A negative fraction above -1 keeps its sign: "-0.5원".
  if (whole == 0 && won.amount.num < 0) text += '-';
  AppendAmountText(whole, text);
  if (!won.amount.IsWhole()) AppendDecimals(text, won.amount);
  text += "원";
}

void Explanations::Append(std::string& text, CutWon cut) {
  AppendAmountText(cut.exact.Trunc(), text);
  text += cut.exact.IsWhole() ? "원" : "원(원 미만 버림)";
}

void Explanations::SetSource(Slot input, std::string source, bool in_place) {
  if (input < 0 || input >= kInputSlotCount) return;
  sources_[input] = std::move(source);
  in_place_[input] = in_place;
}

bool Explanations::SourceInPlace(Slot input) const {
  return input >= 0 && input < kInputSlotCount && in_place_[input] && !sources_[input].empty();
}

std::string_view Explanations::Source(Slot input) const {
  if (input < 0 || input >= kInputSlotCount) return {};
  return sources_[input];
}

void Explanations::ClearSources() {
  for (std::string& source : sources_) source.clear();
  in_place_.fill(false);
}

void Explanations::Append(std::string& text, Persons persons) {
  AppendAmountText(persons.count, text);
  text += "명";
}

void Explanations::Append(std::string& text, Percent percent) {
  const Fraction hundredths = percent.rate * 100;
  std::string number;
  AppendAmountText(hundredths.Trunc(), number);
  if (hundredths.IsWhole() || AppendDecimals(number, hundredths)) {
    text += number;
    text += '%';
  } else {
    text += std::to_string(percent.rate.num) + "/" + std::to_string(percent.rate.den);
  }
}

}  // namespace wendrup
