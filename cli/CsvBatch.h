// The settle tool's batch form: one employee a CSV row, fields by the
// header's names, an optional first column "id" carried through; out comes
// a CSV of the id and the computed lines of each row, in slot order.
// Streams: one row at a time, whatever the number of rows.
#pragma once

#include <string>
#include <string_view>

#include "cli/OutputFile.h"
#include "engine/Result.h"
#include "engine/TaxYear.h"

namespace wendrup {

// A row of the batch form is at most this long.
inline constexpr size_t kCsvRecordCap = 1 << 16;

// Settles every row read from the descriptor `in`, named `in_name` in
// messages, for `year` into `out`. A failure is the first error (naming the line and
// the field, or the file it could not read); `out` is then not to be
// committed. An id is refused unless it is valid UTF-8 without a byte-order
// mark; one that a spreadsheet would take for a formula (=, +, -, @, a tab
// or a CR first) is written after a "'".
Result<void> SettleCsv(int in, std::string_view in_name, OutputFile& out, const TaxYear& year);

}  // namespace wendrup
