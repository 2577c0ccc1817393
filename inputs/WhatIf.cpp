// The what-if table: raised fields computed, bisection over the results.
#include "inputs/WhatIf.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/LineCaptions.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/SheetInputs.h"

namespace wendrup {
namespace {

constexpr int kMaximumCount = 8;  // where the count arrows stop

// A binding to one of the texts the raised sheet keeps.
struct TextOf final : InputBinding {
  const std::string* text = nullptr;
  std::string_view CurrentText() const override { return *text; }
};

// The sheet of the given fields with at most one of them raised. Only the
// raised field's row is filled afresh for each computation.
class RaisedSheet {
 public:
  RaisedSheet(const TaxYear& year, const FieldValues& values)
      : year_(year), given_(values), values_(values), sheet_(year) {
    for (int i = 0; i < kInputSlotCount; ++i) {
      bindings_[i].text = &texts_[i];
      sheet_.Bind(static_cast<Slot>(i), &bindings_[i]);
    }
    FillSheetInputs(year_, values_, texts_);
  }
  RaisedSheet(const RaisedSheet&) = delete;
  RaisedSheet& operator=(const RaisedSheet&) = delete;

  const SettlementSheet& AsGiven() {
    Restore();
    return Compute();
  }

  // The sheet with field `i` at `value`, every other field as given.
  const SettlementSheet& With(int i, int32_t value) {
    if (raised_ != i) Restore();
    raised_ = i;
    values_[i] = value;
    FillRowInputs(year_, values_, kInputFields[i].row, texts_);
    return Compute();
  }

  int Computes() const { return computes_; }
  const TaxYear& Year() const { return year_; }

 private:
  void Restore() {
    if (raised_ < 0) return;
    values_[raised_] = given_[raised_];
    FillRowInputs(year_, values_, kInputFields[raised_].row, texts_);
    raised_ = -1;
  }
  const SettlementSheet& Compute() {
    sheet_.Compute();
    ++computes_;
    return sheet_;
  }

  const TaxYear& year_;
  const FieldValues& given_;
  FieldValues values_;
  int raised_ = -1;
  int computes_ = 0;
  std::array<std::string, kInputSlotCount> texts_;
  std::array<TextOf, kInputSlotCount> bindings_;
  SettlementSheet sheet_;
};

// One field raised by amounts up to the reach: its line and line 67 for
// each amount, computed once and remembered, so the searches share what
// they learnt.
class RaisedField {
 public:
  struct Point {
    int64_t raise;
    int32_t line;
    int32_t line67;
    int32_t line40;
    int32_t line50;
    int32_t line64;
  };

  RaisedField(RaisedSheet& sheet, int field, int32_t value, Slot line, const SettlementSheet& now)
      : sheet_(sheet), field_(field), value_(value), line_(line) {
    known_.push_back(PointOf(0, now));
  }

  const Point& At(int64_t raise) {
    for (const Point& p : known_)
      if (p.raise == raise) return p;
    known_.push_back(PointOf(raise, sheet_.With(field_, static_cast<int32_t>(value_ + raise))));
    return known_.back();
  }
  int32_t LineAt(int64_t raise) { return At(raise).line; }

  // The least raise in (lo, hi] whose line satisfies `reached`, given that
  // the line at lo does not and the line at hi does: as no line falls as
  // its field grows, every raise beyond a satisfying one satisfies too.
  template <typename Reached>
  int64_t LeastRaise(int64_t lo, int64_t hi, Reached reached) {
    return LeastPoint(lo, hi, [&reached](const Point& p) { return reached(p.line); });
  }
  // The same for a condition on the whole point that, once met, stays met
  // as the raise grows (line 67 and the tax base never rise as a field does).
  template <typename Reached>
  int64_t LeastPoint(int64_t lo, int64_t hi, Reached reached) {
    for (const Point& p : known_) {  // what is known already narrows it
      if (p.raise <= lo || p.raise >= hi) continue;
      if (reached(p))
        hi = p.raise;
      else
        lo = p.raise;
    }
    while (hi - lo > 1) {
      const int64_t mid = lo + (hi - lo) / 2;
      if (reached(At(mid)))
        hi = mid;
      else
        lo = mid;
    }
    return hi;
  }

 private:
  Point PointOf(int64_t raise, const SettlementSheet& sheet) const {
    return {raise,
            sheet[line_],
            sheet[Line67Total],
            sheet[Line40SpecialOrStandard],
            sheet[Line50TaxBase],
            sheet[Line64IncomeTax]};
  }

  RaisedSheet& sheet_;
  int field_;
  int32_t value_;
  Slot line_;
  std::vector<Point> known_;
};

int32_t StepOf(const InputField& field, int32_t value, int64_t reach) {
  switch (field.kind) {
    case FieldKind::Count:
      return value < kMaximumCount ? 1 : 0;
    case FieldKind::Switch:
      return value != 0 ? 0 : 1;
    default:
      return static_cast<int32_t>(std::min<int64_t>(kWhatIfAmountStep, reach));
  }
}

FieldWhatIf WhatIfOf(RaisedSheet& sheet, const SettlementSheet& now, const FieldValues& values,
                     int i) {
  const InputField& field = kInputFields[i];
  const int32_t value = values[i].value_or(0);
  const int64_t reach =
      std::min<int64_t>(kWhatIfReach, int64_t{std::numeric_limits<int32_t>::max()} - value);
  FieldWhatIf row;
  row.field = i;
  row.line = FieldLine(i);
  row.step = StepOf(field, value, reach);
  if (row.step == 0) return row;

  RaisedField raised(sheet, i, value, row.line, now);
  row.saving = int64_t{now[Line67Total]} - raised.At(row.step).line67;
  if (field.kind == FieldKind::Count || field.kind == FieldKind::Switch) return row;

  const int32_t start = now[row.line];
  const int32_t at_reach = raised.LineAt(reach);
  row.most_saving = int64_t{now[Line67Total]} - raised.At(reach).line67;
  if (at_reach == start) {  // flat all the way: it never starts, and nothing is left
    row.room = 0;
    return row;
  }
  // Most lines rise from the first won.
  const int64_t first =
      raised.LineAt(1) > start
          ? 1
          : raised.LeastRaise(1, reach, [start](int32_t at) { return at > start; });
  row.starts = static_cast<int32_t>(first - 1);
  if (raised.LineAt(reach - row.step) < at_reach) return row;  // still growing at the end
  row.room = static_cast<int32_t>(raised.LeastRaise(
      first - 1, reach - row.step, [at_reach](int32_t at) { return at == at_reach; }));
  return row;
}

// The threshold of the bracket below the one a tax base of `base` is taxed
// in, where a lower rate takes over; 0 when the base is in the lowest.
int64_t LowerThreshold(const TaxYear& year, int64_t base) {
  int64_t lower = 0;
  for (const TaxBracket& bracket : year.tax_brackets)
    if (bracket.threshold > 0 && bracket.threshold < base) lower = bracket.threshold;
  return lower;
}

std::optional<FieldPayoff> PayoffOf(RaisedSheet& sheet, const SettlementSheet& now,
                                    const FieldValues& values, int i) {
  const FieldKind kind = kInputFields[i].kind;
  if (kind == FieldKind::Count || kind == FieldKind::Switch) return std::nullopt;
  const int32_t value = values[i].value_or(0);
  const int64_t reach =
      std::min<int64_t>(kWhatIfReach, int64_t{std::numeric_limits<int32_t>::max()} - value);
  if (reach <= 0) return std::nullopt;
  const Slot line = FieldLine(i);
  RaisedField raised(sheet, i, value, line, now);
  using Point = RaisedField::Point;
  const int32_t now67 = now[Line67Total];
  const Point far = raised.At(reach);
  if (far.line67 >= now67) return std::nullopt;  // nothing within the reach saves anything

  FieldPayoff payoff;
  payoff.field = i;
  payoff.line67_now = now67;
  payoff.base_now = now[Line50TaxBase];
  // The least raise that saves all that the field can save.
  int64_t amount =
      raised.LeastPoint(0, reach, [&far](const Point& p) { return p.line67 <= far.line67; });
  if (amount == reach && raised.At(reach - 1).line67 > far.line67) {
    amount = std::min<int64_t>(kWhatIfAmountStep, reach);  // still saving at the end
    payoff.end = PayoffEnd::Step;
  } else if (raised.At(amount).line64 == 0) {
    payoff.end = PayoffEnd::TaxGone;
  } else if (far.line50 < payoff.base_now) {
    // The tax follows the tax base, but line 67 can stop a few won before
    // the base does, as the tax is cut to the won: the end is where the
    // base stops. There the field's line is at its limit, or another line
    // takes back what it gives (retirement pension and pension savings
    // share one ceiling).
    amount = raised.LeastPoint(0, reach, [&far](const Point& p) { return p.line50 <= far.line50; });
    payoff.end = raised.LineAt(amount) == far.line ? PayoffEnd::Limit : PayoffEnd::NoMore;
  } else {
    payoff.end = PayoffEnd::CreditedPart;  // the base stays: all it saves is a credit
  }
  // A line that does not grow from the first won: either a threshold of
  // spending, which saves nothing until it is passed, or a part a credit
  // takes first (the political donation's credited part), which saves more
  // than the deduction after it.
  const int32_t line_now = now[line];
  if (payoff.end != PayoffEnd::Step && raised.LineAt(1) == line_now) {
    const int64_t starts =
        raised.LineAt(amount) == line_now
            ? amount
            : raised.LeastRaise(1, amount, [line_now](int32_t at) { return at > line_now; }) - 1;
    if (starts > 0 && raised.At(starts).line67 < now67) {
      if (starts < amount || payoff.end != PayoffEnd::TaxGone) payoff.end = PayoffEnd::CreditedPart;
      amount = starts;
    } else {
      payoff.idle = static_cast<int32_t>(starts);
    }
  }
  // A special deduction saves nothing while the specials stay under the
  // standard deduction that line 40 takes in their place.
  if (line >= Line34Insurance && line <= Line39WeddingFuneralMoving &&
      now[Line40SpecialOrStandard] == sheet.Year().standard_deduction &&
      raised.At(amount).line40 > now[Line40SpecialOrStandard]) {
    const int32_t standard = now[Line40SpecialOrStandard];
    payoff.under_standard =
        static_cast<int32_t>(raised.LeastPoint(0, amount, [standard](const Point& p) {
          return p.line40 > standard;
        }) - 1);
  }
  // Each won above a lower bracket saves at the higher rate.
  if (const int64_t lower = LowerThreshold(sheet.Year(), payoff.base_now);
      lower > 0 && raised.At(amount).line50 <= lower) {
    const int64_t at =
        raised.LeastPoint(0, amount, [lower](const Point& p) { return p.line50 <= lower; });
    if (at < amount) {
      amount = at;
      payoff.end = PayoffEnd::LowerRate;
      payoff.lower_threshold = lower;
    }
  }
  const Point after = raised.At(amount);
  payoff.amount = static_cast<int32_t>(amount);
  payoff.line67_after = after.line67;
  payoff.saving = int64_t{now67} - after.line67;
  if (payoff.saving <= 0) return std::nullopt;
  return payoff;
}

// Each field's line, worked out once from the captions.
const std::array<Slot, kFieldCount>& FieldLines() {
  static const std::array<Slot, kFieldCount> lines = [] {
    std::array<Slot, kFieldCount> table{};
    for (int i = 0; i < kFieldCount; ++i) {
      const std::string caption = RowCaption(kInputFields[i]);
      const std::string_view number =
          std::string_view(caption).substr(0, caption.find_first_not_of("0123456789-"));
      table[i] = Line21Salary;
      for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot)
        if (LineNumber(static_cast<Slot>(slot)) == number && caption.size() > number.size() &&
            caption[number.size()] == '.') {
          table[i] = static_cast<Slot>(slot);
          break;
        }
    }
    return table;
  }();
  return lines;
}

}  // namespace

Slot FieldLine(int field) { return FieldLines()[field]; }

std::string_view LineNumber(Slot line) {
  const std::string_view caption = LineCaption(line);
  return caption.substr(0, caption.find('.'));
}

WhatIfTable ComputeWhatIf(const TaxYear& year, const FieldValues& values,
                          const FieldSet& left_out) {
  RaisedSheet sheet(year, values);
  const SettlementSheet now = sheet.AsGiven();  // a copy: the sheet computes on
  WhatIfTable table;
  table.year = &year;
  table.line67_total = now[Line67Total];
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string_view name = kInputFields[i].name;
    if (name == kSlotNames[TotalSalary] || name == kSlotNames[WithheldIncomeTax]) continue;
    if (left_out.test(static_cast<size_t>(i))) continue;
    table.rows.push_back(WhatIfOf(sheet, now, values, i));
  }
  table.computes = sheet.Computes();
  return table;
}

std::vector<FieldPayoff> ComputePayoffs(const TaxYear& year, const FieldValues& values,
                                        const std::vector<int>& fields) {
  RaisedSheet sheet(year, values);
  const SettlementSheet now = sheet.AsGiven();
  std::vector<FieldPayoff> payoffs;
  for (const int i : fields)
    if (std::optional<FieldPayoff> payoff = PayoffOf(sheet, now, values, i))
      payoffs.push_back(*payoff);
  return payoffs;
}

}  // namespace wendrup
