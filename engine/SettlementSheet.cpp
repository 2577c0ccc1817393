// Binding, reading and computing the settlement sheet.
#include "engine/SettlementSheet.h"

#include "engine/ReadAmount.h"
#include "engine/Stages.h"
#include "engine/TaxYear.h"

namespace wendrup {

std::optional<Slot> FindInputSlot(std::string_view name) {
  for (int i = 0; i < kInputSlotCount; ++i)
    if (kSlotNames[i] == name) return static_cast<Slot>(i);
  return std::nullopt;
}

void SettlementSheet::Bind(Slot slot, const InputBinding* control) {
  // A slot outside the input range is ignored without notice, so computed slots can't be bound.
  if (slot >= 0 && slot < kInputSlotCount) controls_[slot] = control;
}

void SettlementSheet::Compute(Explanations* why) {
  // Rereading also restores MedicalUncapped, which the second stage may have lowered in the
  // previous run; an unbound input becomes 0.
  for (int i = 0; i < kInputSlotCount; ++i)
    slots_[i] = controls_[i] ? ReadAmountText(controls_[i]->CurrentText()) : 0;
  const TaxYear& year = *year_;
  ComputeEarnedIncomeAndPersonalDeductions(year, *this, why);
  ComputePensionAndSpecialDeductions(year, *this, why);
  ComputeOtherIncomeDeductions(year, *this, why);
  ComputeTaxAndSettlement(year, *this, why);
}

int32_t ShownValue(const SettlementSheet& sheet, Slot slot) {
  const bool line67 = slot == Line67IncomeTax || slot == Line67LocalTax || slot == Line67Total;
  const int64_t value = sheet[slot];
  // The total's sign decides for all three slots. Negating in 64 bits keeps -2147483648 from
  // overflowing: it becomes 2147483648, then saturates to 2147483647.
  return ToSlotValue(line67 && IsRefund(sheet) ? -value : value);
}

SettlementSheet& TheSettlementSheet() {
  // Built on the first call; later calls return the same sheet with its bindings and values.
  static SettlementSheet sheet(DefaultTaxYear());
  return sheet;
}

}  // namespace wendrup
