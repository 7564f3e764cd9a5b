// TDateTime arithmetic (SysUtils and DateUtils). A TDateTime is a double:
// whole days since 1899-12-30, plus the time of day as a fraction. Before
// that day the value is negative but the fraction still counts forwards
// from midnight: -1.25 is 1899-12-29 06:00, as in Delphi.
#pragma once

#include <cstdint>
#include <optional>

namespace vx::rtl {

using TDateTime = double;

struct DateParts {
  int year = 0, month = 0, day = 0;
};
struct TimeParts {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Raise EConvertError "Invalid argument to date encode" / "... time encode".
TDateTime encodeDate(int year, int month, int day);
TDateTime encodeTime(int hour, int minute, int second, int millisecond);
std::optional<TDateTime> tryEncodeDate(int year, int month, int day);
std::optional<TDateTime> tryEncodeTime(int hour, int minute, int second, int millisecond);
// Both round to the nearest millisecond first, so 0.999999999 is the next day.
// Before 0001-01-01 the date parts are all 0. A NaN, an infinity or a value
// beyond 1e11 days raises EInvalidOp here and in every routine that reads a
// date or time from a TDateTime.
DateParts decodeDate(TDateTime value);
TimeParts decodeTime(TDateTime value);

// The local clock.
TDateTime now();
TDateTime date();
TDateTime time();

// 1 = Sunday .. 7 = Saturday.
int dayOfWeek(TDateTime value);
// DateUtils: 1 = Monday .. 7 = Sunday.
int dayOfTheWeek(TDateTime value);
bool isLeapYear(int year);
int daysInAMonth(int year, int month);
int daysInMonth(TDateTime value);
// Keeps the day where the month has it, else the month's last day; keeps the
// time. EConvertError "Invalid argument to date encode" outside years 1..9999.
TDateTime incMonth(TDateTime value, int months = 1);

int yearOf(TDateTime value);
int monthOf(TDateTime value);
int dayOf(TDateTime value);
int hourOf(TDateTime value);
int minuteOf(TDateTime value);
int secondOf(TDateTime value);
int milliSecondOf(TDateTime value);

TDateTime incYear(TDateTime value, int years = 1);
TDateTime incWeek(TDateTime value, std::int64_t weeks = 1);
TDateTime incDay(TDateTime value, std::int64_t days = 1);
TDateTime incHour(TDateTime value, std::int64_t hours = 1);
TDateTime incMinute(TDateTime value, std::int64_t minutes = 1);
TDateTime incSecond(TDateTime value, std::int64_t seconds = 1);
TDateTime incMilliSecond(TDateTime value, std::int64_t milliseconds = 1);

// Whole units between two moments, whichever comes first.
std::int64_t daysBetween(TDateTime a, TDateTime b);
std::int64_t hoursBetween(TDateTime a, TDateTime b);
std::int64_t minutesBetween(TDateTime a, TDateTime b);
std::int64_t secondsBetween(TDateTime a, TDateTime b);
std::int64_t milliSecondsBetween(TDateTime a, TDateTime b);

}  // namespace vx::rtl
