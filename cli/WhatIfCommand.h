// wendrup-settle --whatif: for each field but the salary, the tax withheld
// and those a household decides, what the next step saves and where its
// line starts and stops; --tips: the saving tips of the window's view.
#pragma once

#include <string>
#include <vector>

#include "cli/Command.h"
#include "inputs/SavingTips.h"
#include "inputs/WhatIf.h"

namespace wendrup {

// The table, a field a line in field order: NAME, STEP, SAVING, LINE,
// STARTS, ROOM, tab-separated, plain decimal, "-" for none.
std::string WhatIfLines(const WhatIfTable& table);

// The table of the input file `input`, with its warnings, for its year
// (YearOfInput, `asked` the --year given).
CommandOutput WhatIfCommand(const std::string& input, const TaxYear* asked = nullptr);

// The tips in their order, one a line: NAME, AMOUNT, SAVING, SENTENCE,
// tab-separated, the figures in plain decimal.
std::string TipsLines(const std::vector<SavingTip>& tips);

// The tips of the input file `input`, with its warnings; `asked` as for
// WhatIfCommand.
CommandOutput TipsCommand(const std::string& input, const TaxYear* asked = nullptr);

}  // namespace wendrup
