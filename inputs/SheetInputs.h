// From field values to what the settlement sheet reads: the texts of the
// bound edits as the form shows them once a person has filled in those
// fields on a fresh form. The derived amounts come from the form's own fill
// rules, the code the form's edits run. No Qt here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Slots.h"
#include "inputs/InputFields.h"

namespace wendrup {

struct TaxYear;

// The text the edit of `field` shows at rest for `value`: the number with
// separators, or for no value an empty edit (a payment edit its prompt).
// A switch's edit is its row's amount: the fixed amount of `year` when on,
// else empty.
std::string FieldText(const TaxYear& year, const InputField& field, std::optional<int32_t> value);
// The same, appended to `out`.
void AppendFieldText(const TaxYear& year, const InputField& field, std::optional<int32_t> value,
                     std::string& out);

// Fills `texts` (reusing their storage) with the text of each input slot,
// the derived amounts by the fill rules of `year`.
void FillSheetInputs(const TaxYear& year, const FieldValues& values,
                     std::array<std::string, kInputSlotCount>& texts);
// The same for the slots of form row number `row` alone: what changes
// when only that row's fields do.
void FillRowInputs(const TaxYear& year, const FieldValues& values, int row,
                   std::array<std::string, kInputSlotCount>& texts);

}  // namespace wendrup
