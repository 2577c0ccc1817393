// A cell as CSV writes it, and the lines as plain numbers.
#include "cli/BatchRows.h"

#include <charconv>
#include <cstdint>

#include "inputs/InputFile.h"
#include "inputs/TextCharacters.h"

namespace wendrup {
namespace {

// A cell as CSV writes it: in quotes when it holds a comma, quote or line
// break; after a "'" when a spreadsheet would read it as a formula. CP949
// bytes never look like any of these, so the test holds for both encodings.
void AppendCell(std::string& out, std::string_view cell) {
  const bool formula =
      !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
  const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos;
  if (!formula && !quoted) {
    out += cell;  // the usual id
    return;
  }
  if (quoted) out += '"';
  if (formula) out += '\'';
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  if (quoted) out += '"';
}

// A comma and a number: at most 12 characters ("-2147483648").
constexpr size_t kNumberCell = 12;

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
  // The lines formed on the stack and appended at once: the batch's
  // commonest write.
  char lines[(kLastComputedSlot - kFirstComputedSlot + 1) * kNumberCell + 1];
  char* at = lines;
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    *at++ = ',';
    at = std::to_chars(at, at + kNumberCell - 1, sheet.Value(slot)).ptr;
  }
  *at++ = '\n';
  out.append(lines, static_cast<size_t>(at - lines));
  return true;
}

std::string IdProblem(std::string_view id) {
  if (!IsUtf8(id)) return "UTF-8이 아닌 바이트가 있습니다";
  if (id.find("\xEF\xBB\xBF") != std::string_view::npos)
    return "바이트 순서 표시(U+FEFF)는 파일 맨 앞에만 올 수 있습니다";
  // Copied to the output, which may be a terminal: an escape sequence there
  // would set its title or clear it, a direction mark turn the row around.
  // A tab or line break is the CSV's own and stays.
  bool control = false, hidden = false;
  ForEachCodePoint(id, [&](char32_t c) {
    control = control || (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
    hidden = hidden || IsHiddenCharacter(c);
  });
  if (control) return "제어 문자가 있습니다";
  if (hidden) return "보이지 않는 문자(방향 제어, 폭 없는 문자 등)가 있습니다";
  return {};
}

std::string ShownText(std::string_view text) {
  std::string shown = Quoted(text);
  return shown.substr(1, shown.size() - 2);
}

}  // namespace wendrup
