// The fill rules of the input form: what a head count, a payment or the
// total salary becomes in the amount edit beside it, and how the form reads
// the numbers in its edits. Plain functions, callable without any widget.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendrup {

struct TaxYear;

// A fill rule: the number of a secondary edit (or 1, for an input-box
// button) to the amount in won it fills in, by the year's amounts.
using FillRule = int32_t (*)(const TaxYear& year, int32_t);
// An estimate of a yearly premium from the total salary, by the year's rates.
using SalaryEstimate = int32_t (*)(const TaxYear& year, int32_t salary);

// Per head (or per case), one rule for each deduction, saturated at the
// 32-bit limits rather than wrapping.
int32_t PerHeadBasic(const TaxYear& year, int32_t count);  // the spouse and the dependants
int32_t PerHeadElderly65To69(const TaxYear& year, int32_t count);
int32_t PerHeadElderly70Plus(const TaxYear& year, int32_t count);
int32_t PerHeadDisabled(const TaxYear& year, int32_t count);
int32_t PerHeadChildCare(const TaxYear& year, int32_t count);
int32_t PerHeadBirthAdoption(const TaxYear& year, int32_t count);
// Each wedding, funeral or move.
int32_t PerWeddingFuneralMoving(const TaxYear& year, int32_t count);
// The female householder's fixed amount, whatever the argument.
int32_t FemaleHouseholderAmount(const TaxYear& year, int32_t);

// The year's share of a housing payment; 0 below its minimum payment.
int32_t SavingsPayment(const TaxYear& year, int32_t payment);
// The same share of a personal pension payment, up to its ceiling.
int32_t PersonalPensionPayment(const TaxYear& year, int32_t payment);
// The year's share of a long-term stock payment, up to its ceiling.
int32_t LongTermStockPayment(const TaxYear& year, int32_t payment);
// The investment-union parts: the year's rates of investments up to 2006
// and from 2007.
int32_t InvestmentTo2006(const TaxYear& year, int32_t investment);
int32_t InvestmentFrom2007(const TaxYear& year, int32_t investment);
// The part of a political donation above the year's credited part.
int32_t PoliticalDonationAboveCredit(const TaxYear& year, int32_t donation);

int32_t PensionEstimate(const TaxYear& year, int32_t salary);
int32_t HealthEstimate(const TaxYear& year, int32_t salary);
int32_t EmploymentEstimate(const TaxYear& year, int32_t salary);

// The amount a row's secondary edits fill in: `rule` of the edit's number,
// plus for the paired edits of one row `partner_rule` of the other's number,
// the sum saturated at the 32-bit limits.
int32_t RowAmount(const TaxYear& year, FillRule rule, int32_t number,
                  FillRule partner_rule = nullptr, int32_t partner_number = 0);

// How `rule` turns `number` into its amount, in the words of the result's
// working, after the number itself: "2,500,000원 × 40% = 1,000,000원",
// "2명 × 1,000,000원". `unit` is what the number counts ("원" for a payment,
// "명" or "건" for a count), `who` what follows the number in parentheses
// when not empty. Empty for a rule of no number (a fixed amount).
std::string FillWorking(const TaxYear& year, FillRule rule, int32_t number, std::string_view unit,
                        std::string_view who = {});

// The number in a form edit's text (UTF-8): without "," and without the
// prompt "투자액 입력", read as ParseLeadingInteger reads (so any other
// prompt reads as 0).
int32_t ReadEditNumber(std::string_view text);
// The number in an amount's text: without "," only.
int32_t ReadAmountNumber(std::string_view text);

}  // namespace wendrup
