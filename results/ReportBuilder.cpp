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
  std::string_view caption = {};         // a line's caption, as the panel shows it
  std::string_view report_caption = {};  // and as the page does, when spelt apart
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
    all[n++] = {line.amount.placeholder, line.amount.slot, Unit::LineCaption, line.caption,
                line.report_caption};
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

// A line's caption as the page shows it: its own report spelling, or the
// panel's caption with a blank after the line's number.
void AppendCaption(const Placeholder& p, std::string& page) {
  if (!p.report_caption.empty()) {
    page += p.report_caption;
    return;
  }
  const size_t dot = p.caption.find('.') + 1;
  page += p.caption.substr(0, dot);
  page += ' ';
  page += p.caption.substr(dot);
}

void AppendValue(const Placeholder& p, const SettlementSheet& sheet, bool refund,
                 std::string& page) {
  switch (p.unit) {
    case Unit::Line67Caption:
      page += refund ? kReportRefundCaption : kReportPaymentCaption;
      return;
    case Unit::LineCaption:  // joined to the text when the template was split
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
  constexpr std::string_view kValue = "DATA", kCaption = "CAPTION";
  size_ = text.size();

  // Each "(" of the template, after one of the two words, may open a
  // placeholder. A caption never changes, so it joins the text around it:
  // a run that holds one is kept in runs_, as its offset and size there.
  struct Run {
    std::string_view text;  // in the template, unless joined
    bool joined = false;    // then at offset in runs_, size bytes long
    size_t offset = 0, size = 0;
    int placeholder = -1;
  };
  std::vector<Run> runs;
  runs.reserve(kValueCount + 1);
  bool joining = false;  // the run so far is in runs_
  size_t joined_from = 0;
  const auto end_run = [&](std::string_view tail, int placeholder) {
    if (!joining) {
      runs.push_back({tail, false, 0, 0, placeholder});
      return;
    }
    runs_ += tail;
    runs.push_back({{}, true, joined_from, runs_.size() - joined_from, placeholder});
    joining = false;
  };

  size_t from = 0;
  for (size_t open = text.find('('); open != std::string_view::npos;
       open = text.find('(', open + 1)) {
    const std::string_view before = text.substr(from, open - from);
    const bool caption = before.ends_with(kCaption);
    if (!caption && !before.ends_with(kValue)) continue;
    // Keys are at most four characters long: look no further for the ")".
    const size_t key_at = open + 1;
    size_t close = key_at;
    while (close < text.size() && close < key_at + 5 && text[close] != ')') ++close;
    if (close == text.size() || text[close] != ')') continue;
    const int placeholder = FindPlaceholder(caption ? kCaptionIndex : kValueIndex,
                                            text.substr(key_at, close - key_at));
    if (placeholder < 0) continue;  // not one of ours: it stays text
    const std::string_view run = text.substr(from, open - from - (caption ? kCaption : kValue).size());
    from = close + 1;
    if (caption) {
      if (!joining) {
        joining = true;
        joined_from = runs_.size();
      }
      runs_ += run;
      AppendCaption(kPlaceholders[placeholder], runs_);
    } else {
      end_run(run, placeholder);
    }
  }
  end_run(text.substr(from), -1);

  // Only now is runs_ whole, so the views into it hold.
  pieces_.reserve(runs.size());
  for (const Run& run : runs)
    pieces_.push_back(
        {run.joined ? std::string_view(runs_).substr(run.offset, run.size) : run.text,
         run.placeholder});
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
