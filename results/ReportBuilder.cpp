// Filling the report template in one pass over its text.
#include "results/ReportBuilder.h"

#include <array>
#include <optional>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"
#include "engine/ResultLines.h"

namespace wendrup {
namespace {

enum class Unit { Won, Persons, LineCaption, Line67Caption };

struct Placeholder {
  std::string_view key;  // the text between "DATA(" or "CAPTION(" and ")"
  Slot slot;
  Unit unit;
  std::string_view caption = {};  // a line caption's text, as the report shows it
};

// Every value of the result lines, then line 67's caption; then each line's
// caption, under the key of the line's amount (of the total, in the tax table).
constexpr int kValueCount = ShownValueCount() + 1;
constexpr bool HasOwnCaption(const TaxLine& line) { return line.caption != kLine67RefundCaption; }
constexpr int kCaptionCount = [] {
  int n = static_cast<int>(std::size(kResultLines));
  for (const TaxLine& line : kTaxLines) n += HasOwnCaption(line) ? 1 : 0;
  return n;
}();
using Placeholders = std::array<Placeholder, kValueCount + kCaptionCount>;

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
  all[n++] = {kLine67CaptionPlaceholder, Line67Total, Unit::Line67Caption};
  for (const ResultLine& line : kResultLines)
    all[n++] = {line.amount.placeholder, line.amount.slot, Unit::LineCaption,
                line.report_caption.empty() ? line.caption : line.report_caption};
  for (const TaxLine& line : kTaxLines)
    if (HasOwnCaption(line))  // line 67's is the one above, by the sign
      all[n++] = {line.columns[2].placeholder, line.columns[2].slot, Unit::LineCaption,
                  line.caption};
  return all;
}
constexpr Placeholders kPlaceholders = MakePlaceholders();

// Placeholders by key, the two-digit keys at their number and "30_1" at 100,
// so each one in the template is found without a search: values and captions
// apart, as a line's caption shares its amount's key.
constexpr int kThirtyOne = 100;
using PlaceholderIndex = std::array<const Placeholder*, 101>;

constexpr PlaceholderIndex MakeIndex(bool captions) {
  PlaceholderIndex index{};
  for (const Placeholder& p : kPlaceholders) {
    if ((p.unit == Unit::LineCaption) != captions) continue;
    index[p.key == "30_1" ? kThirtyOne : (p.key[0] - '0') * 10 + (p.key[1] - '0')] = &p;
  }
  return index;
}
constexpr PlaceholderIndex kValueIndex = MakeIndex(false);
constexpr PlaceholderIndex kCaptionIndex = MakeIndex(true);

// The index in kPlaceholders of the placeholder spelled `key` in `index`, or -1.
int FindPlaceholder(const PlaceholderIndex& index, std::string_view key) {
  const Placeholder* p = nullptr;
  if (key == "30_1")
    p = index[kThirtyOne];
  else if (key.size() == 2 && key[0] >= '0' && key[0] <= '9' && key[1] >= '0' && key[1] <= '9')
    p = index[(key[0] - '0') * 10 + (key[1] - '0')];
  return p ? static_cast<int>(p - kPlaceholders.data()) : -1;
}

// A caption as the report shows it: the panel's caption with a blank after
// its line number, unless the line spells it for the report itself.
void AppendCaption(const Placeholder& p, std::string& page) {
  const size_t dot = p.caption.find('.');
  if (dot == std::string_view::npos || p.caption.substr(dot + 1, 1) == " ") {
    page += p.caption;
    return;
  }
  page += p.caption.substr(0, dot + 1);
  page += ' ';
  page += p.caption.substr(dot + 1);
}

void AppendValue(const Placeholder& p, const SettlementSheet& sheet, bool refund,
                 std::string& page) {
  switch (p.unit) {
    case Unit::Line67Caption:
      page += refund ? kReportRefundCaption : kReportPaymentCaption;
      return;
    case Unit::LineCaption:
      AppendCaption(p, page);
      return;
    case Unit::Won:
    case Unit::Persons:
      AppendAmountText(ShownValue(sheet, p.slot), page);
      page += p.unit == Unit::Won ? "원" : "명";
      return;
  }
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
  constexpr std::string_view kValue = "DATA(", kCaption = "CAPTION(";
  size_ = text.size();

  size_t from = 0;
  size_t value_at = text.find(kValue), caption_at = text.find(kCaption);
  while (value_at != std::string_view::npos || caption_at != std::string_view::npos) {
    const bool caption = caption_at < value_at;
    const size_t at = caption ? caption_at : value_at;
    if (caption)
      caption_at = text.find(kCaption, at + 1);
    else
      value_at = text.find(kValue, at + 1);
    // Keys are at most four characters long: look no further for the ")".
    const size_t key_at = at + (caption ? kCaption : kValue).size();
    size_t close = key_at;
    while (close < text.size() && close < key_at + 5 && text[close] != ')') ++close;
    if (close == text.size() || text[close] != ')' || at < from) continue;
    const int placeholder = FindPlaceholder(caption ? kCaptionIndex : kValueIndex,
                                            text.substr(key_at, close - key_at));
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
