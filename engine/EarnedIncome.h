// The earned-income rule on its own: what a total salary leaves as income
// once line 22's deduction is taken off. The household's income limit for
// a wage-only person is decided by it.
#pragma once

#include <cstdint>

namespace wendrup {

// Line 22 for a total salary.
int64_t EarnedIncomeDeduction(int64_t salary);
// Line 23 for a total salary: the salary less line 22.
int64_t EarnedIncomeAmount(int64_t salary);

}  // namespace wendrup
