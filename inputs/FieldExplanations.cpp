// The sources of the derived amounts, row by row as the form fills them.
#include "inputs/FieldExplanations.h"

#include "engine/TaxYear.h"
#include "inputs/FillRules.h"

namespace wendrup {
namespace {

// What a switch says when on and when off.
struct SwitchWords {
  std::string_view field, on, off;
};
constexpr SwitchWords kSwitchWords[] = {
    {"Spouse", "배우자 있음", "배우자 없음"},
    {"FemaleHouseholder", "부녀자 해당", "부녀자 해당 없음"},
};

// "불입액" of the prompt "불입액 입력": what a payment edit asks for.
std::string_view PaymentNoun(std::string_view prompt) {
  const size_t blank = prompt.find(' ');
  return blank == std::string_view::npos ? prompt : prompt.substr(0, blank);
}

std::string SwitchSource(const InputField& field, bool on) {
  for (const SwitchWords& words : kSwitchWords)
    if (words.field == field.name) return std::string(on ? words.on : words.off);
  return {};
}

// A count's amount as the product it is, in place of the amount:
// "2명(아버지 1937-03-02, 어머니 1950-01-01) × 1,000,000원".
void SetCountSource(const TaxYear& year, Explanations& why, Slot amount, const FormRow& row,
                    int32_t count, const std::string& names) {
  const bool heads = row.secondary_slot != kUnbound;
  if (count == 0) {
    // With a household, `names` says that nobody stands behind the count.
    why.SetSource(amount, !names.empty() ? names : heads ? "인원 없음" : "해당 없음");
    return;
  }
  const std::string working = FillWorking(year, row.rule, count, heads ? "명" : "건", names);
  // A product past what an amount holds says what it was held to, after it.
  const bool held = working.find('=') != std::string::npos;
  why.SetSource(amount, working, !held);
}

std::string PaymentSource(const TaxYear& year, const FieldValues& values, const FormRow& row,
                          int first) {
  if (!HasSecondEdit(row)) {
    const std::string noun(PaymentNoun(row.prompt));
    if (!values[first]) return noun + " 없음";
    return noun + ' ' + FillWorking(year, row.rule, *values[first], "원");
  }
  // Two payments into one amount: each part by its own rule.
  std::string source;
  const struct {
    std::string_view part;
    FillRule rule;
    const std::optional<int32_t>& value;
  } parts[] = {{row.part, row.rule, values[first]},
               {row.second.part, row.second.rule, values[first + 1]}};
  for (const auto& part : parts) {
    if (!part.value) continue;
    if (!source.empty()) source += ", ";
    source += std::string(part.part) + ' ' + FillWorking(year, part.rule, *part.value, "원");
  }
  if (values[first] && values[first + 1])
    source += Explanations::Phrase(", 합계 ", Won{RowAmount(year, row.rule, *values[first],
                                                            row.second.rule, *values[first + 1])});
  return source.empty() ? std::string(PaymentNoun(row.prompt)) + " 없음" : source;
}

}  // namespace

void ExplainFieldSources(const TaxYear& year, const FieldValues& values, Explanations& why,
                         const FieldPersons* persons) {
  why.ClearSources();
  for (const FormRow& row : kFormRows) {
    if (row.kind != RowKind::FixedButton && !HasSecondaryEdit(row.kind)) continue;
    const int first = FieldIndex(row.number);
    const InputField& field = kInputFields[first];
    const std::string names = persons ? (*persons)[first] : std::string();
    const Slot amount = static_cast<Slot>(row.amount_slot);
    switch (row.kind) {
      case RowKind::FixedButton: {
        const bool on = values[first].value_or(0) != 0;
        why.SetSource(amount, names.empty() ? SwitchSource(field, on) : names);
        break;
      }
      case RowKind::Count:
        SetCountSource(year, why, amount, row, values[first].value_or(0), names);
        if (!names.empty() && row.secondary_slot != kUnbound)
          why.SetSource(static_cast<Slot>(row.secondary_slot), names);
        break;
      default:
        why.SetSource(amount, PaymentSource(year, values, row, first));
        break;
    }
  }
}

}  // namespace wendrup
