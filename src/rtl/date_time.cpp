// Calendar arithmetic on the proleptic Gregorian calendar, over a linear
// millisecond count that hides the odd encoding of negative TDateTimes.
#include "rtl/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "rtl/rtl_error.h"

namespace vx::rtl {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// Days from 0001-01-01 (day 1) to 1899-12-30, Delphi's DateDelta.
constexpr std::int64_t kDateDelta = 693'594;

// Day number from 0001-01-01 = 1 and a time of day that is never negative, so readers need not
// handle the negative encoding.
struct TimeStamp {
  std::int64_t date;  // days, 0001-01-01 = 1
  std::int64_t time;  // milliseconds since midnight
};

// Far beyond year 9999, still well inside the Int64 millisecond count.
constexpr double kMaxDays = 1e11;

// The negated test also catches NaN, as every comparison with NaN is false; long double keeps the
// product precise before rounding.
TimeStamp toTimeStamp(TDateTime value) {
  // Delphi's Round traps on these.
  if (!(std::fabs(value) < kMaxDays))
    throw RtlError("EInvalidOp", "Invalid floating point operation");
  // Round as Delphi's Round does: ties to even.
  const auto ms =
      static_cast<std::int64_t>(std::nearbyint(static_cast<long double>(value) * kMsPerDay));
  // Truncating division with the magnitude's remainder decodes the negative encoding: -1.25 gives
  // ms -108000000, date -1 + 693594 = 693593 (1899-12-29) and time 21600000 (06:00).
  return {ms / kMsPerDay + kDateDelta, std::llabs(ms) % kMsPerDay};
}

// One count that grows with real time across 1899-12-30, so millisecond arithmetic works on both
// sides of it.
std::int64_t toMilliseconds(TDateTime value) {
  const TimeStamp ts = toTimeStamp(value);
  return ts.date * kMsPerDay + ts.time;
}

TDateTime fromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t time = ms % kMsPerDay;
  // Floor division: a negative remainder borrows a day, keeping the time in 0..86399999.
  if (time < 0) {
    --days;
    time += kMsPerDay;
  }
  const double day = static_cast<double>(days - kDateDelta);
  const double fraction = static_cast<double>(time) / kMsPerDay;
  // Day -1 with time 0.25 gives -1 - 0.25 = -1.25, the fraction counting forwards as the encoding
  // needs.
  return day >= 0 ? day + fraction : day - fraction;
}

// Days from 0001-01-01 (day 1) to the given date.
std::int64_t dayNumber(int year, int month, int day) {
  static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::int64_t y = year - 1;
  // Earlier years with their leap days, earlier months and the day: 1899-12-30 gives 692770 + 460
  // + 334 + 30 = 693594, which is kDateDelta.
  std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + kCumulative[month - 1] + day;
  if (month > 2 && isLeapYear(year)) ++n;
  return n;
}

DateParts fromDayNumber(std::int64_t n) {
  // 400-year cycles of 146097 days, then centuries, 4-year groups, years.
  std::int64_t d = n - 1;
  std::int64_t year = 1 + 400 * (d / 146097);
  d %= 146097;
  // The caps handle the last day of a cycle or group, which would otherwise count a fifth century
  // or year: day 146096 of a cycle leaves 3 centuries, 24 groups and 3 years, then day index 365,
  // December 31 of leap year 400.
  std::int64_t centuries = std::min<std::int64_t>(d / 36524, 3);
  year += 100 * centuries;
  d -= centuries * 36524;
  year += 4 * (d / 1461);
  d %= 1461;
  std::int64_t years = std::min<std::int64_t>(d / 365, 3);
  year += years;
  d -= years * 365;
  DateParts p;
  p.year = static_cast<int>(year);
  p.month = 1;
  while (d >= daysInAMonth(p.year, p.month)) d -= daysInAMonth(p.year, p.month++);
  p.day = static_cast<int>(d) + 1;
  return p;
}

// Adding 6 hours to -1.25 (1899-12-29 06:00) gives -1.5 (12:00); adding 0.25 to the double would
// give -1.0.
TDateTime addMilliseconds(TDateTime value, std::int64_t ms) {
  return fromMilliseconds(toMilliseconds(value) + ms);
}

// Absolute, so argument order does not matter.
std::int64_t msBetween(TDateTime a, TDateTime b) {
  return std::llabs(toMilliseconds(a) - toMilliseconds(b));
}

}  // namespace

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInAMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<TDateTime> tryEncodeDate(int year, int month, int day) {
  // The range checks run first so daysInAMonth only sees months 1..12.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > daysInAMonth(year, month))
    return std::nullopt;
  return static_cast<TDateTime>(dayNumber(year, month, day) - kDateDelta);
}

std::optional<TDateTime> tryEncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 ||
      millisecond < 0 || millisecond >= 1000)
    return std::nullopt;
  // 60LL widens to 64 bits; 12:00:00.000 is 43200000 ms, 0.5 of a day.
  const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<TDateTime>(ms) / kMsPerDay;
}

TDateTime encodeDate(int year, int month, int day) {
  if (auto v = tryEncodeDate(year, month, day)) return *v;
  throw convertError("Invalid argument to date encode");
}

TDateTime encodeTime(int hour, int minute, int second, int millisecond) {
  if (auto v = tryEncodeTime(hour, minute, second, millisecond)) return *v;
  throw convertError("Invalid argument to time encode");
}

DateParts decodeDate(TDateTime value) {
  const TimeStamp ts = toTimeStamp(value);
  if (ts.date <= 0) return {};
  return fromDayNumber(ts.date);
}

TimeParts decodeTime(TDateTime value) {
  const std::int64_t t = toTimeStamp(value).time;
  return {static_cast<int>(t / 3'600'000), static_cast<int>(t / 60'000 % 60),
          static_cast<int>(t / 1000 % 60), static_cast<int>(t % 1000)};
}

TDateTime now() {
  const auto clock = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() %
      1000;
  std::tm local{};
  // localtime_r applies the local time zone; the milliseconds come from the same clock reading, so
  // they belong to these seconds.
  localtime_r(&seconds, &local);
  // tm_sec can be 60 on a leap second, which tryEncodeTime rejects; capping it at 59 keeps the
  // dereferenced optional filled.
  return *tryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         *tryEncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                        static_cast<int>(ms));
}

TDateTime date() { return std::floor(now()); }

TDateTime time() {
  const TDateTime n = now();
  return n - std::floor(n);
}

int dayOfWeek(TDateTime value) {
  // Day 1 (0001-01-01) was a Monday.
  const std::int64_t d = toTimeStamp(value).date;
  // The double modulo keeps the remainder in 0..6 for day numbers below 1; 1899-12-30, day 693594,
  // leaves 6, so 7, Saturday.
  return static_cast<int>(((d % 7) + 7) % 7) + 1;
}

// Sunday 1 gives (1 + 5) % 7 + 1 = 7; Monday 2 gives 1.
int dayOfTheWeek(TDateTime value) { return (dayOfWeek(value) + 5) % 7 + 1; }

int daysInMonth(TDateTime value) {
  const DateParts p = decodeDate(value);
  return daysInAMonth(p.year, p.month);
}

// A month outside years 1..9999 fails as EncodeDate fails.
TDateTime incMonth(TDateTime value, int months) {
  const DateParts p = decodeDate(value);
  // Months since January of year 0, so a total below 12 is before year 1; 2024-01-31 plus one
  // month gives February 2024, with the day cut to 29.
  const std::int64_t total = p.year * 12LL + (p.month - 1) + months;
  if (total < 12 || total >= 10000 * 12LL) throw convertError("Invalid argument to date encode");
  const int year = static_cast<int>(total / 12);
  const int month = static_cast<int>(total % 12) + 1;
  const int day = std::min(p.day, daysInAMonth(year, month));
  const std::int64_t timeMs = toTimeStamp(value).time;
  // Reattaching the time on the linear count lets fromMilliseconds encode dates before 1899-12-30
  // the same way.
  return fromMilliseconds(dayNumber(year, month, day) * kMsPerDay + timeMs);
}

int yearOf(TDateTime value) { return decodeDate(value).year; }
int monthOf(TDateTime value) { return decodeDate(value).month; }
int dayOf(TDateTime value) { return decodeDate(value).day; }
int hourOf(TDateTime value) { return decodeTime(value).hour; }
int minuteOf(TDateTime value) { return decodeTime(value).minute; }
int secondOf(TDateTime value) { return decodeTime(value).second; }
int milliSecondOf(TDateTime value) { return decodeTime(value).millisecond; }

// Through incMonth, so February 29 plus a year becomes February 28.
TDateTime incYear(TDateTime value, int years) { return incMonth(value, years * 12); }
TDateTime incWeek(TDateTime value, std::int64_t weeks) { return incDay(value, weeks * 7); }
TDateTime incDay(TDateTime value, std::int64_t days) {
  return addMilliseconds(value, days * kMsPerDay);
}
TDateTime incHour(TDateTime value, std::int64_t hours) {
  return addMilliseconds(value, hours * 3'600'000);
}
TDateTime incMinute(TDateTime value, std::int64_t minutes) {
  return addMilliseconds(value, minutes * 60'000);
}
TDateTime incSecond(TDateTime value, std::int64_t seconds) {
  return addMilliseconds(value, seconds * 1000);
}
TDateTime incMilliSecond(TDateTime value, std::int64_t ms) { return addMilliseconds(value, ms); }

// Integer division drops partial units: 1.9 days counts as 1.
std::int64_t daysBetween(TDateTime a, TDateTime b) { return msBetween(a, b) / kMsPerDay; }
std::int64_t hoursBetween(TDateTime a, TDateTime b) { return msBetween(a, b) / 3'600'000; }
std::int64_t minutesBetween(TDateTime a, TDateTime b) { return msBetween(a, b) / 60'000; }
std::int64_t secondsBetween(TDateTime a, TDateTime b) { return msBetween(a, b) / 1000; }
std::int64_t milliSecondsBetween(TDateTime a, TDateTime b) { return msBetween(a, b); }

}  // namespace vx::rtl
