// The four stages of Compute, in the order they run. Each reads the inputs
// and the lines of the stages before it and writes its own lines.
#pragma once

#include "engine/SettlementSheet.h"

namespace wendrup {

// Lines 21 to 31 and the head counts beside them.
void ComputeEarnedIncomeAndPersonalDeductions(SettlementSheet& sheet);
// Lines 32 to 42; may lower the input MedicalUncapped to MedicalTotal.
void ComputePensionAndSpecialDeductions(SettlementSheet& sheet);
// Lines 43 to 49.
void ComputeOtherIncomeDeductions(SettlementSheet& sheet);
// Lines 50 to 67.
void ComputeTaxAndSettlement(SettlementSheet& sheet);

}  // namespace wendrup
