// DateUtils beyond the parts and increments of date_time.h: whole days and
// times of day, starts and ends of periods, ISO 8601 weeks, validity,
// spans, comparisons and Unix time.
#pragma once

#include <cstdint>
#include <optional>

#include "rtl/date_time.h"

namespace vx::rtl {

// Trunc and Frac of the value, as Delphi takes them.
TDateTime dateOf(TDateTime value);
TDateTime timeOf(TDateTime value);

int daysInAYear(int year);
int dayOfTheYear(TDateTime value);
// ISO 8601: weeks start on Monday, and week 1 is the one holding the
// year's first Thursday, so 2021-01-03 is in week 53 (of 2020).
int weekOfTheYear(TDateTime value);
int weeksInAYear(int year);

TDateTime startOfAYear(int year);
TDateTime endOfAYear(int year);  // 23:59:59.999 of 31 December
TDateTime startOfAMonth(int year, int month);
TDateTime endOfAMonth(int year, int month);
TDateTime startOfTheWeek(TDateTime value);  // Monday
TDateTime endOfTheWeek(TDateTime value);
TDateTime endOfTheDay(TDateTime value);

std::optional<TDateTime> tryEncodeDateTime(int year, int month, int day, int hour, int minute,
                                           int second, int millisecond);
// EConvertError as EncodeDate or EncodeTime raises it.
TDateTime encodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond);
// Unlike EncodeTime, 24:00:00.000 counts as valid.
bool isValidTime(int hour, int minute, int second, int millisecond);

// The span in days, whichever moment comes first; the *Between functions
// of date_time.h count whole units, these the fraction too.
double daySpan(TDateTime a, TDateTime b);
// Whole years and months of 365.25 and 30.4375 days, whole weeks.
std::int64_t yearsBetween(TDateTime a, TDateTime b);
std::int64_t monthsBetween(TDateTime a, TDateTime b);
std::int64_t weeksBetween(TDateTime a, TDateTime b);
inline constexpr double kApproxDaysPerYear = 365.25;
inline constexpr double kApproxDaysPerMonth = 30.4375;

// -1, 0 or 1. Moments less than a millisecond apart are the same; dates
// compare by day, times by time of day.
int compareDateTime(TDateTime a, TDateTime b);
int compareDate(TDateTime a, TDateTime b);
int compareTime(TDateTime a, TDateTime b);
// Whether `value` falls on the day of `basis`.
bool isSameDay(TDateTime value, TDateTime basis);

inline constexpr double kUnixDateDelta = 25569;
// Whole seconds since 1970-01-01 00:00, rounded.
std::int64_t dateTimeToUnix(TDateTime value);
TDateTime unixToDateTime(std::int64_t seconds);

}  // namespace vx::rtl
