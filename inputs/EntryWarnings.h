// Entries that cannot be right together: the settlement takes them as they
// are, but a person most likely mistyped one of them. Each warning names
// the fields by the form's own captions. No Qt here.
#pragma once

#include <string>
#include <vector>

#include "inputs/InputFields.h"

namespace wendrup {

// One sentence each, in Korean, in a fixed order; none when all is well.
std::vector<std::string> EntryWarnings(const FieldValues& values);

}  // namespace wendrup
