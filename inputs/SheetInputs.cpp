// Field values to the sheet's input texts, row by row as the form fills them.
#include "inputs/SheetInputs.h"

#include "engine/FormatAmount.h"
#include "inputs/FillRules.h"

namespace wendrup {

void AppendFieldText(const TaxYear& year, const InputField& field, std::optional<int32_t> value,
                     std::string& out) {
  const FormRow& row = RowOf(field);
  if (field.kind == FieldKind::Switch) {
    if (value.value_or(0) != 0) AppendAmountText(row.rule(year, 1), out);
  } else if (value) {
    AppendAmountText(*value, out);
  } else if (field.kind == FieldKind::Payment) {
    out += row.prompt;
  }
}

std::string FieldText(const TaxYear& year, const InputField& field, std::optional<int32_t> value) {
  std::string text;
  AppendFieldText(year, field, value, text);
  return text;
}

namespace {

// Appends what the edits of field `i` put into the sheet's texts: its own
// slot's text and, for the first field of a count or payment row, the
// row's amount.
void AppendFieldInputs(const TaxYear& year, const FieldValues& values, int i,
                       std::array<std::string, kInputSlotCount>& texts) {
  const InputField& field = kInputFields[i];
  const FormRow& row = RowOf(field);
  if (field.kind == FieldKind::Switch) {
    AppendFieldText(year, field, values[i], texts[row.amount_slot]);
    return;
  }
  if (field.slot != kUnbound) AppendFieldText(year, field, values[i], texts[field.slot]);
  if (field.kind != FieldKind::Count && field.kind != FieldKind::Payment) return;
  if (field.edit == 1) return;  // its row's amount was filled with the first field

  // The amount beside a count or payment edit: empty on a fresh form,
  // filled by the rules of the row's edits once one is filled in. Each
  // edit's text reads back (ReadEditNumber) as its value, a prompt as 0.
  if (RowLeftEmpty(values, row.number)) return;
  const bool pair = HasSecondEdit(row);
  const int32_t first = values[i].value_or(0);
  const int32_t second = pair ? values[i + 1].value_or(0) : 0;
  AppendAmountText(RowAmount(year, row.rule, first, pair ? row.second.rule : nullptr, second),
                   texts[row.amount_slot]);
}

}  // namespace

void FillSheetInputs(const TaxYear& year, const FieldValues& values,
                     std::array<std::string, kInputSlotCount>& texts) {
  for (std::string& text : texts) text.clear();
  for (int i = 0; i < kFieldCount; ++i) AppendFieldInputs(year, values, i, texts);
}

void FillRowInputs(const TaxYear& year, const FieldValues& values, int row,
                   std::array<std::string, kInputSlotCount>& texts) {
  const FormRow& form_row = kFormRows[row - 1];
  for (const int slot : {form_row.amount_slot, form_row.secondary_slot, form_row.second.slot})
    if (slot != kUnbound) texts[slot].clear();
  for (int edit = 0; edit < 2; ++edit)
    if (const int i = FieldIndex(row, edit); i >= 0) AppendFieldInputs(year, values, i, texts);
}

}  // namespace wendrup
