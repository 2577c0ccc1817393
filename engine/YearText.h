// Texts that state a year's values: a fixed text with placeholders, written
// out for one TaxYear. "####" is the year itself; "{name}" one of the values
// of kYearValues, in the way a hint writes it ("100만원", "4.5%",
// "1948.12.31", "60"). Texts are checked at compile time (IsYearText), so a
// placeholder naming no value does not build.
#pragma once

#include <string>
#include <string_view>

#include "engine/CalendarDate.h"
#include "engine/Fraction.h"
#include "engine/TaxYear.h"

namespace wendrup {

// The kind settles two things in AppendValue: which function pointer of the YearValue is called,
// and how its result is written. That switch has no default, so a new kind needs its own case
// there, or its placeholder would vanish from the text without an error.
enum class YearValueKind {
  // The amount is in won and is divided by 10,000 in integers, so a remainder is dropped:
  // 10,000,000 gives "1,000만원", and 15,999 would give "1만원".
  TenThousands,           // whole 만원, grouped: "1,000만원"
  // The same division as TenThousands, but the quotient goes through std::to_string, which adds no
  // separators: 25,000,000 gives "2500만원".
  TenThousandsUngrouped,  // "2500만원"
  // Reads `rate`, not `amount`; the Rate is wrapped in Percent and worded by Explanations::Phrase,
  // so these texts follow the same wording as the explanations.
  Percent,                // "4.5%"
  Date,                   // "1948.12.31"
  // The result of `amount` exactly as it is, with no division and no unit. The text around the
  // placeholder has to supply the unit.
  Number,                 // "60"
};

// One row of kYearValues: a name, a kind and the function that reads the value from a TaxYear. The
// function for the row's kind must be set, because AppendValue calls it without testing for null;
// the other two stay null. Rows are filled by position, so a Percent row passes one nullptr before
// its function and a Date row passes two. Plain function pointers keep the table constexpr, which
// IsYearText needs, and so the lambdas in it can capture nothing.
struct YearValue {
  // Matched exactly, case and spaces included, against what stands between the braces. It is a
  // view, so it must refer to text that outlives the table, as the string literals do.
  std::string_view name;
  YearValueKind kind;
  // Called anew each time the placeholder is written, with nothing cached. For
  // "income_limit_salary" that means running the whole search of SalaryAtIncomeLimit. Fields of a
  // narrower type are widened to int64_t in the lambdas, so that one signature serves them all.
  int64_t (*amount)(const TaxYear&) = nullptr;     // TenThousands.., Number
  Rate (*rate)(const TaxYear&) = nullptr;          // Percent
  // Calls the TaxYear's own date methods, so a birth date in a hint comes from the same place as
  // the year's other rules.
  CalendarDate (*date)(const TaxYear&) = nullptr;  // Date
};

// The highest salary whose income amount (line 23) stays within the
// dependant's limit: the salary the hints give beside the limit.
int64_t SalaryAtIncomeLimit(const TaxYear& year);

namespace year_text {
using K = YearValueKind;
}  // namespace year_text

// Every value a text may name.
inline constexpr YearValue kYearValues[] = {
    {"year", year_text::K::Number, [](const TaxYear& y) { return int64_t{y.year}; }},
    {"last_year", year_text::K::Number, [](const TaxYear& y) { return int64_t{y.year - 1}; }},
    {"income_limit", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.dependant_income_limit; }},
    {"income_limit_salary", year_text::K::TenThousands, SalaryAtIncomeLimit},
    {"parent_male_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.parent_male_age}; }},
    {"parent_female_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.parent_female_age}; }},
    {"parent_male_born_by", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.ParentMaleBornBy(); }},
    {"parent_female_born_by", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.ParentFemaleBornBy(); }},
    {"child_max_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.child_max_age}; }},
    {"child_born_from", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.ChildBornFrom(); }},
    {"sibling_max_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.sibling_max_age}; }},
    {"elderly_65_to_69_lower_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.elderly_lower_age}; }},
    {"elderly_65_to_69_upper_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.elderly_upper_age - 1}; }},
    {"elderly_65_to_69_born_from", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.Elderly65To69BornFrom(); }},
    {"elderly_65_to_69_born_by", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.Elderly65To69BornBy(); }},
    {"elderly_70_plus_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.elderly_upper_age}; }},
    {"elderly_70_plus_born_by", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.Elderly70PlusBornBy(); }},
    {"child_care_max_age", year_text::K::Number,
     [](const TaxYear& y) { return int64_t{y.child_care_max_age}; }},
    {"child_care_born_from", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.ChildCareBornFrom(); }},
    {"last_day", year_text::K::Date, nullptr, nullptr,
     [](const TaxYear& y) { return y.LastDay(); }},
    {"birth_adoption_per_head", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.birth_adoption_per_head; }},
    {"wedding_funeral_moving_per_case", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.wedding_funeral_moving_per_case; }},
    {"wedding_funeral_moving_salary_limit", year_text::K::TenThousandsUngrouped,
     [](const TaxYear& y) { return y.wedding_funeral_moving_salary_limit; }},
    {"pension_estimate_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.pension_estimate_rate; }},
    {"health_estimate_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.health_estimate_rate; }},
    {"employment_estimate_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.employment_estimate_rate; }},
    {"retirement_pension_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.retirement_pension_ceiling; }},
    {"pension_savings_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.pension_savings_ceiling; }},
    {"protection_insurance_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.protection_insurance_ceiling; }},
    {"disabled_protection_insurance_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.disabled_protection_insurance_ceiling; }},
    {"education_school_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.education_school_ceiling_per_person; }},
    {"education_university_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.education_university_ceiling_per_person; }},
    {"housing_savings_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.housing_savings_ceiling; }},
    {"housing_mortgage_to_2003_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.housing_mortgage_to_2003_ceiling; }},
    {"housing_mortgage_from_2004_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.housing_mortgage_from_2004_ceiling; }},
    {"political_credited_part", year_text::K::TenThousands,
     [](const TaxYear& y) { return int64_t{y.fill_political_credited_part}; }},
    {"special_donation_50_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.special_donation_50_rate; }},
    {"stock_union_donation_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.stock_union_donation_rate; }},
    {"designated_donation_base_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.designated_donation_base_rate; }},
    {"designated_donation_total_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.designated_donation_total_rate; }},
    {"religious_donation_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.religious_donation_rate; }},
    {"personal_pension_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return int64_t{y.fill_personal_pension_ceiling}; }},
    {"investment_to_2006_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.fill_investment_to_2006_rate; }},
    {"investment_from_2007_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.fill_investment_from_2007_rate; }},
    {"stock_union_ceiling", year_text::K::TenThousands,
     [](const TaxYear& y) { return y.stock_union_ceiling; }},
    {"long_term_stock_rate", year_text::K::Percent, nullptr,
     [](const TaxYear& y) { return y.fill_long_term_stock_rate; }},
};
// True when every "{" of `text` opens a name of kYearValues closed by "}".
constexpr bool IsYearText(std::string_view text) {
  // Visits each "{" in turn. For "{last_day}" `at` is 0 and `end` is 9, so the name is the 8
  // characters from position 1. The search resumes just after the "{" and not after the "}", which
  // skips nothing: a name that itself held a "{" would already have failed, as no name in the
  // table contains one.
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    const size_t end = text.find('}', at);
    // Stricter than YearText, which would copy an unclosed "{" into the output as plain text.
    if (end == std::string_view::npos) return false;
    const std::string_view name = text.substr(at + 1, end - at - 1);
    bool known = false;
    // Only the name is compared. Whether the row's kind agrees with the function it sets is not
    // checked here, so that has to be right in the table itself.
    for (const YearValue& value : kYearValues) known = known || value.name == name;
    // An empty "{}" fails here too, since no row has an empty name. At run time YearText would
    // write nothing for an unknown name, leaving a gap in the sentence.
    if (!known) return false;
  }
  // A text without any "{" passes, so "####" and a lone "}" need no entry in the table.
  return true;
}

// "10만원", "1,000만원": whole 만원 of `won`, grouped.
std::string TenThousandsText(int64_t won);

// `text` with "####" and each "{name}" written for `year`.
std::string YearText(std::string_view text, const TaxYear& year);

}  // namespace wendrup
