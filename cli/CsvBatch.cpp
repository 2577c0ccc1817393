// Header, rows, and the computed lines of each row.
#include "cli/CsvBatch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/BatchRows.h"
#include "cli/Cp949Text.h"
#include "cli/SeenIds.h"
#include "inputs/SheetFromFields.h"
#include "engine/KoreanParticles.h"
#include "inputs/CsvReader.h"
#include "inputs/EntryWarnings.h"
#include "inputs/InputFile.h"

namespace wendrup {
namespace {

// Turns CSV records of input fields into CSV rows of computed lines. The header is resolved once
// into a column-to-field table, and each later record is read through it: its cells are trimmed
// and parsed into field values, the sheet is computed from them, and its slots are appended to the
// output's buffer. The first problem ends the run and is returned as text. A row reaches the
// buffer after its own checks have passed, so a refused record leaves no partial row behind.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Where(int64_t line) { return std::to_string(line) + "번째 줄"; }

std::string Column(size_t c, std::string_view name = {}) {
  std::string where = std::to_string(c + 1) + "번째 칸";
  if (!name.empty()) where += "(" + std::string(name) + ")";
  return where + ": ";
}

// The bytes of the input after `fd`'s offset, for a regular file; else 0.
int64_t BytesLeft(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  return at < 0 || at >= st.st_size ? 0 : st.st_size - at;
}

// The cells' bytes as UTF-8, in the encoding given, or the one the file
// scan found, or (for a pipe, read only once) the one the first text that
// is not ASCII is valid in.
class CellText {
 public:
  CellText(std::optional<TextEncoding> given, std::optional<TextEncoding> scanned)
      : encoding_(given ? given : scanned), given_(given.has_value()) {}

  // A byte-order mark at the start says UTF-8, unless told otherwise.
  void ByteOrderMark() {
    if (!given_) encoding_ = TextEncoding::Utf8;
  }

  // `cell` as UTF-8: itself, or its conversion held in `scratch`. None when
  // it is no text of the encoding; `problem` then says so.
  std::optional<std::string_view> Decode(std::string_view cell, std::string& scratch,
                                         std::string& problem) {
    if (IsAscii(cell)) return cell;
    if (!encoding_) {
      if (IsUtf8(cell)) {
        encoding_ = TextEncoding::Utf8, sampled_ = true;
        return cell;
      }
      if (ToUtf8(cell, scratch)) {
        encoding_ = TextEncoding::Cp949, sampled_ = true;
        return std::string_view(scratch);
      }
      problem = "UTF-8도 CP949도 아닌 바이트가 있습니다";
      return std::nullopt;
    }
    if (*encoding_ == TextEncoding::Utf8 ? IsUtf8(cell) : ToUtf8(cell, scratch))
      return *encoding_ == TextEncoding::Utf8 ? cell : std::string_view(scratch);
    if (given_)
      problem = *encoding_ == TextEncoding::Utf8 ? "UTF-8이 아닌 바이트가 있습니다"
                                                 : "CP949가 아닌 바이트가 있습니다";
    else if (*encoding_ == TextEncoding::Utf8)
      problem = "UTF-8이 아닌 바이트가 있습니다";  // a marked file
    else
      problem = from_cp949_.Available() ? "UTF-8도 CP949도 아닌 바이트가 있습니다"
                                        : "UTF-8이 아닌 바이트가 있습니다 (이 시스템에는 CP949 "
                                          "변환기가 없습니다)";
    // A pipe is read once: its encoding was taken from an earlier line.
    if (sampled_) problem += " (인코딩은 --encoding으로 정할 수 있습니다)";
    return std::nullopt;
  }

 private:
  bool ToUtf8(std::string_view cell, std::string& scratch) {
    scratch.clear();
    return from_cp949_.Append(cell, scratch);
  }

  std::optional<TextEncoding> encoding_;
  bool given_;
  bool sampled_ = false;
  Cp949Converter from_cp949_{Cp949Converter::Direction::ToUtf8};
};

}  // namespace

Result<BatchTotals> SettleCsv(int in, std::string_view in_name, OutputFile& out,
                              const TaxYear& year, BatchMessages& messages,
                              const CsvEncodings& encodings) {
  const int64_t size = BytesLeft(in);
  CellText text(encodings.in, encodings.in ? encodings.in : ScanEncoding(in));
  CsvReader reader(in, kCsvRecordCap);
  const std::string file(in_name);
  BatchTotals totals;
  const auto reader_problem = [&] {
    messages.Problem(reader.ReadFailed()
                         ? WithParticle(in_name, Particle::Object) +
                               " 읽을 수 없습니다: " + reader.Error()
                         : file + " " + Where(reader.Line()) + ": " + reader.Error());
  };
  if (!reader.Next()) {
    if (reader.Error().empty())
      messages.Problem(file + ": 입력이 비어 있습니다: 첫 줄은 항목 이름이어야 합니다");
    else
      reader_problem();
    return totals;
  }
  if (reader.HadByteOrderMark()) text.ByteOrderMark();

  // The header: which field each column holds; the id column has none.
  std::string scratch, problem;
  const std::string header_at = file + " " + Where(reader.Line()) + ": ";
  const size_t columns = reader.CellCount();
  const bool has_id = TrimBlanks(reader.Cells()[0]) == "id";
  std::vector<int> field_of(columns, -1);
  std::vector<size_t> column_of(kFieldCount, columns);
  for (size_t c = has_id ? 1 : 0; c < columns; ++c) {
    const std::optional<std::string_view> cell = text.Decode(reader.Cells()[c], scratch, problem);
    if (!cell) {
      messages.Problem(header_at + Column(c) + problem);
      continue;
    }
    const std::string_view name = TrimBlanks(*cell);
    if (const std::string wrong = NameProblem(name); !wrong.empty()) {
      messages.Problem(header_at + Column(c) + Quoted(name) + ": " + wrong);
      continue;
    }
    const int field = *FindField(name);
    if (column_of[field] != columns) {
      messages.Problem(header_at + Column(c) + Quoted(name) + ": 같은 항목이 두 번 나옵니다(" +
                       std::to_string(column_of[field] + 1) + "번째 칸에도)");
      continue;
    }
    column_of[field] = c;
    field_of[c] = field;
  }
  if (messages.Problems() > 0) return totals;  // no row can be read right
  BatchRows::AppendHeader(out.Buffer());

  BatchRows rows(encodings.out);
  SeenIds seen;
  SheetFromFields settlement(year);
  FieldValues values;
  std::string id_scratch, number, at;
  for (int64_t row = 1; reader.Next(); ++row) {
    if (row % 256 == 0)
      messages.Progress(row - 1, 0,
                        size > 0 ? static_cast<double>(reader.Consumed()) / size : -1.0);
    const std::vector<std::string>& cells = reader.Cells();
    const int64_t line = reader.Line();
    // The id first: every message about the row names it.
    std::optional<std::string_view> id;
    if (has_id) {
      id = text.Decode(cells[0], id_scratch, problem);
      if (id && !(problem = IdProblem(*id)).empty()) id.reset();
    } else {
      number = std::to_string(row);
      id = number;
    }
    // Where the row is, for its messages: formed only for the first.
    at.clear();
    const auto At = [&]() -> const std::string& {
      if (at.empty()) {
        at = file + " " + Where(line);
        if (has_id && id && !id->empty()) at += "(" + ShownText(*id) + ")";
        at += ": ";
      }
      return at;
    };
    bool good = id.has_value();
    if (!good) messages.Problem(At() + Column(0, "id") + problem);

    if (reader.CellCount() != columns) {
      messages.Problem(At() + "칸이 " + std::to_string(columns) + "개여야 하는데 " +
                       std::to_string(reader.CellCount()) + "개입니다");
      continue;
    }
    values.fill(std::nullopt);
    for (size_t c = has_id ? 1 : 0; c < columns; ++c) {
      const std::string_view cell = TrimBlanks(cells[c]);
      if (cell.empty()) continue;
      const InputField& field = kInputFields[field_of[c]];
      const Result<int32_t> value = ParseFieldValue(field, cell);
      if (value.Ok()) {
        values[field_of[c]] = value.Value();
        continue;
      }
      good = false;
      const std::optional<std::string_view> shown = text.Decode(cell, scratch, problem);
      messages.Problem(At() + Column(c, field.name) +
                       (shown ? Quoted(*shown) + ": " + value.Message() : problem));
    }
    if (has_id && id && !id->empty())
      if (const int64_t first = seen.FirstLine(*id, line); first != 0)
        messages.Warn(At() + "id가 " + Where(first) + "과 같습니다");
    if (!good) continue;
    for (const std::string& warning : EntryWarnings(values)) messages.Warn(At() + warning);
    if (messages.Problems() > 0) continue;  // nothing will be written: only looked over

    const SettlementSheet& sheet = settlement.Compute(values);
    if (!rows.Append(*id, sheet, out.Buffer())) {
      messages.Problem(At() + Column(0, "id") + "CP949로 쓸 수 없는 글자가 있습니다");
      continue;
    }
    totals.Add(sheet[Line67Total]);
    out.FlushIfFull();
    if (!out.Error().empty()) return Failure{out.Error()};
  }
  if (!reader.Error().empty()) reader_problem();
  return totals;
}

}  // namespace wendrup
