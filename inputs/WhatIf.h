// What would change the settlement: for every field a person could still
// raise, what the next step of it saves, how far it can grow before its line
// does, and how far until its line grows no more; and for the saving tips,
// how far a raise pays before it pays no more or less. Everything is found
// by computing the sheet with the field raised, so no rule of the
// settlement is repeated here (the year's brackets only say where to look);
// the searches are bisections, which hold because no line falls as its
// field grows, nor do the tax base and line 67 rise. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Slots.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"

namespace wendrup {

struct TaxYear;

// How far the searches raise a field: this much, or what the 32-bit limit
// leaves above it when that is less.
inline constexpr int32_t kWhatIfReach = 1'000'000'000;
// The step of an amount, an estimate or a payment.
inline constexpr int32_t kWhatIfAmountStep = 100'000;

struct FieldWhatIf {
  int field = 0;  // index in kInputFields
  // 100,000 won; one head up to the arrows' limit; on for a switch that is
  // off. 0 when the field cannot be raised.
  int32_t step = 0;
  // Line67Total now less Line67Total with the field raised by its step:
  // positive when the person pays less or gets more back.
  int64_t saving = 0;
  // The same with the field raised as far as the searches go: more than
  // any raise saves. Amounts only.
  int64_t most_saving = 0;
  Slot line = Line21Salary;  // the line whose number begins the field's caption
  // How much the field can grow without raising its line (0: the first won
  // raises it); none when nothing within the reach would. Amounts only.
  std::optional<int32_t> starts;
  // How much more raises the line (beyond it the line stays); none when the
  // line still grows at the end of the reach. Amounts only.
  std::optional<int32_t> room;
};

struct WhatIfTable {
  const TaxYear* year = nullptr;  // the year it was computed for
  int32_t line67_total = 0;       // as the fields stand
  // Every field but TotalSalary, WithheldIncomeTax and those left out, in
  // field order.
  std::vector<FieldWhatIf> rows;
  int computes = 0;  // how many times the sheet was computed for it
};

// The table of `values` settled for `year`, without the fields of
// `left_out` (those a household decides, which are no one's to raise).
WhatIfTable ComputeWhatIf(const TaxYear& year, const FieldValues& values,
                          const FieldSet& left_out = {});

// Why raising a field by more than a payoff's amount pays no more, or less.
enum class PayoffEnd {
  Limit,         // the field's line reaches its limit
  TaxGone,       // the determined tax (line 64) reaches 0
  LowerRate,     // the tax base reaches the bracket of a lower rate
  CreditedPart,  // the part a credit takes is used; beyond it only the line grows
  NoMore,        // nothing more is saved beyond it, for another reason
  Step,          // no end within the reach: the amount is one step
};

// What raising one field pays up to its first end: the tip's figures.
struct FieldPayoff {
  int field = 0;       // index in kInputFields
  int32_t amount = 0;  // how much more of the field
  // Line67Total now less Line67Total with the field raised by `amount`.
  int64_t saving = 0;
  PayoffEnd end = PayoffEnd::Step;
  int32_t line67_now = 0, line67_after = 0;
  // The tax base now, and the bracket threshold it reaches (LowerRate).
  int32_t base_now = 0;
  int64_t lower_threshold = 0;
  // How much of the amount raises nothing yet (a threshold of spending);
  // 0 when its line grows from the first won.
  int32_t idle = 0;
  // How much of it only fills the standard deduction that line 40 takes
  // while the special deductions are less; 0 for none.
  int32_t under_standard = 0;
};

// The payoffs of the amount, estimate and payment fields among `fields`
// (indices in kInputFields) that save something, in the order given, for
// `values` settled for `year`.
std::vector<FieldPayoff> ComputePayoffs(const TaxYear& year, const FieldValues& values,
                                        const std::vector<int>& fields);

// The computed line the caption of field `field` (an index in kInputFields)
// begins with: "35.의료비 A.의료비 총액" gives Line35Medical.
Slot FieldLine(int field);
// The number of a computed line as its caption writes it: "35", "30-1".
std::string_view LineNumber(Slot line);

}  // namespace wendrup
