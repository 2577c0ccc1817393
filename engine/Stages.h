// The four stages of Compute, in the order they run. Each reads the inputs
// and the lines of the stages before it and writes its own lines; given
// `why`, each rule also writes why its line holds its value. The year
// gives every amount, rate and ceiling.
#pragma once

#include "engine/Explanations.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"

namespace wendrup {

// Lines 21 to 31 and the head counts beside them.
void ComputeEarnedIncomeAndPersonalDeductions(const TaxYear& year, SettlementSheet& sheet,
                                              Explanations* why = nullptr);
// Lines 32 to 42; may lower the input MedicalUncapped to MedicalTotal.
void ComputePensionAndSpecialDeductions(const TaxYear& year, SettlementSheet& sheet,
                                        Explanations* why = nullptr);
// Lines 43 to 49.
void ComputeOtherIncomeDeductions(const TaxYear& year, SettlementSheet& sheet,
                                  Explanations* why = nullptr);
// Lines 50 to 67.
void ComputeTaxAndSettlement(const TaxYear& year, SettlementSheet& sheet,
                             Explanations* why = nullptr);

}  // namespace wendrup
