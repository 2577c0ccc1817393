// The what-if table in plain Korean for the person's own figures: what the
// next step of a field saves, how much is left under its limit, how far
// spending still is from a threshold. The window's help view and the form
// edits' tooltips show these. No Qt here.
#pragma once

#include <string>
#include <vector>

#include "inputs/InputFields.h"
#include "inputs/WhatIf.h"

namespace wendrup {

struct TaxYear;

// "연금저축을 100,000원 더 내면 18,700원 덜 냅니다." for a row that saves
// something; with `room`, followed by " 한도까지 1,750,000원 남았습니다."
// when the row has some room left. Empty for a row without a step.
std::string StepSentence(const WhatIfTable& table, const FieldWhatIf& row, bool room = false);

// "신용카드 등 사용액이 총급여의 20% 6,000,000원을 2,000,000원 더 넘어야 공제가
// 시작됩니다." for a row whose line does not start within its step, when
// passing the threshold of `year` would save something; else empty.
std::string ThresholdSentence(const TaxYear& year, const FieldValues& values,
                              const FieldWhatIf& row);

// One sentence for the edit of the row's field: what its step saves, or
// the threshold still ahead of it, or that its step changes nothing.
std::string FieldFigure(const FieldValues& values, const WhatIfTable& table,
                        const FieldWhatIf& row);

// The help view's list: the rows that save something, most first, each
// with the room left under its limit; then the thresholds not yet passed,
// one a line. Nothing for a field that cannot save anything.
std::vector<std::string> SavingTips(const FieldValues& values, const WhatIfTable& table);

}  // namespace wendrup
