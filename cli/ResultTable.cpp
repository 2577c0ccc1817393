// Text layout of the settle tool's table and lines.
#include "cli/ResultTable.h"

#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

// Counted in terminal columns, not bytes, so texts are padded by DisplayWidth.
constexpr int kCaptionWidth = 30, kCountWidth = 8, kAmountWidth = 18;

// Terminal columns of a UTF-8 text: Hangul and other wide characters take two.
int DisplayWidth(std::string_view text) {
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    // The lead byte gives the sequence length and the top bits of the code point. For "원" (EC 9B
    // 90), 0xEC gives 0x0C and length 3, the next bytes make it 0x31B and then 0xC6D0, which is in
    // the Hangul range and takes two columns.
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t c = lead;
    size_t len = 1;
    if (lead >= 0xF0)
      c = lead & 0x07, len = 4;
    else if (lead >= 0xE0)
      c = lead & 0x0F, len = 3;
    else if (lead >= 0xC0)
      c = lead & 0x1F, len = 2;
    // The bound keeps a sequence cut off at the end from being read past the text.
    for (size_t k = 1; k < len && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
    width += wide ? 2 : 1;
  }
  return width;
}

// "12명" is four columns wide, so a width of 8 puts four spaces before it. Text wider than its
// column is kept whole, and the max keeps a negative count from turning into a huge size.
void PadLeft(std::string& out, std::string_view text, int width) {
  out.append(std::max(0, width - DisplayWidth(text)), ' ');
  out += text;
}

void PadRight(std::string& out, std::string_view text, int width) {
  out += text;
  out.append(std::max(0, width - DisplayWidth(text)), ' ');
}

std::string Won(int64_t value) { return AmountText(ToSlotValue(value)) + "원"; }

}  // namespace

std::string ResultTable(const SettlementSheet& sheet) {
  std::string out;
  std::string_view group;
  for (const ResultLine& line : kResultLines) {
    // The heading appears when the group changes. An ungrouped line resets the group too, so a
    // group resumed after one gets its heading again.
    if (!line.group.empty() && line.group != group) out += "[" + OneLine(line.group) + "]\n";
    group = line.group;
    PadRight(out, (line.group.empty() ? "" : "  ") + std::string(line.caption), kCaptionWidth);
    // A line without a head count still pads this column, which keeps the amounts aligned.
    PadLeft(out, line.count ? AmountText(sheet[line.count->slot]) + "명" : "", kCountWidth);
    PadLeft(out, Won(sheet[line.amount.slot]), kAmountWidth);
    out += '\n';
  }

  out += '\n';
  PadRight(out, "", kCaptionWidth - 4);
  for (std::string_view column : kTaxColumnCaptions) PadLeft(out, column, kAmountWidth);
  out += '\n';
  for (const TaxLine& line : kTaxLines) {
    // The caption and the shown value both follow the refund case, so they must be changed
    // together.
    PadRight(out, OneLine(LineCaption(line.columns[0].slot, IsRefund(sheet))), kCaptionWidth - 4);
    for (const LineValue& column : line.columns)
      PadLeft(out, Won(ShownValue(sheet, column.slot)), kAmountWidth);
    out += '\n';
  }
  return out;
}

std::string ComputedLines(const SettlementSheet& sheet) {
  std::string out;
  for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i) {
    out += kSlotNames[i];
    out += '=';
    out += std::to_string(sheet.Value(i));
    out += '\n';
  }
  return out;
}

}  // namespace wendrup
