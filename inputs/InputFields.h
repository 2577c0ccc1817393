// The input model: every field of the form as a person fills it - the
// amounts typed, the head counts, the payments and the two fixed-amount
// switches - with a stable English name, a caption and a kind. The window
// and the settle tool both read and write fields; the amounts the form
// derives from them (per-head deductions, shares of payments, ...) are
// never fields. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "inputs/FormRows.h"

namespace wendrup {

enum class FieldKind {
  Amount,    // an amount in won, typed
  Estimate,  // an amount in won, typed or filled by the row's estimate button
  Count,     // a head count; the row's amount is the count times its per-head amount
  Payment,   // a payment in won; the row's amount is the form's share of it
  Switch,    // 1 or 0: the fixed-amount input box pressed or not
};

struct InputField {
  std::string_view name;
  int row;   // the number of its form row, counted from 1
  int edit;  // 0 for the row's first field, 1 for the second of a row of two
  FieldKind kind;
  int slot;  // the input slot its edit is bound to, or kUnbound
};

namespace detail {

constexpr int CountFields() {
  int n = 0;
  for (const FormRow& row : kFormRows)
    if (HasAmountEdit(row.kind)) n += HasSecondEdit(row) ? 2 : 1;
  return n;
}

}  // namespace detail

inline constexpr int kFieldCount = detail::CountFields();

// The fields in the form's order (top to bottom, which is also the order
// of a saved file).
inline constexpr std::array<InputField, kFieldCount> kInputFields = [] {
  std::array<InputField, kFieldCount> fields{};
  int n = 0;
  for (const FormRow& row : kFormRows) {
    if (!HasAmountEdit(row.kind)) continue;
    FieldKind kind = FieldKind::Amount;
    int slot = row.amount_slot;
    switch (row.kind) {
      case RowKind::EstimateButton:
        kind = FieldKind::Estimate;
        break;
      case RowKind::FixedButton:
        kind = FieldKind::Switch, slot = kUnbound;
        break;
      case RowKind::Count:
        kind = FieldKind::Count, slot = row.secondary_slot;
        break;
      case RowKind::Payment:
        kind = FieldKind::Payment, slot = row.secondary_slot;
        break;
      default:
        break;
    }
    // A field bound to a slot has the slot's name; the row names the others.
    fields[n] = {slot != kUnbound ? kSlotNames[slot] : row.field, row.number, 0, kind, slot};
    ++n;
    if (HasSecondEdit(row)) {
      const int second = row.second.slot;
      fields[n] = {second != kUnbound ? kSlotNames[second] : row.second.field, row.number, 1, kind,
                   second};
      ++n;
    }
  }
  return fields;
}();

static_assert(
    [] {
      for (size_t i = 0; i < kInputFields.size(); ++i) {
        if (kInputFields[i].name.empty()) return false;
        for (size_t j = 0; j < i; ++j)
          if (kInputFields[i].name == kInputFields[j].name) return false;
      }
      return true;
    }(),
    "every field has a name of its own");
static_assert(
    [] {
      for (const InputField& field : kInputFields) {
        const FormRow& row = kFormRows[field.row - 1];
        const std::string_view named = field.edit == 0 ? row.field : row.second.field;
        if (field.slot != kUnbound && !named.empty()) return false;
      }
      return true;
    }(),
    "a row names only the fields that no slot names");

namespace detail {
inline constexpr auto kFieldsOfRow = [] {
  std::array<std::array<int, 2>, kFormRows.size() + 1> table{};
  for (auto& row : table) row = {-1, -1};
  for (int i = 0; i < kFieldCount; ++i) table[kInputFields[i].row][kInputFields[i].edit] = i;
  return table;
}();
}  // namespace detail

// The index of the field of row number `row` and its `edit` (0 or 1),
// or -1 for none.
constexpr int FieldIndex(int row, int edit = 0) { return detail::kFieldsOfRow[row][edit]; }

// A value for each field of kInputFields, by index; empty for a field left
// empty, which counts as 0.
using FieldValues = std::array<std::optional<int32_t>, kFieldCount>;

// True when no field of row `row` has a value: an amount the row derives
// then stays empty, as on a fresh form.
bool RowLeftEmpty(const FieldValues& values, int row);

// The field spelled exactly `name`, by index.
std::optional<int> FindField(std::string_view name);
// The same for a name known when compiling; a name of no field does not compile.
consteval int FieldNamed(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i)
    if (kInputFields[i].name == name) return i;
  throw "no field of that name";
}

// The row of a field.
constexpr const FormRow& RowOf(const InputField& field) { return kFormRows[field.row - 1]; }

// "amount", "estimate", "count", "payment" or "switch".
std::string_view FieldKindName(FieldKind kind);

// The caption of a field's row on one line: the row's caption after the
// heading it stands under.
std::string RowCaption(const InputField& field);
// The caption of a field on one line: its RowCaption, with the hint (for
// `year`) for the two fields of one row.
std::string FieldCaption(const InputField& field, const TaxYear& year);

// For the name of an amount the form derives from fields (SpouseDeduction,
// InvestmentUnion, ...): the fields that fill it, joined with " / ", by
// their names or, given `captions`, by their captions on the form for that
// year.
std::optional<std::string> FieldsFilling(std::string_view slot_name,
                                         const TaxYear* captions = nullptr);

}  // namespace wendrup
