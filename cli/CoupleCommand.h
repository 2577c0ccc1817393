// wendrup-settle --couple A B: a working couple's two input files settled
// together, with the split of their family that makes the least tax.
#pragma once

#include <string>

#include "cli/Command.h"
#include "inputs/CoupleFiles.h"

namespace wendrup {

enum class CoupleOutput { Summary, Lines, Explain };

// The Korean summary: who claims whom and why, both results, the couple's
// total, the split as entered and the saving.
std::string CoupleSummary(const CoupleFile& a, const CoupleFile& b, const CoupleSplit& split,
                          const CoupleSettlement& best);
// Every line of each spouse prefixed "A." and "B.", then Claim.N, ChildCare.N
// and the Couple. totals, one a line. Scripts read this: keep it stable.
std::string CoupleLines(const TaxYear& year, const CoupleSplit& split,
                        const CoupleSettlement& best);

// The command; with `apply` both files are rewritten with the best split.
CommandOutput CoupleCommand(const std::string& a, const std::string& b, CoupleOutput output,
                            bool apply);

}  // namespace wendrup
