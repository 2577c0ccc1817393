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
};

constexpr Placeholder kPlaceholders[] = {
    {"21", Line21Salary, Unit::Won},
    {"22", Line22EarnedIncomeDeduction, Unit::Won},
    {"23", Line23EarnedIncome, Unit::Won},
    {"24", Line24Self, Unit::Won},
    {"25", Line25Spouse, Unit::Won},
    {"80", Line26Count, Unit::Persons},
    {"26", Line26Dependents, Unit::Won},
    {"81", Line27Count, Unit::Persons},
    {"27", Line27Elderly, Unit::Won},
    {"82", Line28Count, Unit::Persons},
    {"28", Line28Disabled, Unit::Won},
    {"29", Line29FemaleHouseholder, Unit::Won},
    {"83", Line30Count, Unit::Persons},
    {"30", Line30ChildCare, Unit::Won},
    {"85", Line30_1Count, Unit::Persons},
    {"30_1", Line30_1BirthAdoption, Unit::Won},
    {"84", Line31Count, Unit::Persons},
    {"31", Line31MultiChild, Unit::Won},
    {"32", Line32Pension, Unit::Won},
    {"33", Line33RetirementPension, Unit::Won},
    {"34", Line34Insurance, Unit::Won},
    {"35", Line35Medical, Unit::Won},
    {"36", Line36Education, Unit::Won},
    {"37", Line37Housing, Unit::Won},
    {"38", Line38Donations, Unit::Won},
    {"39", Line39WeddingFuneralMoving, Unit::Won},
    {"40", Line40SpecialOrStandard, Unit::Won},
    {"42", Line42IncomeAfterDeductions, Unit::Won},
    {"43", Line43PersonalPension, Unit::Won},
    {"44", Line44PensionSavings, Unit::Won},
    {"45", Line45InvestmentUnion, Unit::Won},
    {"46", Line46Cards, Unit::Won},
    {"47", Line47StockUnion, Unit::Won},
    {"48", Line48LongTermStock, Unit::Won},
    {"49", Line49OtherDeductionsTotal, Unit::Won},
    {"50", Line50TaxBase, Unit::Won},
    {"51", Line51CalculatedTax, Unit::Won},
    {"55", Line55Reductions, Unit::Won},
    {"56", Line56EarnedIncomeCredit, Unit::Won},
    {"57", Line57TaxUnionCredit, Unit::Won},
    {"58", Line58HousingLoanCredit, Unit::Won},
    {"59", Line59PoliticalCredit, Unit::Won},
    {"60", Line60ForeignTaxCredit, Unit::Won},
    {"63", Line63CreditsTotal, Unit::Won},
    {"70", Line64IncomeTax, Unit::Won},
    {"71", Line64LocalTax, Unit::Won},
    {"64", Line64Total, Unit::Won},
    {"72", Line65IncomeTax, Unit::Won},
    {"73", Line65LocalTax, Unit::Won},
    {"65", Line65Total, Unit::Won},
    {"74", Line67IncomeTax, Unit::Won},
    {"75", Line67LocalTax, Unit::Won},
    {"67", Line67Total, Unit::Won},
    {"99", Line67Total, Unit::Caption},
};
static_assert(
    [] {
      for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
        int values = 0;
        for (const Placeholder& p : kPlaceholders)
          values += p.slot == slot && p.unit != Unit::Caption;
        if (values != 1) return false;
      }
      return true;
    }(),
    "one placeholder for the value of each computed line");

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
  AppendAmountText(ShownValue(sheet, p.slot), page);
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
  const bool refund = IsRefund(sheet);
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
