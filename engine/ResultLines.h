// The result lines in the order a reader meets them: each line's slot,
// caption, group, unit and report placeholder, in one table that the result
// panel, the settle tool, the report and the explanations all read.
// Captions and group names are as the panel shows them and may hold line
// breaks; OneLine gives the text for one line.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/Slots.h"

namespace wendrup {

enum class LineUnit { Won, Persons };

// One value a line shows: its slot, its unit and the key of its report
// placeholder, the text between "DATA(" and ")".
struct LineValue {
  Slot slot;
  LineUnit unit;
  std::string_view placeholder;
};

// A line of the lines table: an amount, and a head count beside some.
struct ResultLine {
  std::string_view caption;
  std::string_view group;  // the group the line stands in, empty for none
  LineValue amount;
  std::optional<LineValue> count = std::nullopt;
  // The caption as the report spaces it, where that is more than the caption
  // with a blank after the line's number, which the report shows otherwise.
  std::string_view report_caption = {};
};

constexpr LineValue LineAmount(Slot slot, std::string_view placeholder) {
  return {slot, LineUnit::Won, placeholder};
}
constexpr LineValue HeadCount(Slot slot, std::string_view placeholder) {
  return {slot, LineUnit::Persons, placeholder};
}

inline constexpr std::string_view kBasicGroup = "\n\n기본공제";
inline constexpr std::string_view kAdditionalGroup = "\n\n\n추가공제";
inline constexpr std::string_view kSpecialGroup = "\n\n\n\n\n특별공제";
inline constexpr std::string_view kOtherGroup = "\n\n\n\n그 밖의 \n소득공제";
inline constexpr std::string_view kCreditsGroup = "\n\n\n\n세액공제\n   및\n세액감면";

inline constexpr ResultLine kResultLines[] = {
    {"21.총급여", {}, LineAmount(Line21Salary, "21")},
    {"22.근로소득공제", {}, LineAmount(Line22EarnedIncomeDeduction, "22")},
    {"23.근로소득금액", {}, LineAmount(Line23EarnedIncome, "23")},
    {"24.본인", kBasicGroup, LineAmount(Line24Self, "24")},
    {"25.배우자", kBasicGroup, LineAmount(Line25Spouse, "25")},
    {"26.부양가족", kBasicGroup, LineAmount(Line26Dependents, "26"), HeadCount(Line26Count, "80")},
    {"27.경로우대", kAdditionalGroup, LineAmount(Line27Elderly, "27"),
     HeadCount(Line27Count, "81")},
    {"28.장애인", kAdditionalGroup, LineAmount(Line28Disabled, "28"), HeadCount(Line28Count, "82")},
    {"29.부녀자", kAdditionalGroup, LineAmount(Line29FemaleHouseholder, "29")},
    {"30.자녀양육비", kAdditionalGroup, LineAmount(Line30ChildCare, "30"),
     HeadCount(Line30Count, "83")},
    {"30-1.출산·입양자", kAdditionalGroup, LineAmount(Line30_1BirthAdoption, "30_1"),
     HeadCount(Line30_1Count, "85")},
    {"31.다자녀추가공제", {}, LineAmount(Line31MultiChild, "31"), HeadCount(Line31Count, "84")},
    {"32.연금보험료공제", {}, LineAmount(Line32Pension, "32")},
    {"33.퇴직연금소득공제", {}, LineAmount(Line33RetirementPension, "33")},
    {"34.보험료", kSpecialGroup, LineAmount(Line34Insurance, "34")},
    {"35.의료비", kSpecialGroup, LineAmount(Line35Medical, "35")},
    {"36.교육비", kSpecialGroup, LineAmount(Line36Education, "36")},
    {"37.주택자금", kSpecialGroup, LineAmount(Line37Housing, "37")},
    {"38.기부금", kSpecialGroup, LineAmount(Line38Donations, "38")},
    {"39.혼인/이사/장례비", kSpecialGroup, LineAmount(Line39WeddingFuneralMoving, "39"), {},
     "39. 혼인/ 이사/ 장례비"},
    {"40.계(또는 표준공제)", kSpecialGroup, LineAmount(Line40SpecialOrStandard, "40"), {},
     "40. 계 (또는 표준공제)"},
    {"42.차감소득금액", {}, LineAmount(Line42IncomeAfterDeductions, "42")},
    {"43.개인연금저축소득공제", kOtherGroup, LineAmount(Line43PersonalPension, "43")},
    {"44.연금저축소득공제", kOtherGroup, LineAmount(Line44PensionSavings, "44")},
    {"45.투자조합출자등소득공제", kOtherGroup, LineAmount(Line45InvestmentUnion, "45"), {},
     "45. 투자조합출자등 소득공제"},
    {"46.신용카드등소득공제", kOtherGroup, LineAmount(Line46Cards, "46"), {},
     "46. 신용카드 등 소득공제"},
    {"47.우리사주조합소득공제", kOtherGroup, LineAmount(Line47StockUnion, "47")},
    {"48.장기주식형저축", kOtherGroup, LineAmount(Line48LongTermStock, "48")},
    {"49.그 밖의 소득공제 계", kOtherGroup, LineAmount(Line49OtherDeductionsTotal, "49")},
    {"50.종합소득과세표준", {}, LineAmount(Line50TaxBase, "50")},
    {"51.산출세액", {}, LineAmount(Line51CalculatedTax, "51")},
    {"55.감면세액 계", kCreditsGroup, LineAmount(Line55Reductions, "55")},
    {"56.근로소득", kCreditsGroup, LineAmount(Line56EarnedIncomeCredit, "56")},
    {"57.납세조합공제", kCreditsGroup, LineAmount(Line57TaxUnionCredit, "57")},
    {"58.주택차입금", kCreditsGroup, LineAmount(Line58HousingLoanCredit, "58")},
    {"59.기부정치자금", kCreditsGroup, LineAmount(Line59PoliticalCredit, "59")},
    {"60.외국납부", kCreditsGroup, LineAmount(Line60ForeignTaxCredit, "60")},
    {"63.세액공제 계", kCreditsGroup, LineAmount(Line63CreditsTotal, "63")},
};

// Line 67 is an amount still to pay or a refund, by the sign of Line67Total.
inline constexpr std::string_view kLine67PaymentCaption = "67.납부해야할\n   예상금액";
inline constexpr std::string_view kLine67RefundCaption = "67.환급받을\n   예상금액";
// The report's placeholder for line 67's caption.
inline constexpr std::string_view kLine67CaptionPlaceholder = "99";

// The columns of the tax table.
inline constexpr std::array<std::string_view, 3> kTaxColumnCaptions = {"소득세", "주민세", "계"};

// A line of the tax table: income tax, local tax and their total. Line 67
// stands under the refund caption here; LineCaption picks by the sign.
struct TaxLine {
  std::string_view caption;
  std::array<LineValue, 3> columns;
};

inline constexpr TaxLine kTaxLines[] = {
    {"64.결정세액",
     {LineAmount(Line64IncomeTax, "70"), LineAmount(Line64LocalTax, "71"),
      LineAmount(Line64Total, "64")}},
    {"65.기납부세액",
     {LineAmount(Line65IncomeTax, "72"), LineAmount(Line65LocalTax, "73"),
      LineAmount(Line65Total, "65")}},
    {kLine67RefundCaption,
     {LineAmount(Line67IncomeTax, "74"), LineAmount(Line67LocalTax, "75"),
      LineAmount(Line67Total, "67")}},
};

// How many values the two tables show together.
constexpr int ShownValueCount() {
  int values = 3 * static_cast<int>(std::size(kTaxLines));
  for (const ResultLine& line : kResultLines) values += line.count ? 2 : 1;
  return values;
}

// How many runs of lines share a group.
constexpr int GroupCount() {
  int groups = 0;
  std::string_view group;
  for (const ResultLine& line : kResultLines) {
    if (!line.group.empty() && line.group != group) ++groups;
    group = line.group;
  }
  return groups;
}

// Every computed slot is shown, each once.
static_assert(
    [] {
      if (ShownValueCount() != kLastComputedSlot - kFirstComputedSlot + 1) return false;
      std::array<int, kSlotCount> shown{};
      for (const ResultLine& line : kResultLines) {
        ++shown[line.amount.slot];
        if (line.count) ++shown[line.count->slot];
      }
      for (const TaxLine& line : kTaxLines)
        for (const LineValue& column : line.columns) ++shown[column.slot];
      for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot)
        if (shown[slot] != 1) return false;
      return true;
    }(),
    "each computed slot shown once");

}  // namespace wendrup
