// The caption table of the computed lines.
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

struct Caption {
  Slot slot;
  std::string_view text;
};

constexpr Caption kCaptions[] = {
    {Line21Salary, "21.총급여"},
    {Line22EarnedIncomeDeduction, "22.근로소득공제"},
    {Line23EarnedIncome, "23.근로소득금액"},
    {Line24Self, "24.본인"},
    {Line25Spouse, "25.배우자"},
    {Line26Dependents, "26.부양가족"},
    {Line27Elderly, "27.경로우대"},
    {Line28Disabled, "28.장애인"},
    {Line29FemaleHouseholder, "29.부녀자"},
    {Line30ChildCare, "30.자녀양육비"},
    {Line30_1BirthAdoption, "30-1.출산·입양자"},
    {Line31MultiChild, "31.다자녀추가공제"},
    {Line32Pension, "32.연금보험료공제"},
    {Line33RetirementPension, "33.퇴직연금소득공제"},
    {Line34Insurance, "34.보험료"},
    {Line35Medical, "35.의료비"},
    {Line36Education, "36.교육비"},
    {Line37Housing, "37.주택자금"},
    {Line38Donations, "38.기부금"},
    {Line39WeddingFuneralMoving, "39.혼인/이사/장례비"},
    {Line40SpecialOrStandard, "40.계(또는 표준공제)"},
    {Line42IncomeAfterDeductions, "42.차감소득금액"},
    {Line43PersonalPension, "43.개인연금저축소득공제"},
    {Line44PensionSavings, "44.연금저축소득공제"},
    {Line45InvestmentUnion, "45.투자조합출자등소득공제"},
    {Line46Cards, "46.신용카드등소득공제"},
    {Line47StockUnion, "47.우리사주조합소득공제"},
    {Line48LongTermStock, "48.장기주식형저축"},
    {Line49OtherDeductionsTotal, "49.그 밖의 소득공제 계"},
    {Line50TaxBase, "50.종합소득과세표준"},
    {Line51CalculatedTax, "51.산출세액"},
    {Line55Reductions, "55.감면세액 계"},
    {Line56EarnedIncomeCredit, "56.근로소득"},
    {Line57TaxUnionCredit, "57.납세조합공제"},
    {Line58HousingLoanCredit, "58.주택차입금"},
    {Line59PoliticalCredit, "59.기부정치자금"},
    {Line60ForeignTaxCredit, "60.외국납부"},
    {Line63CreditsTotal, "63.세액공제 계"},
    {Line64IncomeTax, "64.결정세액"},
    {Line65IncomeTax, "65.기납부세액"},
};

// The line whose caption a slot shows.
Slot CaptionedLine(Slot slot) {
  switch (slot) {
    case Line26Count:
      return Line26Dependents;
    case Line27Count:
      return Line27Elderly;
    case Line28Count:
      return Line28Disabled;
    case Line30Count:
      return Line30ChildCare;
    case Line31Count:
      return Line31MultiChild;
    case Line30_1Count:
      return Line30_1BirthAdoption;
    case Line64LocalTax:
    case Line64Total:
      return Line64IncomeTax;
    case Line65LocalTax:
    case Line65Total:
      return Line65IncomeTax;
    default:
      return slot;
  }
}

}  // namespace

std::string_view LineCaption(Slot slot, bool refund) {
  if (slot == Line67IncomeTax || slot == Line67LocalTax || slot == Line67Total)
    return refund ? kLine67RefundCaption : kLine67PaymentCaption;
  const Slot line = CaptionedLine(slot);
  for (const Caption& caption : kCaptions)
    if (caption.slot == line) return caption.text;
  return {};
}

std::string OneLine(std::string_view caption) {
  std::string out;
  bool blank = true;  // drops leading blanks
  for (const char c : caption) {
    if (c == ' ' || c == '\n') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

}  // namespace wendrup
