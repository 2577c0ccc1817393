// Field names, kinds and captions.
#include "inputs/InputFields.h"

#include "engine/LineCaptions.h"

namespace wendrup {

// Compares whole names, case included. The header's static_assert keeps names distinct, so the
// first match is the only one.
std::optional<int> FindField(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i)
    if (kInputFields[i].name == name) return i;
  return std::nullopt;
}

bool RowLeftEmpty(const FieldValues& values, int row) {
  // Tests whether a value is present, not what it is, so a field holding 0 makes the row not
  // empty. A row without a second field gives index -1, which must be ruled out before `values` is
  // indexed.
  for (int edit = 0; edit < 2; ++edit)
    if (const int i = FieldIndex(row, edit); i >= 0 && values[i]) return false;
  return true;
}

std::string_view FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Amount:
      return "amount";
    case FieldKind::Estimate:
      return "estimate";
    case FieldKind::Count:
      return "count";
    case FieldKind::Payment:
      return "payment";
    case FieldKind::Switch:
      return "switch";
  }
  return {};
}

std::string RowCaption(const InputField& field) {
  const FormRow& row = RowOf(field);
  std::string caption;
  if (const FormRow* heading = HeadingOf(row)) caption = OneLine(heading->caption) + " ";
  caption += OneLine(row.caption);
  return caption;
}

std::string FieldCaption(const InputField& field, const TaxYear& year) {
  const FormRow& row = RowOf(field);
  std::string caption = RowCaption(field);
  if (HasSecondEdit(row))
    caption += " (" + OneLine(field.edit == 0 ? RowHint(row, year) : SecondHint(row, year)) + ")";
  return caption;
}

std::optional<std::string> FieldsFilling(std::string_view slot_name, const TaxYear* captions) {
  const std::optional<Slot> slot = FindInputSlot(slot_name);
  if (!slot) return std::nullopt;
  std::string names;
  for (const InputField& field : kInputFields) {
    const FormRow& row = RowOf(field);
    // Rows whose amount comes from a button or from another edit. In the remaining rows the amount
    // slot is itself the field, so nothing fills it.
    const bool derived = row.kind == RowKind::FixedButton || HasSecondaryEdit(row.kind);
    // The scan goes on after a match, so both fields of a two-field row are listed.
    if (!derived || row.amount_slot != *slot) continue;
    if (!names.empty()) names += " / ";
    if (captions)
      names += FieldCaption(field, *captions);
    else
      names += field.name;
  }
  // A known slot that no field fills ends like an unknown name, which lets NameProblem try its
  // next explanation.
  if (names.empty()) return std::nullopt;
  return names;
}

}  // namespace wendrup
