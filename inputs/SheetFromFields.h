// A settlement sheet computed from field values, as the window computes it
// from the same fields typed into its form.
#pragma once

#include <array>
#include <string>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/InputFields.h"

namespace wendrup {

class SheetFromFields {
 public:
  // A sheet that settles `year`, which must outlive it.
  explicit SheetFromFields(const TaxYear& year);
  SheetFromFields(const SheetFromFields&) = delete;
  SheetFromFields& operator=(const SheetFromFields&) = delete;

  // Fills the sheet's input texts from `values` and computes, with each
  // line's working into `why` when given.
  const SettlementSheet& Compute(const FieldValues& values, Explanations* why = nullptr);

 private:
  std::array<std::string, kInputSlotCount> texts_;
  std::array<FixedText, kInputSlotCount> bindings_;
  SettlementSheet sheet_;
};

}  // namespace wendrup
