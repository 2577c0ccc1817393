// Field values to the sheet's input texts, row by row as the form fills them.
#include "form/SheetInputs.h"

#include "engine/FormatAmount.h"
#include "form/FillRules.h"

namespace wendrup {

std::string FieldText(const InputField& field, std::optional<int32_t> value) {
  const FormRow& row = RowOf(field);
  if (field.kind == FieldKind::Switch)
    return value.value_or(0) != 0 ? AmountText(row.rule(1)) : std::string();
  if (!value) return std::string(field.kind == FieldKind::Payment ? row.prompt : "");
  return AmountText(*value);
}

void FillSheetInputs(const FieldValues& values, std::array<std::string, kInputSlotCount>& texts) {
  for (std::string& text : texts) text.clear();
  for (int i = 0; i < kFieldCount; ++i) {
    const InputField& field = kInputFields[i];
    const FormRow& row = RowOf(field);
    if (field.kind == FieldKind::Switch) {
      texts[row.amount_slot] = FieldText(field, values[i]);
      continue;
    }
    const std::string text = FieldText(field, values[i]);
    if (field.slot != kUnbound) texts[field.slot] = text;
    if (field.kind != FieldKind::Count && field.kind != FieldKind::Payment) continue;
    if (field.edit == 1) continue;  // its row's amount was filled with the first field

    // The amount beside a count or payment edit: empty on a fresh form,
    // filled by the rule of every edit of the row once one is filled in.
    if (RowLeftEmpty(values, row.number)) continue;
    const bool pair = HasSecondEdit(row);
    const int32_t first = ReadEditNumber(text);
    const int32_t second = pair ? ReadEditNumber(FieldText(kInputFields[i + 1], values[i + 1])) : 0;
    texts[row.amount_slot] =
        AmountText(RowAmount(row.rule, first, pair ? row.second.rule : nullptr, second));
  }
}

}  // namespace wendrup
