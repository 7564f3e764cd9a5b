// DateUtils' derived routines, each in Delphi's terms of the basic ones.
#include "rtl/date_utils.h"

#include <cmath>

namespace vx::rtl {

namespace {

constexpr double kOneMillisecond = 1.0 / 86'400'000;
constexpr double kSecsPerDay = 86'400;

// Bool subtraction yields -1, 0 or 1; a NaN on either side gives 0.
int compare(double a, double b) { return (a > b) - (a < b); }

// A date plus a time of day, the time counting forwards from midnight
// before 1899-12-30 too.
TDateTime withTime(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

}  // namespace

TDateTime dateOf(TDateTime value) { return std::trunc(value); }
TDateTime timeOf(TDateTime value) { return value - std::trunc(value); }

int daysInAYear(int year) { return isLeapYear(year) ? 366 : 365; }

// Whole days since January 1 of the value's year plus one, trunc dropping the time: 2024-02-01
// gives 31 + 1 = 32.
int dayOfTheYear(TDateTime value) {
  return static_cast<int>(std::trunc(value - startOfAYear(yearOf(value)))) + 1;
}

int weekOfTheYear(TDateTime value) {
  // Moves to the Thursday of the Monday-based week, whose year owns the week: 2021-01-03, a Sunday
  // (7), maps to 2020-12-31, day 366, and (366 - 1) / 7 + 1 = 53.
  const TDateTime thursday = std::trunc(value) + (4 - dayOfTheWeek(value));
  return (dayOfTheYear(thursday) - 1) / 7 + 1;
}

int weeksInAYear(int year) {
  const int first = dayOfTheWeek(startOfAYear(year));
  // A year has 53 weeks when it starts on a Thursday, or on a Wednesday in a leap year, since then
  // its last day is a Thursday too.
  return first == 4 || (first == 3 && isLeapYear(year)) ? 53 : 52;
}

TDateTime startOfAYear(int year) { return encodeDate(year, 1, 1); }
TDateTime endOfAYear(int year) { return encodeDateTime(year, 12, 31, 23, 59, 59, 999); }
TDateTime startOfAMonth(int year, int month) { return encodeDate(year, month, 1); }

TDateTime endOfAMonth(int year, int month) {
  return encodeDateTime(year, month, daysInAMonth(year, month), 23, 59, 59, 999);
}

// trunc drops the time; subtracting dayOfTheWeek - 1 whole days lands on Monday.
TDateTime startOfTheWeek(TDateTime value) { return std::trunc(value) - (dayOfTheWeek(value) - 1); }

TDateTime endOfTheWeek(TDateTime value) { return endOfTheDay(startOfTheWeek(value) + 6); }

TDateTime endOfTheDay(TDateTime value) {
  // withTime adds the time forwards from midnight for negative days too.
  return withTime(std::trunc(value), encodeTime(23, 59, 59, 999));
}

std::optional<TDateTime> tryEncodeDateTime(int year, int month, int day, int hour, int minute,
                                           int second, int millisecond) {
  const std::optional<TDateTime> date = tryEncodeDate(year, month, day);
  const std::optional<TDateTime> time = tryEncodeTime(hour, minute, second, millisecond);
  // Both parts are encoded before the check, and either one failing gives nullopt.
  if (!date || !time) return std::nullopt;
  return withTime(*date, *time);
}

TDateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  return withTime(encodeDate(year, month, day), encodeTime(hour, minute, second, millisecond));
}

bool isValidTime(int hour, int minute, int second, int millisecond) {
  return tryEncodeTime(hour, minute, second, millisecond).has_value() ||
         (hour == 24 && minute == 0 && second == 0 && millisecond == 0);
}

double daySpan(TDateTime a, TDateTime b) { return std::fabs(a - b); }

std::int64_t yearsBetween(TDateTime a, TDateTime b) {
  // 730.5 days / 365.25 gives 2 years; monthsBetween likewise turns 61 days / 30.4375 into 2.
  return static_cast<std::int64_t>(daySpan(a, b) / kApproxDaysPerYear);
}

std::int64_t monthsBetween(TDateTime a, TDateTime b) {
  return static_cast<std::int64_t>(daySpan(a, b) / kApproxDaysPerMonth);
}

// Whole days come from the rounded millisecond count, then whole weeks from integer division.
std::int64_t weeksBetween(TDateTime a, TDateTime b) { return daysBetween(a, b) / 7; }

int compareDateTime(TDateTime a, TDateTime b) {
  // Differences under a millisecond count as equal; otherwise the sign of a - b decides.
  return std::fabs(a - b) < kOneMillisecond ? 0 : compare(a, b);
}

int compareDate(TDateTime a, TDateTime b) { return compare(std::trunc(a), std::trunc(b)); }

int compareTime(TDateTime a, TDateTime b) {
  const double ta = timeOf(a), tb = timeOf(b);
  return std::fabs(ta - tb) < kOneMillisecond ? 0 : compare(ta, tb);
}

bool isSameDay(TDateTime value, TDateTime basis) {
  const double day = std::trunc(basis);
  // Half-open: the basis day's midnight is inside, the next midnight is not.
  return value >= day && value < day + 1;
}

std::int64_t dateTimeToUnix(TDateTime value) {
  // 25569 is 1970-01-01 as a day number; 25570.5 gives 1.5 * 86400 = 129600, with llround taking
  // halves away from zero.
  return static_cast<std::int64_t>(std::llround((value - kUnixDateDelta) * kSecsPerDay));
}

TDateTime unixToDateTime(std::int64_t seconds) {
  return static_cast<double>(seconds) / kSecsPerDay + kUnixDateDelta;
}

}  // namespace vx::rtl
