// Dates and times; expected values from reference/dates_ref.pas, with
// Delphi's messages (Free Pascal words its errors differently).
#include <gtest/gtest.h>

#include <cmath>

#include "rtl/date_format.h"
#include "rtl/date_parse.h"
#include "rtl/date_time.h"
#include "rtl/rtl_error.h"

namespace {

using namespace vx::rtl;

// Formats every date and time field at a fixed width down to the millisecond, so one string
// comparison checks a whole value. It uses the default settings, not english().
std::string stamp(TDateTime v) { return formatDateTime("yyyy-mm-dd hh:nn:ss.zzz", v); }

// The reference program ran with Free Pascal's English names.
FormatSettings english() {
  // Starts from the default settings and replaces only the name lists, the long date format and
  // the AM/PM strings. Every other field, including the short date format, keeps its default.
  FormatSettings fs;
  fs.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  fs.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                       "July",    "August",   "September", "October", "November", "December"};
  fs.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  fs.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  fs.longDateFormat = "yyyy/mm/dd";
  fs.timeAMString = "AM";
  fs.timePMString = "PM";
  return fs;
}

// Day numbers count from 1899-12-30 as day 0, so 2024-02-29 is 45351 and year 1 lies far below
// zero. A time is the fraction of a day: 12:30 is 45000 s / 86400 s = 0.5208333.
TEST(DateTime, EncodesDates) {
  EXPECT_EQ(encodeDate(2024, 2, 29), 45351);
  EXPECT_EQ(encodeDate(1899, 12, 30), 0);
  EXPECT_EQ(encodeDate(1, 1, 1), -693593);
  EXPECT_EQ(encodeDate(9999, 12, 31), 2958465);
  EXPECT_EQ(encodeDate(1600, 3, 1), -109511);
  EXPECT_DOUBLE_EQ(encodeTime(12, 30, 0, 0), 0.520833333333333333);
  // The last millisecond of a day is 86399999 ms out of 86400000, so the largest time stays just
  // below 1.
  EXPECT_DOUBLE_EQ(encodeTime(23, 59, 59, 999), 86399999.0 / 86400000);
}

// Each date is wrong in one part: 29 February in a non-leap year, year 0, month 13, day 31 of a
// 30-day month, and year 10000, above the last year, 9999.
TEST(DateTime, RejectsBadPartsWithDelphisMessages) {
  const struct {
    int y, m, d;
  } dates[] = {{2023, 2, 29}, {0, 1, 1}, {2024, 13, 1}, {2024, 4, 31}, {10000, 1, 1}};
  for (const auto& c : dates) {
    try {
      encodeDate(c.y, c.m, c.d);
      // Reached only if encodeDate returned, so a missing exception is reported with the date that
      // should have failed.
      ADD_FAILURE() << c.y << "-" << c.m << "-" << c.d;
    } catch (const RtlError& e) {
      EXPECT_EQ(e.className(), "EConvertError");
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
  }
  // Each bad time runs once. Bad 0 is minute 60. Bad 1 is hour 24, which is out of range even with
  // zero minutes.
  for (int bad : {0, 1}) {
    try {
      bad ? encodeTime(24, 0, 0, 0) : encodeTime(1, 60, 0, 0);
      ADD_FAILURE();
    } catch (const RtlError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to time encode");
    }
  }
}

// decodeTime rounds to the nearest millisecond and can carry into the next day: 0.99999 of a day
// is 86399.136 s, and 1e-7 of a day is 8.64 ms, which rounds to 9. Weekdays count Sunday as 1, so
// day 0, a Saturday, gives 7. For -1.25 the day is 1899-12-29 and the 0.25 fraction gives 06:00.
TEST(DateTime, DecodesWithMillisecondRounding) {
  const struct {
    TDateTime value;
    DateParts date;
    TimeParts time;
    int dayOfWeek;
  } cases[] = {
      {45678.75, {2025, 1, 21}, {18, 0, 0, 0}, 3},
      {-1.25, {1899, 12, 29}, {6, 0, 0, 0}, 6},
      {0, {1899, 12, 30}, {0, 0, 0, 0}, 7},
      // Delphi takes the weekday from the rounded date too (Free Pascal: 7).
      {0.999999999, {1899, 12, 31}, {0, 0, 0, 0}, 1},
      {-693593, {1, 1, 1}, {0, 0, 0, 0}, 2},
      {2958465.99999, {9999, 12, 31}, {23, 59, 59, 136}, 6},
      {45000.5 + 0.0000001, {2023, 3, 15}, {12, 0, 0, 9}, 4},
  };
  // The date, the time and the weekday of each case must all agree. The raw value is streamed on
  // failure to name the case.
  for (const auto& c : cases) {
    const DateParts d = decodeDate(c.value);
    const TimeParts t = decodeTime(c.value);
    EXPECT_EQ(d.year, c.date.year) << c.value;
    EXPECT_EQ(d.month, c.date.month) << c.value;
    EXPECT_EQ(d.day, c.date.day) << c.value;
    EXPECT_EQ(t.hour, c.time.hour) << c.value;
    EXPECT_EQ(t.minute, c.time.minute) << c.value;
    EXPECT_EQ(t.second, c.time.second) << c.value;
    EXPECT_EQ(t.millisecond, c.time.millisecond) << c.value;
    EXPECT_EQ(dayOfWeek(c.value), c.dayOfWeek) << c.value;
  }
}

// 1900 is divisible by 100 but not by 400, so it is not a leap year. incMonth clamps the day to
// the last day of the target month (31 January plus one month is 29 February), crosses year ends
// in either direction and keeps the time of day.
TEST(DateTime, CountsMonthsAndUnits) {
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_TRUE(isLeapYear(2024));
  EXPECT_EQ(daysInAMonth(2024, 2), 29);
  EXPECT_EQ(daysInAMonth(2023, 2), 28);
  EXPECT_EQ(daysInMonth(encodeDate(2023, 4, 5)), 30);
  EXPECT_EQ(incMonth(encodeDate(2024, 1, 31), 1), encodeDate(2024, 2, 29));
  EXPECT_EQ(incMonth(encodeDate(2024, 3, 31), -1), encodeDate(2024, 2, 29));
  EXPECT_EQ(incMonth(encodeDate(2024, 1, 15), 13), encodeDate(2025, 2, 15));
  EXPECT_EQ(incMonth(encodeDate(2024, 1, 15), -13), encodeDate(2022, 12, 15));
  EXPECT_EQ(incMonth(encodeDate(2024, 1, 31) + 0.5, 1), encodeDate(2024, 2, 29) + 0.5);
  // incYear clamps the same way: 29 February plus one year lands on 28 February 2025.
  EXPECT_EQ(incYear(encodeDate(2024, 2, 29), 1), encodeDate(2025, 2, 28));

  // 2024-03-05 is a Tuesday. dayOfTheWeek numbers it 2 here, while dayOfWeek counts from Sunday
  // and would give 3.
  const TDateTime dt = encodeDate(2024, 3, 5) + encodeTime(14, 7, 9, 45);
  EXPECT_EQ(yearOf(dt), 2024);
  EXPECT_EQ(monthOf(dt), 3);
  EXPECT_EQ(dayOf(dt), 5);
  EXPECT_EQ(hourOf(dt), 14);
  EXPECT_EQ(minuteOf(dt), 7);
  EXPECT_EQ(secondOf(dt), 9);
  EXPECT_EQ(milliSecondOf(dt), 45);
  EXPECT_EQ(dayOfTheWeek(dt), 2);
  const TDateTime day = encodeDate(2024, 3, 5);
  // From 2024-01-01 to 2024-03-05 there are 31 + 29 + 4 = 64 whole days. The order of the
  // arguments does not matter. Only whole days count, so 18:00 on one day to 12:00 on the next, 18
  // hours apart, gives 0.
  EXPECT_EQ(daysBetween(day, encodeDate(2024, 1, 1)), 64);
  EXPECT_EQ(daysBetween(encodeDate(2024, 1, 1) + 0.75, encodeDate(2024, 1, 2) + 0.5), 0);
  EXPECT_EQ(hoursBetween(dt, day), 14);
  // 14 h 7 min 9.045 s holds 14*60 + 7 = 847 whole minutes and 847*60 + 9 = 50829 whole seconds.
  // The millisecond count with the arguments swapped is still positive.
  EXPECT_EQ(minutesBetween(dt, day), 847);
  EXPECT_EQ(secondsBetween(dt, day), 50829);
  EXPECT_EQ(milliSecondsBetween(day, dt), 50829045);

  // Results go through stamp so each is checked to the millisecond. 12 hours from 14:07 crosses
  // midnight into 6 March, and 955 ms added to 45 ms carries into the next second.
  EXPECT_EQ(stamp(incDay(dt, 3)), "2024-03-08 14:07:09.045");
  EXPECT_EQ(stamp(incHour(dt, 12)), "2024-03-06 02:07:09.045");
  EXPECT_EQ(stamp(incMinute(dt, -15)), "2024-03-05 13:52:09.045");
  EXPECT_EQ(stamp(incSecond(dt, 3600)), "2024-03-05 15:07:09.045");
  EXPECT_EQ(stamp(incMilliSecond(dt, 955)), "2024-03-05 14:07:10.000");
  EXPECT_EQ(stamp(incWeek(dt, 2)), "2024-03-19 14:07:09.045");
  // Before 1899-12-30 the fraction still runs forwards from midnight.
  EXPECT_EQ(incHour(-1.25, 12), -1.75);
}

// A month step below January of year 1 or past December 9999 has no date to land on and raises,
// while a step that stays inside year 1 works. Values decodeDate cannot place (NaN, a huge number,
// a day count far before year 1) raise EInvalidOp.
TEST(DateTime, RejectsValuesWithoutADate) {
  EXPECT_THROW(incMonth(encodeDate(1, 1, 15), -1), RtlError);
  EXPECT_THROW(incMonth(encodeDate(9999, 12, 1), 1), RtlError);
  EXPECT_EQ(incMonth(encodeDate(1, 2, 15), -1), encodeDate(1, 1, 15));
  for (double bad : {std::nan(""), 1e300, -1e12}) {
    try {
      decodeDate(bad);
      ADD_FAILURE() << bad;
    } catch (const RtlError& e) {
      EXPECT_EQ(e.className(), "EInvalidOp");
    }
  }
  // Before year 1 every part is 0 and a month name is empty.
  EXPECT_EQ(formatDateTime("yyyy mmm d", -700000), "0000  0");
}

// Each reading is bracketed by two readings of Now, so a run across
// midnight or New Year compares against the day it really read.
TEST(DateTime, ReadsTheClock) {
  const TDateTime before = now();
  const TDateTime d = date();
  const TDateTime t = time();
  const TDateTime after = now();
  // The lower bound only rules out a clock that reads near day 0.
  EXPECT_GE(before, encodeDate(2020, 1, 1));
  EXPECT_LE(before, after);
  // date() carries no fraction, and it must fall between the days of the two Now readings.
  EXPECT_EQ(d, std::floor(d));
  EXPECT_GE(d, std::floor(before));
  EXPECT_LE(d, std::floor(after));
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 1.0);
  // The time-of-day check is skipped when the readings fall on different days, since t could then
  // belong to either day.
  if (std::floor(before) == std::floor(after)) {  // no midnight in between
    EXPECT_GE(t, before - std::floor(before));
    EXPECT_LE(t, after - std::floor(after));
  }
}

// dt is Tuesday 14:07:09.045. mm means minutes right after an hour (hh:mm:ss) and months elsewhere
// (mm/dd hh). Letter runs longer than a specifier still format (hhh gives 14), and y and yyy give
// 24 and 2024. An empty format acts like c. The written am/pm keeps its own case, ampm uses the PM
// string from the settings, and both switch to a 12-hour clock, so 14 shows as 2.
TEST(FormatDateTime, ExpandsEachSpecifier) {
  const TDateTime dt = encodeDate(2024, 3, 5) + encodeTime(14, 7, 9, 45);
  const struct {
    const char* format;
    const char* expected;
  } cases[] = {
      {"d dd ddd dddd", "5 05 Tue Tuesday"},
      {"ddddd", "2024/03/05"},
      {"dddddd", "2024/03/05"},
      {"m mm mmm mmmm", "3 03 Mar March"},
      {"yy yyyy y yyy", "24 2024 24 2024"},
      {"h hh n nn s ss z zzz", "14 14 7 07 9 09 45 045"},
      {"hh:mm:ss", "14:07:09"},
      {"h:m", "14:7"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"c", "2024/03/05 14:07:09"},
      {"", "2024/03/05 14:07:09"},
      {"am/pm", "pm"},
      {"h am/pm", "2 pm"},
      {"hh AM/PM", "02 PM"},
      {"h a/p", "2 p"},
      {"h A/P", "2 P"},
      {"h ampm", "2 PM"},
      {"yyyy-mm-dd", "2024-03-05"},
      {"\"yyyy\" 'mm' yyyy", "yyyy mm 2024"},
      {"hh\"h\"mm", "14h07"},
      {"mm/dd hh", "03/05 14"},
      {"zz", "045"},
      {"hhh", "14"},
      {"nnn sss", "07 09"},
      // Delphi copies other letters as written (Free Pascal upper-cases them).
      {"x q w", "x q w"},
      // A double-byte character whose trail byte is 'm' stays literal.
      {"yyyy\x94\x4Emm\x8C\x8E",
       "2024\x94\x4E"
       "03\x8C\x8E"},
  };
  // Every case passes english(), so month and day names come from the lists set there.
  for (const auto& c : cases)
    EXPECT_EQ(formatDateTime(c.format, dt, english()), c.expected) << c.format;
}

// Without settings, the names are double-byte strings that are compared byte for byte. strToTime
// accepts the same default PM string placed before the time.
TEST(FormatDateTime, DefaultsToJapaneseNames) {
  const TDateTime dt = encodeDate(2024, 3, 5) + encodeTime(14, 7, 9, 45);
  // 火 火曜日 3 3月, 2024年3月5日, 午後
  EXPECT_EQ(formatDateTime("ddd dddd mmm mmmm", dt),
            "\x89\xCE \x89\xCE\x97\x6A\x93\xFA 3 3\x8C\x8E");
  EXPECT_EQ(formatDateTime("dddddd", dt),
            "2024\x94\x4E"
            "3\x8C\x8E"
            "5\x93\xFA");
  EXPECT_EQ(formatDateTime("h:nn ampm", dt), "2:07 \x8C\xDF\x8C\xE3");
  EXPECT_EQ(stamp(strToTime("\x8C\xDF\x8C\xE3 2:07")), "1899-12-30 14:07:00.000");
}

// c and dateTimeToStr leave out the time when it is exactly midnight. On the 12-hour clock hour 0
// shows as 12 am and hour 12 as 12 pm.
TEST(FormatDateTime, UsesTheTwelveHourClockAroundMidnightAndNoon) {
  const TDateTime day = encodeDate(2024, 3, 5);
  EXPECT_EQ(formatDateTime("c", day), "2024/03/05");
  EXPECT_EQ(formatDateTime("h am/pm", day), "12 am");
  EXPECT_EQ(formatDateTime("h:nn am/pm", day + encodeTime(0, 5, 0, 0)), "12:05 am");
  EXPECT_EQ(formatDateTime("hh:nn a/p", day + encodeTime(0, 5, 0, 0)), "12:05 a");
  const TDateTime noon = day + encodeTime(12, 5, 0, 0);
  EXPECT_EQ(formatDateTime("h:nn am/pm", noon), "12:05 pm");
  EXPECT_EQ(dateToStr(noon), "2024/03/05");
  EXPECT_EQ(timeToStr(noon), "12:05:00");
  EXPECT_EQ(dateTimeToStr(noon), "2024/03/05 12:05:00");
  EXPECT_EQ(dateTimeToStr(day), "2024/03/05");
}

// Fields are read in the order of shortDateFormat and split on dateSeparator. Surrounding spaces
// are skipped, two-digit years are widened (24 becomes 2024, 99 becomes 1999), and a missing year
// takes the current one.
TEST(DateParse, ReadsDatesInTheShortFormatsOrder) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"2024/3/5", "2024-03-05 00:00:00.000"},   {"2024/03/05", "2024-03-05 00:00:00.000"},
      {" 2024/3/5 ", "2024-03-05 00:00:00.000"}, {"24/3/5", "2024-03-05 00:00:00.000"},
      {"99/3/5", "1999-03-05 00:00:00.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(stamp(strToDate(c.text)), c.expected) << c.text;
  EXPECT_EQ(strToDate("3/5"), encodeDate(yearOf(date()), 3, 5));
  // A wrong separator, a day past the end of its month, letters, empty input, too many fields and
  // too few fields all raise, each with the input quoted in the message.
  for (const char* bad : {"2024-3-5", "2024/2/30", "abc", "", "2024/3/5/1", "2024/3"}) {
    try {
      strToDate(bad);
      ADD_FAILURE() << bad;
    } catch (const RtlError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid date");
    }
  }
  // With day-first fields and '.' as separator, 5.3.2024 reads as 5 March.
  FormatSettings dmy;
  dmy.shortDateFormat = "dd.mm.yyyy";
  dmy.dateSeparator = '.';
  EXPECT_EQ(strToDate("5.3.2024", dmy), encodeDate(2024, 3, 5));
}

// strToTime returns only a fraction, so stamp shows day 0. Minutes and seconds may be left out,
// and AM/PM may follow with or without a space. 12 AM is midnight, and hour 13 with PM is
// rejected.
TEST(DateParse, ReadsTimesAndBoth) {
  const struct {
    const char* text;
    const char* expected;
  } times[] = {
      {"14:07:09", "1899-12-30 14:07:09.000"},     {"14:07", "1899-12-30 14:07:00.000"},
      {"14", "1899-12-30 14:00:00.000"},           {"2:07 PM", "1899-12-30 14:07:00.000"},
      {"2:07PM", "1899-12-30 14:07:00.000"},       {"12:00 AM", "1899-12-30 00:00:00.000"},
      {"14:07:09.045", "1899-12-30 14:07:09.045"},
  };
  for (const auto& c : times) EXPECT_EQ(stamp(strToTime(c.text)), c.expected) << c.text;
  for (const char* bad : {"25:00", "14:60", "abc", "", "14:07:09:01", "13:00 PM"}) {
    try {
      strToTime(bad);
      ADD_FAILURE() << bad;
    } catch (const RtlError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid time");
    }
  }
  // strToDateTime reads a date with an optional time, or a time alone on day 0. A trailing word
  // that is not a time fails the whole string with the combined message.
  EXPECT_EQ(stamp(strToDateTime("2024/3/5 14:07:09")), "2024-03-05 14:07:09.000");
  EXPECT_EQ(stamp(strToDateTime("2024/3/5")), "2024-03-05 00:00:00.000");
  EXPECT_EQ(stamp(strToDateTime("2024/3/5 2:07 PM")), "2024-03-05 14:07:00.000");
  EXPECT_EQ(stamp(strToDateTime("14:07")), "1899-12-30 14:07:00.000");
  try {
    strToDateTime("2024/3/5 x");
    ADD_FAILURE();
  } catch (const RtlError& e) {
    EXPECT_STREQ(e.what(), "'2024/3/5 x' is not a valid date and time");
  }
}

}  // namespace
