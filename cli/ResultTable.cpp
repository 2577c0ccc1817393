// Text layout of the settle tool's table and lines.
#include "cli/ResultTable.h"

#include <optional>
#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

struct Row {
  std::string_view group;  // printed once above the first row of a group
  Slot amount;             // the line, whose caption the row shows
  std::optional<Slot> count;
};

constexpr std::string_view kBasic = "기본공제", kAdditional = "추가공제", kSpecial = "특별공제",
                           kOther = "그 밖의 소득공제", kCredits = "세액공제 및 세액감면";

const Row kRows[] = {
    {{}, Line21Salary, {}},
    {{}, Line22EarnedIncomeDeduction, {}},
    {{}, Line23EarnedIncome, {}},
    {kBasic, Line24Self, {}},
    {kBasic, Line25Spouse, {}},
    {kBasic, Line26Dependents, Line26Count},
    {kAdditional, Line27Elderly, Line27Count},
    {kAdditional, Line28Disabled, Line28Count},
    {kAdditional, Line29FemaleHouseholder, {}},
    {kAdditional, Line30ChildCare, Line30Count},
    {kAdditional, Line30_1BirthAdoption, Line30_1Count},
    {{}, Line31MultiChild, Line31Count},
    {{}, Line32Pension, {}},
    {{}, Line33RetirementPension, {}},
    {kSpecial, Line34Insurance, {}},
    {kSpecial, Line35Medical, {}},
    {kSpecial, Line36Education, {}},
    {kSpecial, Line37Housing, {}},
    {kSpecial, Line38Donations, {}},
    {kSpecial, Line39WeddingFuneralMoving, {}},
    {kSpecial, Line40SpecialOrStandard, {}},
    {{}, Line42IncomeAfterDeductions, {}},
    {kOther, Line43PersonalPension, {}},
    {kOther, Line44PensionSavings, {}},
    {kOther, Line45InvestmentUnion, {}},
    {kOther, Line46Cards, {}},
    {kOther, Line47StockUnion, {}},
    {kOther, Line48LongTermStock, {}},
    {kOther, Line49OtherDeductionsTotal, {}},
    {{}, Line50TaxBase, {}},
    {{}, Line51CalculatedTax, {}},
    {kCredits, Line55Reductions, {}},
    {kCredits, Line56EarnedIncomeCredit, {}},
    {kCredits, Line57TaxUnionCredit, {}},
    {kCredits, Line58HousingLoanCredit, {}},
    {kCredits, Line59PoliticalCredit, {}},
    {kCredits, Line60ForeignTaxCredit, {}},
    {kCredits, Line63CreditsTotal, {}},
};

constexpr int kCaptionWidth = 30, kCountWidth = 8, kAmountWidth = 18;

// Terminal columns of a UTF-8 text: Hangul and other wide characters take two.
int DisplayWidth(std::string_view text) {
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t c = lead;
    size_t len = 1;
    if (lead >= 0xF0)
      c = lead & 0x07, len = 4;
    else if (lead >= 0xE0)
      c = lead & 0x0F, len = 3;
    else if (lead >= 0xC0)
      c = lead & 0x1F, len = 2;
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
  for (const Row& row : kRows) {
    if (!row.group.empty() && row.group != group) out += "[" + std::string(row.group) + "]\n";
    group = row.group;
    PadRight(out, (row.group.empty() ? "" : "  ") + std::string(LineCaption(row.amount)),
             kCaptionWidth);
    PadLeft(out, row.count ? AmountText(sheet[*row.count]) + "명" : "", kCountWidth);
    PadLeft(out, Won(sheet[row.amount]), kAmountWidth);
    out += '\n';
  }

  struct TaxRow {
    Slot income, local, total;
  };
  const TaxRow tax_rows[] = {
      {Line64IncomeTax, Line64LocalTax, Line64Total},
      {Line65IncomeTax, Line65LocalTax, Line65Total},
      {Line67IncomeTax, Line67LocalTax, Line67Total},
  };
  out += '\n';
  PadRight(out, "", kCaptionWidth - 4);
  for (std::string_view column : kTaxColumnCaptions) PadLeft(out, column, kAmountWidth);
  out += '\n';
  for (const TaxRow& row : tax_rows) {
    PadRight(out, OneLine(LineCaption(row.income, IsRefund(sheet))), kCaptionWidth - 4);
    for (Slot slot : {row.income, row.local, row.total})
      PadLeft(out, Won(ShownValue(sheet, slot)), kAmountWidth);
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
