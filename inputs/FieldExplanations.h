// Where the amounts the form derives from fields come from, for the
// result's working: a per-head amount from its count, a share from its
// payment, a fixed amount from its switch, said by the fill rules the form's
// edits run. The engine shows them after the amounts it sums. No Qt here.
#pragma once

#include <array>
#include <string>

#include "engine/Explanations.h"
#include "inputs/InputFields.h"

namespace wendrup {

struct TaxYear;

// Who stands behind a field a household decides, by field index: the
// persons of a count ("아버지 1937-03-02, 어머니 1950-01-01", or "가족 명세에
// 해당자 없음" for a count of 0), or why a switch is on or off ("본인이
// 배우자 있는 여성"). Empty for the fields it does not decide.
using FieldPersons = std::array<std::string, kFieldCount>;

// Before Compute: by the fill rules of `year`, gives each input slot that the form fills from
// fields its source in `why` ("2명 × 1,000,000원", "배우자 있음", "불입액 2,500,000원 × 40% =
// 1,000,000원"), replacing every source before; with `persons`, the counts and switches also name
// who they stand for.
void ExplainFieldSources(const TaxYear& year, const FieldValues& values, Explanations& why,
                         const FieldPersons* persons = nullptr);

}  // namespace wendrup
