// The fill rules and the form's number reading.
#include "form/FillRules.h"

#include <algorithm>
#include <string>

#include "engine/Arithmetic.h"
#include "engine/Explanations.h"
#include "engine/FormatAmount.h"
#include "engine/ReadAmount.h"
#include "engine/TaxConstants.h"
#include "form/PaymentPrompts.h"

namespace wendrup {
namespace {

namespace tax = wendrup::tax;

// A count typed by hand is not limited, so its product may leave 32 bits.
int32_t PerHead(int32_t count, int64_t amount) {
  // The count is widened to 64 bits before the multiplication, so the product is exact and
  // ToSlotValue alone brings it back into 32 bits.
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

int32_t PerHeadStandard(int32_t count) { return PerHead(count, tax::kFillPerHeadStandard); }
int32_t PerHeadAged70Plus(int32_t count) { return PerHead(count, tax::kFillPerHeadAged70Plus); }
int32_t PerHeadDisabledOrBirth(int32_t count) {
  return PerHead(count, tax::kFillPerHeadDisabledOrBirth);
}
// The argument is ignored: the amount is fixed, and the parameter is there only to match the
// signature of the other rules.
int32_t FemaleHouseholderAmount(int32_t) { return tax::kFillFemaleHouseholder; }

// The minimum is a threshold, not a deduction: a payment that reaches it counts in full, one below
// it gives nothing.
int32_t SavingsPayment(int32_t payment) {
  if (payment < tax::kFillSavingsMinimumPayment) return 0;
  return Share(payment, tax::kFillSavingsRate);
}

// Same threshold and rate as SavingsPayment, but the share is then capped. The cap applies to the
// result, not to the payment.
int32_t PersonalPensionPayment(int32_t payment) {
  if (payment < tax::kFillSavingsMinimumPayment) return 0;
  return std::min(Share(payment, tax::kFillSavingsRate), tax::kFillPersonalPensionCeiling);
}

int32_t LongTermStockPayment(int32_t payment) {
  if (payment < 1) return 0;
  return std::min(Share(payment, tax::kFillLongTermStockRate), tax::kFillLongTermStockCeiling);
}

// Zero and negative numbers give 0, so a minus typed into a payment edit cannot produce a negative
// amount.
int32_t InvestmentTo2006(int32_t investment) {
  return investment < 1 ? 0 : Share(investment, tax::kFillInvestmentTo2006Rate);
}

int32_t InvestmentFrom2007(int32_t investment) {
  return investment < 1 ? 0 : Share(investment, tax::kFillInvestmentFrom2007Rate);
}

// Only the part above the credited amount is returned: a donation equal to it gives 0, and one won
// more gives 1.
int32_t PoliticalDonationAboveCredit(int32_t donation) {
  if (donation < tax::kFillPoliticalCreditedPart) return 0;
  return donation - tax::kFillPoliticalCreditedPart;
}

int32_t PensionEstimate(int32_t salary) {
  return std::min(Share(salary, tax::kPensionEstimateRate), tax::kPensionEstimateCeiling);
}

// From the ceiling salary up the ceiling is returned without applying the rate. Below it the share
// is still capped, so the result cannot exceed the ceiling on either path.
int32_t HealthEstimate(int32_t salary) {
  if (salary >= tax::kHealthEstimateCeilingSalary) return tax::kHealthEstimateCeiling;
  return std::min(Share(salary, tax::kHealthEstimateRate), tax::kHealthEstimateCeiling);
}

// An estimate under the floor becomes 0, it is not raised to the floor; one exactly at the floor
// is kept. The test uses the share already cut to whole won.
int32_t EmploymentEstimate(int32_t salary) {
  const int32_t estimate = Share(salary, tax::kEmploymentEstimateRate);
  if (estimate < tax::kEmploymentEstimateFloor) return 0;
  return std::min(estimate, tax::kEmploymentEstimateCeiling);
}

// A null rule adds nothing, so a row with one edit passes no partner rule. The sum is kept in 64
// bits, since two 32-bit results can together pass the 32-bit range, and is narrowed only once at
// the end.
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
  // A minimum of 1 means there is no real threshold, only that the payment must be positive. Such
  // a rule falls through to the next line, which words the case as zero or less instead of naming
  // a minimum.
  if (payment < minimum && minimum > 1)
    return E::Phrase(Won{payment}, ", ", Won{minimum}, " 미만이라 ", Won{filled});
  if (payment < minimum) return E::Phrase(Won{payment}, ", 0원 이하라 ", Won{filled});
  std::string text = E::Phrase(Won{payment}, " × ", Percent{rate}, " = ", CutWon{payment * rate});
  // The ceiling is compared with the product before it is cut to won, and a ceiling of 0 means the
  // rule has none. The filled amount is added only when the cap took effect; otherwise the product
  // already shows it.
  if (ceiling > 0 && payment * rate > ceiling)
    text += E::Phrase(", 한도 ", Won{ceiling}, "을 넘으므로 ", Won{filled});
  return text;
}

}  // namespace

// The rule is recognised by comparing function pointers, and each branch must pass the same
// constants as the rule itself, or the text would explain another figure than the one filled. A
// null rule, or one without a branch here such as FemaleHouseholderAmount, gives an empty text. A
// new rule needs its own branch.
std::string FillWorking(FillRule rule, int32_t number, std::string_view unit,
                        std::string_view who) {
  using E = Explanations;
  const int32_t filled = rule ? rule(number) : 0;
  const auto per_head = [&](int64_t amount) {
    std::string text = Number(number, unit);
    if (!who.empty()) text += E::Phrase("(", who, ")");
    // The product is 64-bit here too, so it differs from the filled amount only where PerHead had
    // to limit it. Only then is the result written out and marked as capped; otherwise the line
    // ends at the multiplication.
    text += E::Phrase(" × ", Won{amount});
    // A count typed by hand may pass what an amount holds.
    if (number * amount != filled) text += E::Phrase(" = ", Won{filled}, "(상한)");
    return text;
  };
  if (rule == PerHeadStandard) return per_head(tax::kFillPerHeadStandard);
  if (rule == PerHeadAged70Plus) return per_head(tax::kFillPerHeadAged70Plus);
  if (rule == PerHeadDisabledOrBirth) return per_head(tax::kFillPerHeadDisabledOrBirth);
  if (rule == SavingsPayment)
    return ShareWorking(number, tax::kFillSavingsMinimumPayment, tax::kFillSavingsRate, 0, filled);
  if (rule == PersonalPensionPayment)
    return ShareWorking(number, tax::kFillSavingsMinimumPayment, tax::kFillSavingsRate,
                        tax::kFillPersonalPensionCeiling, filled);
  if (rule == LongTermStockPayment)
    return ShareWorking(number, 1, tax::kFillLongTermStockRate, tax::kFillLongTermStockCeiling,
                        filled);
  if (rule == InvestmentTo2006)
    return ShareWorking(number, 1, tax::kFillInvestmentTo2006Rate, 0, filled);
  if (rule == InvestmentFrom2007)
    return ShareWorking(number, 1, tax::kFillInvestmentFrom2007Rate, 0, filled);
  if (rule == PoliticalDonationAboveCredit) {
    // Mirrors the rule's own test, so a donation exactly at the credited part takes the
    // subtraction below and shows a result of 0.
    if (number < tax::kFillPoliticalCreditedPart)
      return E::Phrase(Won{number}, "이 모두 세액공제분(", Won{tax::kFillPoliticalCreditedPart},
                       "까지)이라 ", Won{filled});
    return E::Phrase(Won{number}, " − 세액공제분 ", Won{tax::kFillPoliticalCreditedPart}, " = ",
                     Won{filled});
  }
  return {};
}

// Reads "1,234" as 1234: separators go first, then each kInvestmentPrompt, and the rest is parsed.
// The loop copies the stretches between prompts and the last append adds the tail, which is the
// whole text when there is no prompt.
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

// Unlike ReadEditNumber, this takes out no prompt, so it suits text that holds only an amount.
int32_t ReadAmountNumber(std::string_view text) {
  return ParseLeadingInteger(WithoutSeparators(text));
}

}  // namespace wendrup
