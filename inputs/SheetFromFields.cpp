// Field values through the form's fill rules into a sheet of its own.
#include "inputs/SheetFromFields.h"

#include "inputs/SheetInputs.h"

namespace wendrup {

SheetFromFields::SheetFromFields(const TaxYear& year) : sheet_(year) {
  for (int i = 0; i < kInputSlotCount; ++i) sheet_.Bind(static_cast<Slot>(i), &bindings_[i]);
}

const SettlementSheet& SheetFromFields::Compute(const FieldValues& values, Explanations* why) {
  FillSheetInputs(sheet_.Year(), values, texts_);
  for (int i = 0; i < kInputSlotCount; ++i) bindings_[i].text.swap(texts_[i]);
  sheet_.Compute(why);
  return sheet_;
}

}  // namespace wendrup
