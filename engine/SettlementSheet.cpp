// Binding, reading and computing the settlement sheet.
#include "engine/SettlementSheet.h"

#include "engine/ReadAmount.h"
#include "engine/Stages.h"

namespace wendrup {

std::optional<Slot> FindInputSlot(std::string_view name) {
  for (int i = 0; i < kInputSlotCount; ++i)
    if (kSlotNames[i] == name) return static_cast<Slot>(i);
  return std::nullopt;
}

void SettlementSheet::Bind(Slot slot, const InputBinding* control) {
  if (slot >= 0 && slot < kInputSlotCount) controls_[slot] = control;
}

void SettlementSheet::Compute(Explanations* why) {
  for (int i = 0; i < kInputSlotCount; ++i)
    slots_[i] = controls_[i] ? ReadAmountText(controls_[i]->CurrentText()) : 0;
  ComputeEarnedIncomeAndPersonalDeductions(*this, why);
  ComputePensionAndSpecialDeductions(*this, why);
  ComputeOtherIncomeDeductions(*this, why);
  ComputeTaxAndSettlement(*this, why);
}

SettlementSheet& TheSettlementSheet() {
  static SettlementSheet sheet;
  return sheet;
}

}  // namespace wendrup
