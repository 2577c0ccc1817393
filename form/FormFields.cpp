// The input form's fields: reading them from its edits and showing them.
#include "form/CDlgBody1.h"
#include "inputs/FillRules.h"
#include "inputs/SheetInputs.h"

namespace wendrup {

FieldValues CDlgBody1::Fields() const {
  FieldValues values{};
  for (int i = 0; i < kFieldCount; ++i) {
    if (const CBtnInputBox* button = field_switches_[i]) {
      if (ReadEditNumber(button->Target()->Utf8Text()) != 0) values[i] = 1;
      continue;
    }
    const CEditTrans* edit = field_edits_[i];
    if (!edit) continue;
    const std::string_view text = edit->Utf8Text();
    if (text.empty() || text == RowOf(kInputFields[i]).prompt) continue;
    values[i] = ReadEditNumber(text);
  }
  return values;
}

QWidget* CDlgBody1::FieldControl(int field) const {
  if (CBtnInputBox* button = field_switches_[field]) return button;
  return field_edits_[field];
}

void CDlgBody1::SetFields(const FieldValues& values) {
  // The edits a person fills in; counts and payments fill the amounts
  // beside them as they change.
  for (int i = 0; i < kFieldCount; ++i)
    if (CEditTrans* edit = field_edits_[i])
      edit->ShowValue(QString::fromStdString(FieldText(sheet_.Year(), kInputFields[i], values[i])));

  // The amounts of rows left empty stay empty, as on a fresh form; the
  // fixed amounts come from pressing their input boxes.
  for (int i = 0; i < kFieldCount; ++i) {
    const FormRow& row = RowOf(kInputFields[i]);
    if (HasSecondaryEdit(row.kind) && kInputFields[i].edit == 0 && RowLeftEmpty(values, row.number))
      static_cast<const CSubEdit*>(field_edits_[i])->Target()->ShowValue(QString());
  }
  for (CBtnInputBox& button : InputBoxButtons()) button.ShowBitmap(CBtnInputBox::kInputBitmap);
  for (int i = 0; i < kFieldCount; ++i) {
    CBtnInputBox* button = field_switches_[i];
    if (!button) continue;
    button->Target()->ShowValue(QString());
    if (values[i].value_or(0) != 0) button->Press();
  }
}

}  // namespace wendrup
