// The household in the working of lines 24 to 31, 35 and 36: after the
// engine has said how each line is formed, who counted for it and who did
// not, and why. No Qt here.
#pragma once

#include "engine/Explanations.h"
#include "form/Household.h"
#include "form/HouseholdRules.h"

namespace wendrup {

// Adds to the texts of lines 24 to 31, 35 and 36 in `why` the persons of
// `household` that count for each, by `decision` (which DecideHousehold
// gave for it): "직계존속 2명(아버지 1937-03-02, …) × 1,000,000원", and the
// persons that count for nothing with their reason. Lines 35 and 36 only
// when the household decides their fields.
void ExplainHousehold(const Household& household, const HouseholdDecision& decision,
                      Explanations& why);

}  // namespace wendrup
