// The rows both batches write (--csv and --batch): the header of "id" and
// the computed lines' names, then per settled row its id and the 53 lines,
// in slot order, in UTF-8 or CP949.
#pragma once

#include <string>
#include <string_view>

#include "cli/Cp949Text.h"
#include "cli/CsvEncoding.h"
#include "engine/SettlementSheet.h"

namespace wendrup {

class BatchRows {
 public:
  explicit BatchRows(TextEncoding encoding);

  // "id" and the names of the computed lines, a line.
  static void AppendHeader(std::string& out);
  // The row of `id` (UTF-8 text, "'" put before one a spreadsheet would
  // take for a formula) and the lines of `sheet`. False, with `out` as it
  // was, when the id has no form in the output's encoding.
  bool Append(std::string_view id, const SettlementSheet& sheet, std::string& out);

 private:
  TextEncoding encoding_;
  Cp949Converter to_cp949_{Cp949Converter::Direction::FromUtf8};
  std::string encoded_;
};

// The problem of an id that is no text to write out (not UTF-8, or a
// byte-order mark in it); empty when it is fine.
std::string IdProblem(std::string_view id);

// `text` for a message without the quotes of Quoted: escaped and cut.
std::string ShownText(std::string_view text);

}  // namespace wendrup
