// The household in the working of lines 24 to 31, 35 and 36: after the
// engine has said how each line is formed, who counted for it and who did
// not, and why. No Qt here.
#pragma once

#include "engine/Explanations.h"
#include "inputs/FieldExplanations.h"
#include "inputs/Household.h"
#include "inputs/HouseholdRules.h"

namespace wendrup {

struct TaxYear;

// Who of `household` stands behind each count and switch it decides, by
// `decision` (which DecideHousehold gave for it).
FieldPersons PersonsOfFields(const Household& household, const HouseholdDecision& decision);

// Before Compute: the sources of the amounts the form derives from `values`
// (ExplainFieldSources, by the fill rules of `year`), naming the persons when a household decides
// them.
void ExplainInputSources(const TaxYear& year, const FieldValues& values, const Household* household,
                         const HouseholdDecision* decision, Explanations& why);

// After Compute: adds to the texts of lines 24, 25, 26, 35 and 36 what the
// household says beside the sources - the taxpayer, the persons that count
// for nothing with their reason ("; 공제 안 됨 — 어머니 1955-11-11: …"), and
// each person's medical and education expenses (lines 35 and 36 only when
// the household decides their fields).
void ExplainHousehold(const Household& household, const HouseholdDecision& decision,
                      Explanations& why);

}  // namespace wendrup
