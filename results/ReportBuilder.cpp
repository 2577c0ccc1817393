// Filling the report template in one pass over its text.
#include "results/ReportBuilder.h"

#include <array>
#include <optional>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"
#include "engine/ResultLines.h"

namespace wendrup {
namespace {

enum class Unit { Won, Persons, Caption };

struct Placeholder {
  std::string_view key;  // the text between "DATA(" and ")"
  Slot slot;
  Unit unit;
};

// Every value of the result lines, then line 67's caption.
using Placeholders = std::array<Placeholder, ShownValueCount() + 1>;

constexpr Placeholders MakePlaceholders() {
  Placeholders all{};
  size_t n = 0;
  const auto add = [&](const LineValue& value) {
    all[n++] = {value.placeholder, value.slot,
                value.unit == LineUnit::Won ? Unit::Won : Unit::Persons};
  };
  for (const ResultLine& line : kResultLines) {
    if (line.count) add(*line.count);
    add(line.amount);
  }
  for (const TaxLine& line : kTaxLines)
    for (const LineValue& column : line.columns) add(column);
  all[n] = {kLine67CaptionPlaceholder, Line67Total, Unit::Caption};
  return all;
}
constexpr Placeholders kPlaceholders = MakePlaceholders();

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
  return p ? static_cast<int>(p - kPlaceholders.data()) : -1;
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
