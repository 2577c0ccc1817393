// The settle tool's batch form: one employee a CSV row, fields by the
// header's names, an optional first column "id" carried through; out comes
// a CSV of the id and the 53 computed lines of each row, in slot order.
// Streams: one row at a time, whatever the number of rows.
#pragma once

#include <string>

#include "cli/OutputFile.h"

namespace wendrup {

// A row of the batch form is at most this long.
inline constexpr size_t kCsvRecordCap = 1 << 16;

// Settles every row read from the descriptor `in` into `out`. Returns an
// empty string, or the first error (naming the line and the field) in Korean;
// `out` is then not to be committed.
std::string SettleCsv(int in, OutputFile& out);

}  // namespace wendrup
