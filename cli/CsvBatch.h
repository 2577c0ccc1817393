// The settle tool's batch form: one employee a CSV row, fields by the
// header's names, an optional first column "id" carried through; out comes
// a CSV of the id and the computed lines of each row, in slot order.
// Streams: one row at a time, whatever the number of rows; only a hash of
// each id is kept, to warn of one repeated.
#pragma once

#include <optional>
#include <string_view>

#include "cli/BatchMessages.h"
#include "cli/CsvEncoding.h"
#include "cli/OutputFile.h"
#include "engine/Result.h"
#include "engine/TaxYear.h"

namespace wendrup {

// A row of the batch form is at most this long.
inline constexpr size_t kCsvRecordCap = 1 << 16;

struct CsvEncodings {
  std::optional<TextEncoding> in;  // none: found from the bytes
  TextEncoding out = TextEncoding::Utf8;
};

// Settles every row read from the descriptor `in`, named `in_name` in
// messages, for `year` into `out`, and gives their totals. Every problem (a cell that
// is no value of its field, a row of the wrong length, an id that is no
// text, the file's own faults) is told through `messages`, naming the file,
// the line, the id and the column; after the first, nothing more goes to
// `out`, which is then not to be committed. So are the warnings: the
// entries of a row that cannot be right, an id met before. An id that a
// spreadsheet would take for a formula (=, +, -, @, a tab or a CR first) is
// written after a "'". The failure is a write to `out` that failed.
Result<BatchTotals> SettleCsv(int in, std::string_view in_name, OutputFile& out,
                              const TaxYear& year, BatchMessages& messages,
                              const CsvEncodings& encodings = {});

}  // namespace wendrup
