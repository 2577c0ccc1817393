// The input form with a household in use: the fields it decides shown and
// their rows locked.
#include "form/CDlgBody1.h"
#include "inputs/FillRules.h"
#include "inputs/SheetInputs.h"

namespace wendrup {

void CDlgBody1::UseHousehold(std::optional<Household> household) {
  const FieldSet before = household_ ? HouseholdFields(*household_) : FieldSet();
  household_ = std::move(household);
  if (!household_) {
    LockFields(FieldSet());
    return;
  }
  const HouseholdDecision decision = DecideHousehold(sheet_.Year(), *household_);
  for (int i = 0; i < kFieldCount; ++i) {
    if (!decision.decided.test(i)) {
      // The household before filled it (its medical or education), this one
      // has none of it: the amount goes with the persons who had it.
      if (CEditTrans* edit = field_edits_[i]; edit && before.test(i))
        edit->ShowValue(
            QString::fromStdString(FieldText(sheet_.Year(), kInputFields[i], std::nullopt)));
      continue;
    }
    const std::optional<int32_t> value = decision.fields[i];
    if (CBtnInputBox* button = field_switches_[i]) {
      // As a person presses it: on fills the fixed amount, off clears it.
      const bool on = ReadEditNumber(button->Target()->Utf8Text()) != 0;
      if (on != (value.value_or(0) != 0)) button->Press();
      continue;
    }
    if (CEditTrans* edit = field_edits_[i])
      edit->ShowValue(QString::fromStdString(FieldText(sheet_.Year(), kInputFields[i], value)));
  }
  LockFields(decision.decided);
}

}  // namespace wendrup
