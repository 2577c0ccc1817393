// wendrup-settle --diff A B: what differs between two settlements.
#pragma once

#include <string>

#include "cli/Command.h"
#include "engine/SettlementSheet.h"

namespace wendrup {

// Every computed line whose value differs, then a blank line, then every
// field that differs (an empty field counts as 0) but those of `decided`
// (a household's, whose persons the lines already show): NAME, A, B and
// B - A, tab-separated, plain decimal, in slot and field order.
std::string DiffLines(const SettlementSheet& a, const SettlementSheet& b,
                      const FieldValues& fields_a, const FieldValues& fields_b,
                      const FieldSet& decided = {});

// The differences of the input files `a` and `b`, with their warnings; each
// settles its own year (YearOfInput, `asked` the --year given).
CommandOutput DiffCommand(const std::string& a, const std::string& b,
                          const TaxYear* asked = nullptr);

}  // namespace wendrup
