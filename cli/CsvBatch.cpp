// Header, rows, and the computed lines of each row.
#include "cli/CsvBatch.h"

#include <charconv>
#include <optional>
#include <vector>

#include "cli/SheetFromFields.h"
#include "engine/KoreanParticles.h"
#include "inputs/CsvReader.h"
#include "inputs/InputFile.h"

namespace wendrup {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A cell as CSV writes it: in quotes when it holds a comma, quote or line
// break; after a "'" when a spreadsheet would read it as a formula.
void AppendCell(std::string& out, std::string_view cell) {
  const bool formula =
      !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
  const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos;
  if (quoted) out += '"';
  if (formula) out += '\'';
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  if (quoted) out += '"';
}

// What makes `id` no text to carry through; empty when nothing.
std::string IdProblem(std::string_view id) {
  if (!IsUtf8(id)) return "UTF-8이 아닌 바이트가 있습니다";
  if (id.find("\xEF\xBB\xBF") != std::string_view::npos)
    return "바이트 순서 표시(U+FEFF)는 파일 맨 앞에만 올 수 있습니다";
  return {};
}

void AppendNumber(std::string& out, int32_t value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, static_cast<size_t>(end - digits));
}

std::string Where(int line) { return std::to_string(line) + "번째 줄: "; }

}  // namespace

Result<void> SettleCsv(int in, std::string_view in_name, OutputFile& out, const TaxYear& year) {
  CsvReader reader(in, kCsvRecordCap);
  const auto failure = [&] {
    return Failure{reader.ReadFailed() ? WithParticle(in_name, Particle::Object) +
                                             " 읽을 수 없습니다: " + reader.Error()
                                       : Where(reader.Line()) + reader.Error()};
  };
  if (!reader.Next())
    return reader.Error().empty() ? Failure{"입력이 비어 있습니다: 첫 줄은 항목 이름이어야 합니다"}
                                  : failure();

  // The header: which field each column holds; the id column has none.
  const int header_line = reader.Line();
  const std::vector<std::string>& header = reader.Cells();
  const size_t columns = reader.CellCount();
  const bool has_id = TrimBlanks(header[0]) == "id";
  std::vector<int> field_of(columns, -1);
  std::vector<bool> seen(kFieldCount, false);
  for (size_t c = has_id ? 1 : 0; c < columns; ++c) {
    const std::string_view name = TrimBlanks(header[c]);
    if (std::string problem = NameProblem(name); !problem.empty())
      return Failure{Where(header_line) + Quoted(name) + ": " + problem};
    const int field = *FindField(name);
    if (seen[field])
      return Failure{Where(header_line) + Quoted(name) + ": 같은 항목이 두 번 나옵니다"};
    seen[field] = true;
    field_of[c] = field;
  }

  std::string& line = out.Buffer();
  line += "id";
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    line += ',';
    line += kSlotNames[slot];
  }
  line += '\n';

  SheetFromFields settlement(year);
  FieldValues values;
  for (int row = 1; reader.Next(); ++row) {
    const std::vector<std::string>& cells = reader.Cells();
    if (reader.CellCount() != columns)
      return Failure{Where(reader.Line()) + "칸이 " + std::to_string(columns) + "개여야 하는데 " +
                     std::to_string(reader.CellCount()) + "개입니다"};
    values.fill(std::nullopt);
    for (size_t c = has_id ? 1 : 0; c < columns; ++c) {
      const std::string_view text = TrimBlanks(cells[c]);
      if (text.empty()) continue;
      const InputField& field = kInputFields[field_of[c]];
      const Result<int32_t> value = ParseFieldValue(field, text);
      if (!value.Ok())
        return Failure{Where(reader.Line()) + std::string(field.name) + ": " + Quoted(text) + ": " +
                       value.Message()};
      values[field_of[c]] = value.Value();
    }
    if (const std::string problem = has_id ? IdProblem(cells[0]) : std::string(); !problem.empty())
      return Failure{Where(reader.Line()) + "1번째 칸(id): " + problem};
    const SettlementSheet& sheet = settlement.Compute(values);

    std::string& buffer = out.Buffer();
    if (has_id)
      AppendCell(buffer, cells[0]);
    else
      AppendNumber(buffer, row);
    for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
      buffer += ',';
      AppendNumber(buffer, sheet.Value(slot));
    }
    buffer += '\n';
    out.FlushIfFull();
    if (!out.Error().empty()) return Failure{out.Error()};
  }
  if (!reader.Error().empty()) return failure();
  return {};
}

}  // namespace wendrup
