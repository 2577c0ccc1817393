// The settlement sheet: the one calculation record of the program. It holds
// the inputs, the computed lines 21 to 67 and, for each input, the control
// its value is read from. Compute re-reads every input, then runs the stages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/Slots.h"

namespace wendrup {

class Explanations;
struct TaxYear;

// What an input slot is bound to: anything that can show the read rule the
// current text of its control. The sheet never owns a binding.
class InputBinding {
 public:
  virtual std::string_view CurrentText() const = 0;

 protected:
  ~InputBinding() = default;
};

// A binding that always shows the same text: what the settle tool binds the
// values it parsed to, and what tests and benchmarks type into.
struct FixedText final : InputBinding {
  std::string text;
  std::string_view CurrentText() const override { return text; }
};

class SettlementSheet {
 public:
  // A sheet settles the year it is given, until SetYear gives another; the
  // year must outlive the sheet.
  explicit SettlementSheet(const TaxYear& year) : year_(&year) {}
  const TaxYear& Year() const { return *year_; }
  void SetYear(const TaxYear& year) { year_ = &year; }

  // Binds input slot `slot` to `control`; nullptr unbinds it.
  void Bind(Slot slot, const InputBinding* control);

  // Reads every input by the read rule, then fills the computed slots by the
  // sheet's year; with `why`, also writes why each of them holds its value.
  void Compute(Explanations* why = nullptr);

  int32_t operator[](Slot slot) const { return slots_[slot]; }
  int32_t Value(int index) const { return slots_[index]; }

  // Stores a 64-bit intermediate, saturated to 32 bits. Used by the stages.
  void Set(Slot slot, int64_t value) { slots_[slot] = ToSlotValue(value); }

 private:
  const TaxYear* year_;
  std::array<int32_t, kSlotCount> slots_{};
  std::array<const InputBinding*, kInputSlotCount> controls_{};
};

// Line 67 of 0 or below is a refund, shown with its sign turned.
inline bool IsRefund(const SettlementSheet& sheet) { return sheet[Line67Total] <= 0; }

// The value of `slot` as the result panel, the report and the settle tool
// show it: line 67 of a refund with its sign turned (saturated to 32 bits,
// as stored values are), every other slot as it is.
int32_t ShownValue(const SettlementSheet& sheet, Slot slot);

// The program's one sheet: the input form binds to it, the result panel and
// the report read it. It settles the default year until the program's start
// gives it the year it was asked for. Tests make sheets of their own.
SettlementSheet& TheSettlementSheet();

}  // namespace wendrup
