// A day of the calendar, as a birth date is written: year, month, day.
// Compared in calendar order. Standard library only.
#pragma once

#include <compare>
#include <string>

namespace wendrup {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend constexpr auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// True when the date names a real day of the Gregorian calendar.
constexpr bool IsRealDay(const CalendarDate& d) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.month < 1 || d.month > 12 || d.day < 1) return false;
  const int days = kDays[d.month - 1] + (d.month == 2 && IsLeapYear(d.year) ? 1 : 0);
  return d.day <= days;
}

// The day after and the day before `d` (a real day).
constexpr CalendarDate DayAfter(CalendarDate d) {
  if (IsRealDay({d.year, d.month, d.day + 1})) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}
constexpr CalendarDate DayBefore(CalendarDate d) {
  if (d.day > 1) return {d.year, d.month, d.day - 1};
  if (d.month > 1) {
    CalendarDate last{d.year, d.month - 1, 31};
    while (!IsRealDay(last)) --last.day;
    return last;
  }
  return {d.year - 1, 12, 31};
}

// "1937-03-02": how the input file and the explanations write a birth date.
std::string IsoDateText(const CalendarDate& d);
// "1948.12.31", "1988.1.1": how the form's hints (through YearText) write a
// cut-off date.
std::string HintDateText(const CalendarDate& d);

}  // namespace wendrup
