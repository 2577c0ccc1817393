// A cell as CSV writes it, and the lines as plain numbers.
#include "cli/BatchRows.h"

#include <charconv>
#include <cstdint>

#include "inputs/InputFile.h"

namespace wendrup {
namespace {

// A cell as CSV writes it: in quotes when it holds a comma, quote or line
// break; after a "'" when a spreadsheet would read it as a formula. CP949
// bytes never look like any of these, so the test holds for both encodings.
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

void AppendNumber(std::string& out, int32_t value) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace

BatchRows::BatchRows(TextEncoding encoding) : encoding_(encoding) {}

void BatchRows::AppendHeader(std::string& out) {
  out += "id";
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    out += ',';
    out += kSlotNames[slot];
  }
  out += '\n';
}

bool BatchRows::Append(std::string_view id, const SettlementSheet& sheet, std::string& out) {
  if (encoding_ == TextEncoding::Cp949 && !IsAscii(id)) {
    encoded_.clear();
    if (!to_cp949_.Append(id, encoded_)) return false;
    id = encoded_;
  }
  AppendCell(out, id);
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    out += ',';
    AppendNumber(out, sheet.Value(slot));
  }
  out += '\n';
  return true;
}

std::string IdProblem(std::string_view id) {
  if (!IsUtf8(id)) return "UTF-8이 아닌 바이트가 있습니다";
  if (id.find("\xEF\xBB\xBF") != std::string_view::npos)
    return "바이트 순서 표시(U+FEFF)는 파일 맨 앞에만 올 수 있습니다";
  return {};
}

std::string ShownText(std::string_view text) {
  std::string shown = Quoted(text);
  return shown.substr(1, shown.size() - 2);
}

}  // namespace wendrup
