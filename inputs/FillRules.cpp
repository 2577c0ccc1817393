// The fill rules and the form's number reading.
#include "inputs/FillRules.h"

#include <algorithm>
#include <string>

#include "engine/Arithmetic.h"
#include "engine/Explanations.h"
#include "engine/FormatAmount.h"
#include "engine/ReadAmount.h"
#include "engine/TaxYear.h"
#include "inputs/PaymentPrompts.h"

namespace wendrup {
namespace {

constexpr const TaxYear& kYear = SettlementYear();

// A count typed by hand is not limited, so its product may leave 32 bits.
int32_t PerHead(int32_t count, int64_t amount) {
  return ToSlotValue(count * amount);
}

// The exact product truncated toward zero; it always fits, as every rate is
// below 1.
int32_t Share(int32_t value, Rate rate) { return static_cast<int32_t>(ApplyRate(value, rate)); }

std::string WithoutSeparators(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',') out += c;
  return out;
}

}  // namespace

int32_t PerHeadBasic(int32_t count) { return PerHead(count, kYear.basic_per_head); }
int32_t PerHeadElderly65To69(int32_t count) {
  return PerHead(count, kYear.elderly_65_to_69_per_head);
}
int32_t PerHeadElderly70Plus(int32_t count) {
  return PerHead(count, kYear.elderly_70_plus_per_head);
}
int32_t PerHeadDisabled(int32_t count) { return PerHead(count, kYear.disabled_per_head); }
int32_t PerHeadChildCare(int32_t count) { return PerHead(count, kYear.child_care_per_head); }
int32_t PerHeadBirthAdoption(int32_t count) {
  return PerHead(count, kYear.birth_adoption_per_head);
}
int32_t PerWeddingFuneralMoving(int32_t count) {
  return PerHead(count, kYear.wedding_funeral_moving_per_case);
}
int32_t FemaleHouseholderAmount(int32_t) { return kYear.female_householder; }

int32_t SavingsPayment(int32_t payment) {
  if (payment < kYear.fill_savings_minimum_payment) return 0;
  return Share(payment, kYear.fill_savings_rate);
}

int32_t PersonalPensionPayment(int32_t payment) {
  if (payment < kYear.fill_savings_minimum_payment) return 0;
  return std::min(Share(payment, kYear.fill_savings_rate), kYear.fill_personal_pension_ceiling);
}

int32_t LongTermStockPayment(int32_t payment) {
  if (payment < 1) return 0;
  return std::min(Share(payment, kYear.fill_long_term_stock_rate),
                  kYear.fill_long_term_stock_ceiling);
}

int32_t InvestmentTo2006(int32_t investment) {
  return investment < 1 ? 0 : Share(investment, kYear.fill_investment_to_2006_rate);
}

int32_t InvestmentFrom2007(int32_t investment) {
  return investment < 1 ? 0 : Share(investment, kYear.fill_investment_from_2007_rate);
}

int32_t PoliticalDonationAboveCredit(int32_t donation) {
  if (donation < kYear.fill_political_credited_part) return 0;
  return donation - kYear.fill_political_credited_part;
}

int32_t PensionEstimate(int32_t salary) {
  return std::min(Share(salary, kYear.pension_estimate_rate), kYear.PensionEstimateCeiling());
}

int32_t HealthEstimate(int32_t salary) {
  if (salary >= kYear.health_estimate_ceiling_salary) return kYear.health_estimate_ceiling;
  return std::min(Share(salary, kYear.health_estimate_rate), kYear.health_estimate_ceiling);
}

int32_t EmploymentEstimate(int32_t salary) {
  const int32_t estimate = Share(salary, kYear.employment_estimate_rate);
  if (estimate < kYear.employment_estimate_floor) return 0;
  return std::min(estimate, kYear.employment_estimate_ceiling);
}

int32_t RowAmount(FillRule rule, int32_t number, FillRule partner_rule, int32_t partner_number) {
  int64_t amount = rule ? rule(number) : 0;
  if (partner_rule) amount += partner_rule(partner_number);
  return ToSlotValue(amount);
}

namespace {

std::string Number(int32_t number, std::string_view unit) {
  std::string text;
  AppendAmountText(number, text);
  return text + std::string(unit);
}

// A share of a payment below its minimum fills nothing; else its rate,
// cut to the won, and its ceiling when it has one.
std::string ShareWorking(int32_t payment, int32_t minimum, Rate rate, int32_t ceiling,
                         int32_t filled) {
  using E = Explanations;
  if (payment < minimum && minimum > 1)
    return E::Phrase(Won{payment}, ", ", Won{minimum}, " 미만이라 ", Won{filled});
  if (payment < minimum) return E::Phrase(Won{payment}, ", 0원 이하라 ", Won{filled});
  std::string text = E::Phrase(Won{payment}, " × ", Percent{rate}, " = ", CutWon{payment * rate});
  if (ceiling > 0 && payment * rate > ceiling)
    text += E::Phrase(", 한도 ", Won{ceiling}, "을 넘으므로 ", Won{filled});
  return text;
}

}  // namespace

std::string FillWorking(FillRule rule, int32_t number, std::string_view unit,
                        std::string_view who) {
  using E = Explanations;
  const int32_t filled = rule ? rule(number) : 0;
  const auto per_head = [&](int64_t amount) {
    std::string text = Number(number, unit);
    if (!who.empty()) text += E::Phrase("(", who, ")");
    text += E::Phrase(" × ", Won{amount});
    // A count typed by hand may pass what an amount holds.
    if (number * amount != filled) text += E::Phrase(" = ", Won{filled}, "(상한)");
    return text;
  };
  // Compared by rule, not by amount: two deductions of one amount stay apart.
  const struct {
    FillRule rule;
    int64_t amount;
  } per_head_rules[] = {
      {PerHeadBasic, kYear.basic_per_head},
      {PerHeadElderly65To69, kYear.elderly_65_to_69_per_head},
      {PerHeadElderly70Plus, kYear.elderly_70_plus_per_head},
      {PerHeadDisabled, kYear.disabled_per_head},
      {PerHeadChildCare, kYear.child_care_per_head},
      {PerHeadBirthAdoption, kYear.birth_adoption_per_head},
      {PerWeddingFuneralMoving, kYear.wedding_funeral_moving_per_case},
  };
  for (const auto& r : per_head_rules)
    if (rule == r.rule) return per_head(r.amount);
  if (rule == SavingsPayment)
    return ShareWorking(number, kYear.fill_savings_minimum_payment, kYear.fill_savings_rate, 0,
                        filled);
  if (rule == PersonalPensionPayment)
    return ShareWorking(number, kYear.fill_savings_minimum_payment, kYear.fill_savings_rate,
                        kYear.fill_personal_pension_ceiling, filled);
  if (rule == LongTermStockPayment)
    return ShareWorking(number, 1, kYear.fill_long_term_stock_rate,
                        kYear.fill_long_term_stock_ceiling, filled);
  if (rule == InvestmentTo2006)
    return ShareWorking(number, 1, kYear.fill_investment_to_2006_rate, 0, filled);
  if (rule == InvestmentFrom2007)
    return ShareWorking(number, 1, kYear.fill_investment_from_2007_rate, 0, filled);
  if (rule == PoliticalDonationAboveCredit) {
    if (number < kYear.fill_political_credited_part)
      return E::Phrase(Won{number}, "이 모두 세액공제분(", Won{kYear.fill_political_credited_part},
                       "까지)이라 ", Won{filled});
    return E::Phrase(Won{number}, " − 세액공제분 ", Won{kYear.fill_political_credited_part}, " = ",
                     Won{filled});
  }
  return {};
}

int32_t ReadEditNumber(std::string_view text) {
  // One pass over the text: a prompt that only forms once another is gone
  // stays, as in a single replace-all.
  const std::string plain = WithoutSeparators(text);
  const std::string_view rest = plain;
  std::string kept;
  size_t from = 0;
  for (size_t at; (at = rest.find(kInvestmentPrompt, from)) != std::string_view::npos;
       from = at + kInvestmentPrompt.size())
    kept.append(rest.substr(from, at - from));
  kept.append(rest.substr(from));
  return ParseLeadingInteger(kept);
}

int32_t ReadAmountNumber(std::string_view text) {
  return ParseLeadingInteger(WithoutSeparators(text));
}

}  // namespace wendrup
