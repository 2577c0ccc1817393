// Filling the report template in one pass over its text.
#include "results/ReportBuilder.h"

#include <array>
#include <optional>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"

namespace wendrup {
namespace {

enum class Unit { Won, Persons, Caption };

struct Placeholder {
  std::string_view key;  // the text between "DATA(" and ")"
  Slot slot;
  Unit unit;
  bool turned_for_refund;  // line 67: shown negated when it is a refund
};

constexpr Placeholder kPlaceholders[] = {
    {"21", Line21Salary, Unit::Won, false},
    {"22", Line22EarnedIncomeDeduction, Unit::Won, false},
    {"23", Line23EarnedIncome, Unit::Won, false},
    {"24", Line24Self, Unit::Won, false},
    {"25", Line25Spouse, Unit::Won, false},
    {"80", Line26Count, Unit::Persons, false},
    {"26", Line26Dependents, Unit::Won, false},
    {"81", Line27Count, Unit::Persons, false},
    {"27", Line27Elderly, Unit::Won, false},
    {"82", Line28Count, Unit::Persons, false},
    {"28", Line28Disabled, Unit::Won, false},
    {"29", Line29FemaleHouseholder, Unit::Won, false},
    {"83", Line30Count, Unit::Persons, false},
    {"30", Line30ChildCare, Unit::Won, false},
    {"85", Line30_1Count, Unit::Persons, false},
    {"30_1", Line30_1BirthAdoption, Unit::Won, false},
    {"84", Line31Count, Unit::Persons, false},
    {"31", Line31MultiChild, Unit::Won, false},
    {"32", Line32Pension, Unit::Won, false},
    {"33", Line33RetirementPension, Unit::Won, false},
    {"34", Line34Insurance, Unit::Won, false},
    {"35", Line35Medical, Unit::Won, false},
    {"36", Line36Education, Unit::Won, false},
    {"37", Line37Housing, Unit::Won, false},
    {"38", Line38Donations, Unit::Won, false},
    {"39", Line39WeddingFuneralMoving, Unit::Won, false},
    {"40", Line40SpecialOrStandard, Unit::Won, false},
    {"42", Line42IncomeAfterDeductions, Unit::Won, false},
    {"43", Line43PersonalPension, Unit::Won, false},
    {"44", Line44PensionSavings, Unit::Won, false},
    {"45", Line45InvestmentUnion, Unit::Won, false},
    {"46", Line46Cards, Unit::Won, false},
    {"47", Line47StockUnion, Unit::Won, false},
    {"48", Line48LongTermStock, Unit::Won, false},
    {"49", Line49OtherDeductionsTotal, Unit::Won, false},
    {"50", Line50TaxBase, Unit::Won, false},
    {"51", Line51CalculatedTax, Unit::Won, false},
    {"55", Line55Reductions, Unit::Won, false},
    {"56", Line56EarnedIncomeCredit, Unit::Won, false},
    {"57", Line57TaxUnionCredit, Unit::Won, false},
    {"58", Line58HousingLoanCredit, Unit::Won, false},
    {"59", Line59PoliticalCredit, Unit::Won, false},
    {"60", Line60ForeignTaxCredit, Unit::Won, false},
    {"63", Line63CreditsTotal, Unit::Won, false},
    {"70", Line64IncomeTax, Unit::Won, false},
    {"71", Line64LocalTax, Unit::Won, false},
    {"64", Line64Total, Unit::Won, false},
    {"72", Line65IncomeTax, Unit::Won, false},
    {"73", Line65LocalTax, Unit::Won, false},
    {"65", Line65Total, Unit::Won, false},
    {"74", Line67IncomeTax, Unit::Won, true},
    {"75", Line67LocalTax, Unit::Won, true},
    {"67", Line67Total, Unit::Won, true},
    {"99", Line67Total, Unit::Caption, false},
};
static_assert(std::size(kPlaceholders) == 54);

// Placeholders by key, the two-digit keys at their number and "30_1" at 100,
// so each one in the template is found without a search.
constexpr int kThirtyOne = 100;
using PlaceholderIndex = std::array<const Placeholder*, 101>;

constexpr PlaceholderIndex MakeIndex() {
  PlaceholderIndex index{};
  for (const Placeholder& p : kPlaceholders)
    index[p.key == "30_1" ? kThirtyOne : (p.key[0] - '0') * 10 + (p.key[1] - '0')] = &p;
  return index;
}
constexpr PlaceholderIndex kIndex = MakeIndex();

// The index in kPlaceholders of the placeholder spelled `key`, or -1.
int FindPlaceholder(std::string_view key) {
  const Placeholder* p = nullptr;
  if (key == "30_1")
    p = kIndex[kThirtyOne];
  else if (key.size() == 2 && key[0] >= '0' && key[0] <= '9' && key[1] >= '0' && key[1] <= '9')
    p = kIndex[(key[0] - '0') * 10 + (key[1] - '0')];
  return p ? static_cast<int>(p - kPlaceholders) : -1;
}

void AppendValue(const Placeholder& p, const SettlementSheet& sheet, bool refund,
                 std::string& page) {
  if (p.unit == Unit::Caption) {
    page += refund ? kReportRefundCaption : kReportPaymentCaption;
    return;
  }
  int64_t value = sheet[p.slot];
  if (p.turned_for_refund && refund) value = -value;
  AppendAmountText(ToSlotValue(value), page);
  page += p.unit == Unit::Won ? "원" : "명";
}

}  // namespace

std::string_view TemplateFailureMessage(TemplateStatus status) {
  switch (status) {
    case TemplateStatus::NotFound:
      return "리소스를 찾을 수 없거나 불러올 수 없습니다.";
    case TemplateStatus::Unreadable:
      return "메모리를 할당할 수 없습니다.";
    case TemplateStatus::Loaded:
      break;
  }
  return {};
}

ReportBuilder::ReportBuilder(const ReportTemplate& source) : status_(source.status) {
  if (status_ != TemplateStatus::Loaded) return;
  const std::string_view text = source.text;
  constexpr std::string_view kOpen = "DATA(";
  size_ = text.size();

  size_t from = 0;
  for (size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen, at + 1)) {
    // Keys are at most four characters long: look no further for the ")".
    const size_t key_at = at + kOpen.size();
    size_t close = key_at;
    while (close < text.size() && close < key_at + 5 && text[close] != ')') ++close;
    if (close == text.size() || text[close] != ')') continue;
    const int placeholder = FindPlaceholder(text.substr(key_at, close - key_at));
    if (placeholder < 0) continue;  // not one of ours: it stays text
    pieces_.push_back({text.substr(from, at - from), placeholder});
    from = close + 1;
  }
  pieces_.push_back({text.substr(from), -1});
}

Report ReportBuilder::Build(const SettlementSheet& sheet) const {
  Report report{status_, {}};
  if (status_ != TemplateStatus::Loaded) return report;
  const bool refund = sheet[Line67Total] <= 0;
  std::string& page = report.page;
  page.reserve(size_ + pieces_.size() * 16);
  for (const Piece& piece : pieces_) {
    page += piece.text;
    if (piece.placeholder >= 0) AppendValue(kPlaceholders[piece.placeholder], sheet, refund, page);
  }
  return report;
}

Report BuildReport(const SettlementSheet& sheet, const ReportTemplate& source) {
  return ReportBuilder(source).Build(sheet);
}

}  // namespace wendrup
