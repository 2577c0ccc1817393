// The values a text may state, and writing them out.
#include "engine/YearText.h"

#include "engine/EarnedIncome.h"
#include "engine/Explanations.h"
#include "engine/FormatAmount.h"
#include "engine/TaxYear.h"

namespace wendrup {
int64_t SalaryAtIncomeLimit(const TaxYear& y) {
  int64_t low = 0, high = int64_t{1} << 40;  // the amount at `low` is within the limit
  // Each round halves the gap, keeping low within the limit and high above it, until the two are
  // neighbours. If 5 were the answer and the gap 0 to 8, it would try 4 (low), 6 (high) and 5
  // (low), then return 5. This relies on the income amount never falling as the salary rises.
  while (high - low > 1) {
    const int64_t mid = low + (high - low) / 2;
    (EarnedIncomeAmount(y, mid) <= y.dependant_income_limit ? low : high) = mid;
  }
  return low;
}

namespace {

using K = YearValueKind;

void AppendValue(std::string& out, const YearValue& value, const TaxYear& year) {
  switch (value.kind) {
    case K::TenThousands:
      out += TenThousandsText(value.amount(year));
      return;
    case K::TenThousandsUngrouped:
      out += std::to_string(value.amount(year) / 10'000);
      out += "만원";
      return;
    case K::Percent:
      out += Explanations::Phrase(Percent{value.rate(year)});
      return;
    case K::Date:
      out += HintDateText(value.date(year));
      return;
    case K::Number:
      out += std::to_string(value.amount(year));
      return;
  }
}

}  // namespace

std::string TenThousandsText(int64_t won) {
  std::string text;
  AppendAmountText(won / 10'000, text);
  return text + "만원";
}

std::string YearText(std::string_view text, const TaxYear& year) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // Near the end of the text substr gives fewer than four characters, which cannot match.
    // "#####" gives the year and then one "#".
    if (text.substr(i, 4) == "####") {
      out += std::to_string(year.year);
      i += 3;
      continue;
    }
    // A "{" with no "}" after it is copied as it stands.
    const size_t end = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    if (end == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    // The loop does not stop at a match, so names in the table must be unique. An unknown name
    // writes nothing.
    for (const YearValue& value : kYearValues)
      if (value.name == name) AppendValue(out, value, year);
    i = end;
  }
  return out;
}

}  // namespace wendrup
