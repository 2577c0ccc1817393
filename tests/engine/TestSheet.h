// A settlement sheet bound to controls of fixed text, as the input form
// would bind it. Only the slots a test names are bound; the rest read as 0.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"

namespace wendrup::testing {

class TestSheet {
 public:
  TestSheet() = default;
  // Binds each slot to a control showing its value, then computes.
  explicit TestSheet(std::initializer_list<std::pair<Slot, int32_t>> values) {
    for (const auto& [slot, value] : values) Type(slot, std::to_string(value));
    Compute();
  }
  // The sheet points into the controls: it must not move.
  TestSheet(const TestSheet&) = delete;
  TestSheet& operator=(const TestSheet&) = delete;

  // Binds `slot` to its control and makes the control show `text`.
  void Type(Slot slot, std::string text) {
    controls_[slot].text = std::move(text);
    sheet_.Bind(slot, &controls_[slot]);
  }
  void Compute() { sheet_.Compute(); }

  int32_t operator[](Slot slot) const { return sheet_[slot]; }
  SettlementSheet& Sheet() { return sheet_; }
  const SettlementSheet& Sheet() const { return sheet_; }

 private:
  std::array<FixedText, kInputSlotCount> controls_;
  SettlementSheet sheet_{kTaxYear2008};
};

}  // namespace wendrup::testing
