// wendrup-settle --whatif: for each field but the salary and the tax
// withheld, what the next step saves and where its line starts and stops.
#pragma once

#include <string>

#include "cli/Command.h"
#include "inputs/WhatIf.h"

namespace wendrup {

// The table, a field a line in field order: NAME, STEP, SAVING, LINE,
// STARTS, ROOM, tab-separated, plain decimal, "-" for none.
std::string WhatIfLines(const WhatIfTable& table);

// The table of the input file `input`, with its warnings, for its year
// (YearOfInput, `asked` the --year given).
CommandOutput WhatIfCommand(const std::string& input, const TaxYear* asked = nullptr);

}  // namespace wendrup
