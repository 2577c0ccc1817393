// The what-if in plain Korean for the person's own figures: the saving tips
// of the window's help view and of wendrup-settle --tips (what a person can
// still pay or spend, how much, and what it saves), and the one sentence of
// each form edit's tooltip. No Qt here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"
#include "inputs/WhatIf.h"

namespace wendrup {

struct TaxYear;

// "연금저축을 100,000원 더 내면 18,700원 덜 냅니다." for a row that saves
// something; "... 더 내면 세금은 그대로입니다." for one that saves nothing.
// Empty for a row without a step.
std::string StepSentence(const WhatIfTable& table, const FieldWhatIf& row);

// "신용카드 등 사용액은 총급여의 20%인 6,000,000원을 넘는 금액부터 공제되므로,
// 2,000,000원 넘게 더 써야 세금이 줄어듭니다." for a row whose line does not
// start within its step, when passing the threshold of `year` would save
// something; else empty.
std::string ThresholdSentence(const TaxYear& year, const FieldValues& values,
                              const FieldWhatIf& row);

// One sentence for the edit of the row's field: what its step saves, or
// the threshold still ahead of it, or that its step changes nothing.
std::string FieldFigure(const FieldValues& values, const WhatIfTable& table,
                        const FieldWhatIf& row);

// One saving tip: raising field `field` by `amount` raises the refund (or
// lowers the tax to pay) by `saving`.
struct SavingTip {
  int field = 0;  // index in kInputFields
  int32_t amount = 0;
  int64_t saving = 0;
  std::string sentence;  // the row's caption, then what to do and what it saves
};

// The tips for `values` settled for `year`, largest saving first, equal savings in the form's
// order, one a field: only amounts a person can still pay or spend this
// year (savings, insurance, card spending, housing, donations, investment),
// never a head count, a switch, a contribution the salary sets, a credit the
// person does not control, nor a field of `decided` (a household's).
std::vector<SavingTip> SavingTips(const TaxYear& year, const FieldValues& values,
                                  const FieldSet& decided = {});

}  // namespace wendrup
