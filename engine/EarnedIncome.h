// The earned-income rule on its own: what a total salary leaves as income
// once line 22's deduction is taken off. The household's income limit for
// a wage-only person is decided by it.
#pragma once

#include <cstdint>

#include "engine/TaxYear.h"

namespace wendrup {

// Line 22 for a total salary.
int64_t EarnedIncomeDeduction(const TaxYear& year, int64_t salary);
// Line 23 for a total salary: the salary less line 22.
int64_t EarnedIncomeAmount(const TaxYear& year, int64_t salary);

}  // namespace wendrup
