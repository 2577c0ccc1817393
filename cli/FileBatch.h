// The settle tool's batch of input files (--batch): each file, its
// household included, settled into one row of the same CSV as --csv
// writes, in the order given, the id being the file's name as given.
#pragma once

#include <string>
#include <vector>

#include "cli/BatchMessages.h"
#include "cli/CsvEncoding.h"
#include "cli/OutputFile.h"
#include "engine/Result.h"
#include "engine/TaxYear.h"

namespace wendrup {

// Settles the input files at `paths`, each for its own year (its Year=
// line, else `asked`, the --year given, else the default year), into
// `out`, and gives their totals. A
// file that cannot be read or understood is a problem told through
// `messages` (all of them, naming the file and its line); after the first,
// nothing more goes to `out`, which is then not to be committed. Each
// file's warnings are told too, and a name given twice. The failure is a
// write to `out` that failed.
Result<BatchTotals> SettleFiles(const std::vector<std::string>& paths, const TaxYear* asked,
                                OutputFile& out, BatchMessages& messages, TextEncoding encoding);

}  // namespace wendrup
