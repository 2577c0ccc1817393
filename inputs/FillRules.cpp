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

// A count typed by hand is not limited, so its product may leave 32 bits.
int32_t PerHead(int32_t count, int64_t amount) { return ToSlotValue(count * amount); }

// The exact product truncated toward zero; it always fits, as every rate is
// below 1.
int32_t Share(int32_t value, Rate rate) { return static_cast<int32_t>(ApplyRate(value, rate)); }

// Drops each comma wherever it stands, not only between groups of three, so "1,2,34" reads on as
// "1234". Both readers below strip commas first, as a comma left in the text would stand between
// the digits.
std::string WithoutSeparators(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',') out += c;
  return out;
}

}  // namespace

// Each deduction has its own function, even where two amounts may be equal, because FillWorking
// finds the amount to print by comparing the rule's address.
int32_t PerHeadBasic(const TaxYear& year, int32_t count) {
  return PerHead(count, year.basic_per_head);
}
int32_t PerHeadElderly65To69(const TaxYear& year, int32_t count) {
  return PerHead(count, year.elderly_65_to_69_per_head);
}
int32_t PerHeadElderly70Plus(const TaxYear& year, int32_t count) {
  return PerHead(count, year.elderly_70_plus_per_head);
}
int32_t PerHeadDisabled(const TaxYear& year, int32_t count) {
  return PerHead(count, year.disabled_per_head);
}
int32_t PerHeadChildCare(const TaxYear& year, int32_t count) {
  return PerHead(count, year.child_care_per_head);
}
int32_t PerHeadBirthAdoption(const TaxYear& year, int32_t count) {
  return PerHead(count, year.birth_adoption_per_head);
}
int32_t PerWeddingFuneralMoving(const TaxYear& year, int32_t count) {
  return PerHead(count, year.wedding_funeral_moving_per_case);
}
// The unnamed argument is there only to fit FillRule. FillWorking has no branch for this rule, so
// its working is empty.
int32_t FemaleHouseholderAmount(const TaxYear& year, int32_t) { return year.female_householder; }

// A payment equal to the minimum already counts, and the share is then of the whole payment, not
// of the part above the minimum. FillWorking passes the same minimum and rate to ShareWorking, so
// a change here must be made there too.
int32_t SavingsPayment(const TaxYear& year, int32_t payment) {
  if (payment < year.fill_savings_minimum_payment) return 0;
  return Share(payment, year.fill_savings_rate);
}

int32_t PersonalPensionPayment(const TaxYear& year, int32_t payment) {
  if (payment < year.fill_savings_minimum_payment) return 0;
  return std::min(Share(payment, year.fill_savings_rate), year.fill_personal_pension_ceiling);
}

// The test against 1 turns zero and negative payments into 0, so a negative entry never fills a
// negative amount.
int32_t LongTermStockPayment(const TaxYear& year, int32_t payment) {
  if (payment < 1) return 0;
  return std::min(Share(payment, year.fill_long_term_stock_rate),
                  year.fill_long_term_stock_ceiling);
}

int32_t InvestmentTo2006(const TaxYear& year, int32_t investment) {
  return investment < 1 ? 0 : Share(investment, year.fill_investment_to_2006_rate);
}

int32_t InvestmentFrom2007(const TaxYear& year, int32_t investment) {
  return investment < 1 ? 0 : Share(investment, year.fill_investment_from_2007_rate);
}

// A donation equal to the credited part passes the test and gives 0 by the subtraction. With a
// credited part of 100,000, a donation of 150,000 leaves 50,000.
int32_t PoliticalDonationAboveCredit(const TaxYear& year, int32_t donation) {
  if (donation < year.fill_political_credited_part) return 0;
  return donation - year.fill_political_credited_part;
}

int32_t PensionEstimate(const TaxYear& year, int32_t salary) {
  return std::min(Share(salary, year.pension_estimate_rate), year.PensionEstimateCeiling());
}

// From the ceiling salary on, the ceiling is given outright, whatever the rate would yield; below
// it the share is still capped.
int32_t HealthEstimate(const TaxYear& year, int32_t salary) {
  if (salary >= year.health_estimate_ceiling_salary) return year.health_estimate_ceiling;
  return std::min(Share(salary, year.health_estimate_rate), year.health_estimate_ceiling);
}

// An estimate under the floor becomes 0 and is not raised to the floor. The floor is tested on the
// share before the ceiling cuts it.
int32_t EmploymentEstimate(const TaxYear& year, int32_t salary) {
  const int32_t estimate = Share(salary, year.employment_estimate_rate);
  if (estimate < year.employment_estimate_floor) return 0;
  return std::min(estimate, year.employment_estimate_ceiling);
}

int32_t RowAmount(const TaxYear& year, FillRule rule, int32_t number, FillRule partner_rule,
                  int32_t partner_number) {
  // Summed in 64 bits, so two large parts cannot overflow before ToSlotValue; a null rule adds
  // nothing.
  int64_t amount = rule ? rule(year, number) : 0;
  if (partner_rule) amount += partner_rule(year, partner_number);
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
  // Must come before the next test: a minimum of 1 only means "more than zero", which that test
  // words as 0 won or less.
  if (payment < minimum && minimum > 1)
    return E::Phrase(Won{payment}, ", ", Won{minimum}, " 미만이라 ", Won{filled});
  if (payment < minimum) return E::Phrase(Won{payment}, ", 0원 이하라 ", Won{filled});
  std::string text = E::Phrase(Won{payment}, " × ", Percent{rate}, " = ", CutWon{payment * rate});
  // A ceiling of 0 means the rule has none. The uncut product is compared, so the text shows first
  // what the rate gives and then what the ceiling leaves.
  if (ceiling > 0 && payment * rate > ceiling)
    text += E::Phrase(", 한도 ", Won{ceiling}, "을 넘으므로 ", Won{filled});
  return text;
}

}  // namespace

std::string FillWorking(const TaxYear& year, FillRule rule, int32_t number, std::string_view unit,
                        std::string_view who) {
  using E = Explanations;
  // The rule itself is run, so the amount in the text is the one the form fills; the branches
  // below only choose the words.
  const int32_t filled = rule ? rule(year, number) : 0;
  const auto per_head = [&](int64_t amount) {
    std::string text = Number(number, unit);
    if (!who.empty()) text += E::Phrase("(", who, ")");
    // No result follows unless the product was held: SetCountSource takes a '=' in this text as
    // the sign of that. For 3,000 heads at 1,000,000 the product is 3,000,000,000, past 32 bits,
    // so the held amount is added.
    text += E::Phrase(" × ", Won{amount});
    // A count typed by hand may pass what an amount holds.
    if (number * amount != filled) text += E::Phrase(" = ", Won{filled}, "(상한)");
    return text;
  };
  // Compared by rule, not by amount: two deductions of one amount stay apart.
  const struct {
    FillRule rule;
    // 64 bits wide, so that the product in per_head is exact and can differ from the saturated
    // amount.
    int64_t amount;
  } per_head_rules[] = {
      {PerHeadBasic, year.basic_per_head},
      {PerHeadElderly65To69, year.elderly_65_to_69_per_head},
      {PerHeadElderly70Plus, year.elderly_70_plus_per_head},
      {PerHeadDisabled, year.disabled_per_head},
      {PerHeadChildCare, year.child_care_per_head},
      {PerHeadBirthAdoption, year.birth_adoption_per_head},
      {PerWeddingFuneralMoving, year.wedding_funeral_moving_per_case},
  };
  for (const auto& r : per_head_rules)
    if (rule == r.rule) return per_head(r.amount);
  if (rule == SavingsPayment)
    return ShareWorking(number, year.fill_savings_minimum_payment, year.fill_savings_rate, 0,
                        filled);
  if (rule == PersonalPensionPayment)
    return ShareWorking(number, year.fill_savings_minimum_payment, year.fill_savings_rate,
                        year.fill_personal_pension_ceiling, filled);
  // The minimum of 1 mirrors the rule's own test for payments below 1.
  if (rule == LongTermStockPayment)
    return ShareWorking(number, 1, year.fill_long_term_stock_rate,
                        year.fill_long_term_stock_ceiling, filled);
  if (rule == InvestmentTo2006)
    return ShareWorking(number, 1, year.fill_investment_to_2006_rate, 0, filled);
  if (rule == InvestmentFrom2007)
    return ShareWorking(number, 1, year.fill_investment_from_2007_rate, 0, filled);
  if (rule == PoliticalDonationAboveCredit) {
    if (number < year.fill_political_credited_part)
      return E::Phrase(Won{number}, "이 모두 세액공제분(", Won{year.fill_political_credited_part},
                       "까지)이라 ", Won{filled});
    return E::Phrase(Won{number}, " − 세액공제분 ", Won{year.fill_political_credited_part}, " = ",
                     Won{filled});
  }
  // Reached by a null rule, the fixed amount, and any rule not given a branch above.
  return {};
}

int32_t ReadEditNumber(std::string_view text) {
  // One pass over the text: a prompt that only forms once another is gone
  // stays, as in a single replace-all.
  const std::string plain = WithoutSeparators(text);
  // A view into `plain`, which must outlive it.
  const std::string_view rest = plain;
  std::string kept;
  size_t from = 0;
  // `from` stays just past the last prompt removed, so text already kept is not searched again.
  // "투자액 입력500" leaves "500".
  for (size_t at; (at = rest.find(kInvestmentPrompt, from)) != std::string_view::npos;
       from = at + kInvestmentPrompt.size())
    kept.append(rest.substr(from, at - from));
  // The tail after the last prompt, or the whole text when there was none.
  kept.append(rest.substr(from));
  return ParseLeadingInteger(kept);
}

int32_t ReadAmountNumber(std::string_view text) {
  return ParseLeadingInteger(WithoutSeparators(text));
}

}  // namespace wendrup
