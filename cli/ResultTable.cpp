// Text layout of the settle tool's table and lines.
#include "cli/ResultTable.h"

#include <optional>
#include <string_view>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"

namespace wendrup {
namespace {

struct Row {
  std::string_view group;  // printed once above the first row of a group
  std::string_view caption;
  Slot amount;
  std::optional<Slot> count;
};

constexpr std::string_view kBasic = "기본공제", kAdditional = "추가공제", kSpecial = "특별공제",
                           kOther = "그 밖의 소득공제", kCredits = "세액공제 및 세액감면";

const Row kRows[] = {
    {{}, "21.총급여", Line21Salary, {}},
    {{}, "22.근로소득공제", Line22EarnedIncomeDeduction, {}},
    {{}, "23.근로소득금액", Line23EarnedIncome, {}},
    {kBasic, "24.본인", Line24Self, {}},
    {kBasic, "25.배우자", Line25Spouse, {}},
    {kBasic, "26.부양가족", Line26Dependents, Line26Count},
    {kAdditional, "27.경로우대", Line27Elderly, Line27Count},
    {kAdditional, "28.장애인", Line28Disabled, Line28Count},
    {kAdditional, "29.부녀자", Line29FemaleHouseholder, {}},
    {kAdditional, "30.자녀양육비", Line30ChildCare, Line30Count},
    {kAdditional, "30-1.출산·입양자", Line30_1BirthAdoption, Line30_1Count},
    {{}, "31.다자녀추가공제", Line31MultiChild, Line31Count},
    {{}, "32.연금보험료공제", Line32Pension, {}},
    {{}, "33.퇴직연금소득공제", Line33RetirementPension, {}},
    {kSpecial, "34.보험료", Line34Insurance, {}},
    {kSpecial, "35.의료비", Line35Medical, {}},
    {kSpecial, "36.교육비", Line36Education, {}},
    {kSpecial, "37.주택자금", Line37Housing, {}},
    {kSpecial, "38.기부금", Line38Donations, {}},
    {kSpecial, "39.혼인/이사/장례비", Line39WeddingFuneralMoving, {}},
    {kSpecial, "40.계(또는 표준공제)", Line40SpecialOrStandard, {}},
    {{}, "42.차감소득금액", Line42IncomeAfterDeductions, {}},
    {kOther, "43.개인연금저축소득공제", Line43PersonalPension, {}},
    {kOther, "44.연금저축소득공제", Line44PensionSavings, {}},
    {kOther, "45.투자조합출자등소득공제", Line45InvestmentUnion, {}},
    {kOther, "46.신용카드등소득공제", Line46Cards, {}},
    {kOther, "47.우리사주조합소득공제", Line47StockUnion, {}},
    {kOther, "48.장기주식형저축", Line48LongTermStock, {}},
    {kOther, "49.그 밖의 소득공제 계", Line49OtherDeductionsTotal, {}},
    {{}, "50.종합소득과세표준", Line50TaxBase, {}},
    {{}, "51.산출세액", Line51CalculatedTax, {}},
    {kCredits, "55.감면세액 계", Line55Reductions, {}},
    {kCredits, "56.근로소득", Line56EarnedIncomeCredit, {}},
    {kCredits, "57.납세조합공제", Line57TaxUnionCredit, {}},
    {kCredits, "58.주택차입금", Line58HousingLoanCredit, {}},
    {kCredits, "59.기부정치자금", Line59PoliticalCredit, {}},
    {kCredits, "60.외국납부", Line60ForeignTaxCredit, {}},
    {kCredits, "63.세액공제 계", Line63CreditsTotal, {}},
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
    PadRight(out, (row.group.empty() ? "" : "  ") + std::string(row.caption), kCaptionWidth);
    PadLeft(out, row.count ? AmountText(sheet[*row.count]) + "명" : "", kCountWidth);
    PadLeft(out, Won(sheet[row.amount]), kAmountWidth);
    out += '\n';
  }

  const bool refund = sheet[Line67Total] <= 0;
  const int sign = refund ? -1 : 1;
  struct TaxRow {
    std::string_view caption;
    int64_t income, local, total;
  };
  const TaxRow tax_rows[] = {
      {"64.결정세액", sheet[Line64IncomeTax], sheet[Line64LocalTax], sheet[Line64Total]},
      {"65.기납부세액", sheet[Line65IncomeTax], sheet[Line65LocalTax], sheet[Line65Total]},
      {refund ? "67.환급받을 예상금액" : "67.납부해야할 예상금액",
       sign * int64_t{sheet[Line67IncomeTax]}, sign * int64_t{sheet[Line67LocalTax]},
       sign * int64_t{sheet[Line67Total]}},
  };
  out += '\n';
  PadRight(out, "", kCaptionWidth - 4);
  for (std::string_view column : {"소득세", "주민세", "계"}) PadLeft(out, column, kAmountWidth);
  out += '\n';
  for (const TaxRow& row : tax_rows) {
    PadRight(out, row.caption, kCaptionWidth - 4);
    for (int64_t value : {row.income, row.local, row.total}) PadLeft(out, Won(value), kAmountWidth);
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
