// Date and time routines (SysUtils and DateUtils) over TDateTime.
#include <cmath>
#include <string>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "rtl/date_format.h"
#include "rtl/date_parse.h"
#include "rtl/date_time.h"
#include "rtl/date_utils.h"

namespace vx::pascal {

namespace {

// Reads argument i as a real and converts it to double; every TDateTime argument in these routines
// goes through it.
double dateArg(const Call& k, int i) { return double(k.real(i)); }
// Narrows an ordinal argument to int; the Word and Integer parameters it reads fit, while the
// Int64 counts are read with k.ordinal directly instead.
int intArg(const Call& k, int i) { return int(k.ordinal(i)); }

// Try forms: the date through the `out` parameter at `at`, success as result.
void returnTried(Call& k, int at, const std::optional<rtl::TDateTime>& v) {
  // A failed parse or encode writes 0 into the out parameter at position at, so that parameter
  // never keeps its old value.
  k.setReal(at, v.value_or(0));
  k.returnOrdinal(v.has_value());
}

// Registers the part extractors from tables whose entries share one Pascal signature, so a single
// loop builds all their declarations. Captureless lambdas convert to the function-pointer types,
// which lets computed entries such as DaysInYear sit beside plain rtl functions. Aliases such as
// DayOfTheMonth and WeekOf reuse the same function under a second name.
void registerParts(Compiler& c) {
  using Part = int (*)(rtl::TDateTime);
  // clang-format off
  const std::pair<const char*, Part> parts[] = {
      {"YearOf", rtl::yearOf},
      {"MonthOf", rtl::monthOf},
      {"DayOf", rtl::dayOf},
      {"DayOfTheMonth", rtl::dayOf},
      {"HourOf", rtl::hourOf},
      {"MinuteOf", rtl::minuteOf},
      {"SecondOf", rtl::secondOf},
      {"MilliSecondOf", rtl::milliSecondOf},
      {"DayOfWeek", rtl::dayOfWeek},
      {"DayOfTheWeek", rtl::dayOfTheWeek},
      {"DayOfTheYear", rtl::dayOfTheYear},
      {"WeekOf", rtl::weekOfTheYear},
      {"WeekOfTheYear", rtl::weekOfTheYear},
      {"DaysInMonth", rtl::daysInMonth},
      {"DaysInYear", [](rtl::TDateTime v) { return rtl::daysInAYear(rtl::yearOf(v)); }},
      {"WeeksInYear", [](rtl::TDateTime v) { return rtl::weeksInAYear(rtl::yearOf(v)); }},
  };
  // clang-format on
  for (const auto& [name, part] : parts)
    c.addFunction("function " + std::string(name) + "(const AValue: TDateTime): Word;",
                  [part = part](Call& k) { k.returnOrdinal(part(dateArg(k, 0))); });
  using Test = bool (*)(rtl::TDateTime);
  // clang-format off
  const std::pair<const char*, Test> tests[] = {
      {"IsInLeapYear", [](rtl::TDateTime v) { return rtl::isLeapYear(rtl::yearOf(v)); }},
      {"IsPM", [](rtl::TDateTime v) { return rtl::hourOf(v) >= 12; }},
      {"IsToday", [](rtl::TDateTime v) { return rtl::isSameDay(v, rtl::date()); }},
  };
  // clang-format on
  for (const auto& [name, test] : tests)
    c.addFunction("function " + std::string(name) + "(const AValue: TDateTime): Boolean;",
                  [test = test](Call& k) { k.returnOrdinal(test(dateArg(k, 0))); });
  using Year = int (*)(int);
  // These take a year number rather than a date: DaysInAYear(2024) goes to rtl::daysInAYear
  // directly, while DaysInYear above first pulls the year out of its date.
  const std::pair<const char*, Year> years[] = {{"DaysInAYear", rtl::daysInAYear},
                                                {"WeeksInAYear", rtl::weeksInAYear}};
  // The [f = f] init-capture copies the structured binding, since before C++20 a lambda cannot
  // capture a structured binding by name; each registered routine holds its own function pointer.
  for (const auto& [name, f] : years)
    c.addFunction("function " + std::string(name) + "(const AYear: Word): Word;",
                  [f = f](Call& k) { k.returnOrdinal(f(intArg(k, 0))); });
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // IsLeapYear takes a year number, unlike IsInLeapYear above, which takes a date.
  fn("function IsLeapYear(Year: Word): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::isLeapYear(intArg(k, 0))); });
  fn("function DaysInAMonth(const AYear, AMonth: Word): Word;",
     [](Call& k) { k.returnOrdinal(rtl::daysInAMonth(intArg(k, 0), intArg(k, 1))); });
}

// Registers the routines that map a date to another date, then the Inc family. StartOfTheDay
// reuses rtl::dateOf, and the month and year entries split the value into year and month before
// calling the A forms. Each Inc table entry carries its own parameter list; the loop adds only the
// function keyword and the TDateTime result, and passes the count through k.ordinal unnarrowed.
void registerPeriods(Compiler& c) {
  using Moment = rtl::TDateTime (*)(rtl::TDateTime);
  // clang-format off
  const std::pair<const char*, Moment> moments[] = {
      {"DateOf", rtl::dateOf},
      {"TimeOf", rtl::timeOf},
      {"StartOfTheDay", rtl::dateOf},
      {"EndOfTheDay", rtl::endOfTheDay},
      {"StartOfTheWeek", rtl::startOfTheWeek},
      {"EndOfTheWeek", rtl::endOfTheWeek},
      {"StartOfTheMonth", [](rtl::TDateTime v) { return rtl::startOfAMonth(rtl::yearOf(v), rtl::monthOf(v)); }},
      {"EndOfTheMonth", [](rtl::TDateTime v) { return rtl::endOfAMonth(rtl::yearOf(v), rtl::monthOf(v)); }},
      {"StartOfTheYear", [](rtl::TDateTime v) { return rtl::startOfAYear(rtl::yearOf(v)); }},
      {"EndOfTheYear", [](rtl::TDateTime v) { return rtl::endOfAYear(rtl::yearOf(v)); }},
  };
  // clang-format on
  for (const auto& [name, f] : moments)
    c.addFunction("function " + std::string(name) + "(const AValue: TDateTime): TDateTime;",
                  [f = f](Call& k) { k.returnReal(f(dateArg(k, 0))); });
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function StartOfAYear(const AYear: Word): TDateTime;",
     [](Call& k) { k.returnReal(rtl::startOfAYear(intArg(k, 0))); });
  fn("function EndOfAYear(const AYear: Word): TDateTime;",
     [](Call& k) { k.returnReal(rtl::endOfAYear(intArg(k, 0))); });
  fn("function StartOfAMonth(const AYear, AMonth: Word): TDateTime;",
     [](Call& k) { k.returnReal(rtl::startOfAMonth(intArg(k, 0), intArg(k, 1))); });
  fn("function EndOfAMonth(const AYear, AMonth: Word): TDateTime;",
     [](Call& k) { k.returnReal(rtl::endOfAMonth(intArg(k, 0), intArg(k, 1))); });
  // The month count is narrowed to int through intArg; its default of 1 lets scripts omit it.
  fn("function IncMonth(const DateTime: TDateTime; NumberOfMonths: Integer = 1): TDateTime;",
     [](Call& k) { k.returnReal(rtl::incMonth(dateArg(k, 0), intArg(k, 1))); });
  fn("function IncYear(const AValue: TDateTime; const ANumberOfYears: Integer = 1): TDateTime;",
     [](Call& k) { k.returnReal(rtl::incYear(dateArg(k, 0), intArg(k, 1))); });
  using Inc = rtl::TDateTime (*)(rtl::TDateTime, std::int64_t);
  // clang-format off
  const std::pair<const char*, Inc> incs[] = {
      {"IncWeek(const AValue: TDateTime; const ANumberOfWeeks: Integer = 1)", rtl::incWeek},
      {"IncDay(const AValue: TDateTime; const ANumberOfDays: Integer = 1)", rtl::incDay},
      {"IncHour(const AValue: TDateTime; const ANumberOfHours: Int64 = 1)", rtl::incHour},
      {"IncMinute(const AValue: TDateTime; const ANumberOfMinutes: Int64 = 1)", rtl::incMinute},
      {"IncSecond(const AValue: TDateTime; const ANumberOfSeconds: Int64 = 1)", rtl::incSecond},
      {"IncMilliSecond(const AValue: TDateTime; const ANumberOfMilliSeconds: Int64 = 1)", rtl::incMilliSecond},
  };
  // clang-format on
  for (const auto& [header, f] : incs)
    c.addFunction("function " + std::string(header) + ": TDateTime;",
                  [f = f](Call& k) { k.returnReal(f(dateArg(k, 0), k.ordinal(1))); });
}

// Registers differences between two dates: whole-unit counts from rtl, fractional spans,
// comparisons with their Same forms, and the Unix time conversions.
void registerDistances(Compiler& c) {
  using Between = std::int64_t (*)(rtl::TDateTime, rtl::TDateTime);
  // clang-format off
  const std::pair<const char*, Between> betweens[] = {
      {"YearsBetween", rtl::yearsBetween},     {"MonthsBetween", rtl::monthsBetween},
      {"WeeksBetween", rtl::weeksBetween},     {"DaysBetween", rtl::daysBetween},
      {"HoursBetween", rtl::hoursBetween},     {"MinutesBetween", rtl::minutesBetween},
      {"SecondsBetween", rtl::secondsBetween}, {"MilliSecondsBetween", rtl::milliSecondsBetween},
  };
  // clang-format on
  for (const auto& [name, f] : betweens)
    c.addFunction("function " + std::string(name) + "(const ANow, AThen: TDateTime): Int64;",
                  [f = f](Call& k) { k.returnOrdinal(f(dateArg(k, 0), dateArg(k, 1))); });
  // Each span is the day span scaled to its unit.
  // clang-format off
  const std::pair<const char*, double> spans[] = {
      {"YearSpan", 1 / rtl::kApproxDaysPerYear}, {"MonthSpan", 1 / rtl::kApproxDaysPerMonth},
      {"WeekSpan", 1.0 / 7}, {"DaySpan", 1}, {"HourSpan", 24}, {"MinuteSpan", 1440},
      {"SecondSpan", 86'400}, {"MilliSecondSpan", 86'400'000},
  };
  // clang-format on
  for (const auto& [name, perDay] : spans)
    c.addFunction("function " + std::string(name) + "(const ANow, AThen: TDateTime): Double;",
                  [perDay = perDay](Call& k) {
                    // Multiplies the day span by the entry's per-day factor: a daySpan of 1.5
                    // gives 36 for HourSpan and 2160 for MinuteSpan, while YearSpan divides it by
                    // kApproxDaysPerYear.
                    k.returnReal(double(rtl::daySpan(dateArg(k, 0), dateArg(k, 1)) * perDay));
                  });
  using Compare = int (*)(rtl::TDateTime, rtl::TDateTime);
  // Each compare function also backs a Same routine below, so every name here must keep the
  // Compare prefix.
  const std::pair<const char*, Compare> compares[] = {{"CompareDateTime", rtl::compareDateTime},
                                                      {"CompareDate", rtl::compareDate},
                                                      {"CompareTime", rtl::compareTime}};
  for (const auto& [name, f] : compares) {
    c.addFunction("function " + std::string(name) + "(const A, B: TDateTime): Integer;",
                  [f = f](Call& k) { k.returnOrdinal(f(dateArg(k, 0), dateArg(k, 1))); });
    // substr(7) drops the seven letters of Compare, giving SameDateTime, SameDate and SameTime;
    // each returns True only when the comparison yields 0.
    c.addFunction(
        "function Same" + std::string(name).substr(7) + "(const A, B: TDateTime): Boolean;",
        [f = f](Call& k) { k.returnOrdinal(f(dateArg(k, 0), dateArg(k, 1)) == 0); });
  }
  // IsSameDay is registered on its own, as rtl::isSameDay returns a bool rather than a comparison
  // result.
  c.addFunction("function IsSameDay(const AValue, ABasis: TDateTime): Boolean;",
                [](Call& k) { k.returnOrdinal(rtl::isSameDay(dateArg(k, 0), dateArg(k, 1))); });
  c.addFunction("function DateTimeToUnix(const AValue: TDateTime): Int64;",
                [](Call& k) { k.returnOrdinal(rtl::dateTimeToUnix(dateArg(k, 0))); });
  // The Unix count is read as a full 64-bit ordinal, without the int narrowing of intArg.
  c.addFunction("function UnixToDateTime(const AValue: Int64): TDateTime;",
                [](Call& k) { k.returnReal(rtl::unixToDateTime(k.ordinal(0))); });
}

// The clock is read each time a script calls the routine, not when it is registered, since f()
// runs inside the native routine. Today shares rtl::date with Date, and Yesterday and Tomorrow
// shift date() down or up by 1.
void registerClock(Compiler& c) {
  using Clock = rtl::TDateTime (*)();
  // clang-format off
  const std::pair<const char*, Clock> clocks[] = {
      {"Now", rtl::now},
      {"Date", rtl::date},
      {"Time", rtl::time},
      {"Today", rtl::date},
      {"Yesterday", [] { return rtl::date() - 1; }},
      {"Tomorrow", [] { return rtl::date() + 1; }},
  };
  // clang-format on
  for (const auto& [name, f] : clocks)
    c.addFunction("function " + std::string(name) + ": TDateTime;",
                  [f = f](Call& k) { k.returnReal(f()); });
  // CurrentYear takes the year of now() at call time.
  c.addFunction("function CurrentYear: Word;",
                [](Call& k) { k.returnOrdinal(rtl::yearOf(rtl::now())); });
}

// Builds TDateTime values from parts; each Try form writes its result into the out parameter that
// follows its inputs.
void registerEncoding(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function EncodeDate(Year, Month, Day: Word): TDateTime;",
     [](Call& k) { k.returnReal(rtl::encodeDate(intArg(k, 0), intArg(k, 1), intArg(k, 2))); });
  fn("function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;", [](Call& k) {
    k.returnReal(rtl::encodeTime(intArg(k, 0), intArg(k, 1), intArg(k, 2), intArg(k, 3)));
  });
  fn("function EncodeDateTime(const AYear, AMonth, ADay, AHour, AMinute, ASecond, AMilliSecond: "
     "Word): TDateTime;",
     [](Call& k) {
       k.returnReal(rtl::encodeDateTime(intArg(k, 0), intArg(k, 1), intArg(k, 2), intArg(k, 3),
                                        intArg(k, 4), intArg(k, 5), intArg(k, 6)));
     });
  // The out Date is argument 3, after Year, Month and Day.
  fn("function TryEncodeDate(Year, Month, Day: Word; out Date: TDateTime): Boolean;", [](Call& k) {
    returnTried(k, 3, rtl::tryEncodeDate(intArg(k, 0), intArg(k, 1), intArg(k, 2)));
  });
  fn("function TryEncodeTime(Hour, Min, Sec, MSec: Word; out Time: TDateTime): Boolean;",
     [](Call& k) {
       // With four inputs, the out Time is argument 4.
       returnTried(k, 4,
                   rtl::tryEncodeTime(intArg(k, 0), intArg(k, 1), intArg(k, 2), intArg(k, 3)));
     });
  fn("function TryEncodeDateTime(const AYear, AMonth, ADay, AHour, AMinute, ASecond, AMilliSecond: "
     "Word; "
     "out AValue: TDateTime): Boolean;",
     [](Call& k) {
       // With seven inputs, the out AValue is argument 7.
       returnTried(k, 7,
                   rtl::tryEncodeDateTime(intArg(k, 0), intArg(k, 1), intArg(k, 2), intArg(k, 3),
                                          intArg(k, 4), intArg(k, 5), intArg(k, 6)));
     });
  // Only whether tryEncodeDate produced a value matters; the encoded date is thrown away.
  fn("function IsValidDate(const AYear, AMonth, ADay: Word): Boolean;", [](Call& k) {
    k.returnOrdinal(rtl::tryEncodeDate(intArg(k, 0), intArg(k, 1), intArg(k, 2)).has_value());
  });
  fn("function IsValidTime(const AHour, AMinute, ASecond, AMilliSecond: Word): Boolean;",
     [](Call& k) {
       k.returnOrdinal(rtl::isValidTime(intArg(k, 0), intArg(k, 1), intArg(k, 2), intArg(k, 3)));
     });
  fn("function IsValidDateTime(const AYear, AMonth, ADay, AHour, AMinute, ASecond, AMilliSecond: "
     "Word): Boolean;",
     [](Call& k) {
       // Date and time are checked separately; through && the time check is skipped once the date
       // fails, which leaves the result False either way.
       k.returnOrdinal(rtl::tryEncodeDate(intArg(k, 0), intArg(k, 1), intArg(k, 2)).has_value() &&
                       rtl::isValidTime(intArg(k, 3), intArg(k, 4), intArg(k, 5), intArg(k, 6)));
     });
}

// Splits a TDateTime into parts written into consecutive var or out parameters, which start at
// argument 1 because argument 0 holds the value.
void registerDecoding(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // Writes year, month and day to three consecutive parameters starting at position at.
  auto setDate = [](Call& k, int at, const rtl::DateParts& d) {
    k.setOrdinal(at, d.year);
    k.setOrdinal(at + 1, d.month);
    k.setOrdinal(at + 2, d.day);
  };
  // Writes hour, minute, second and millisecond to four consecutive parameters starting at
  // position at.
  auto setTime = [](Call& k, int at, const rtl::TimeParts& t) {
    k.setOrdinal(at, t.hour);
    k.setOrdinal(at + 1, t.minute);
    k.setOrdinal(at + 2, t.second);
    k.setOrdinal(at + 3, t.millisecond);
  };
  fn("procedure DecodeDate(const DateTime: TDateTime; var Year, Month, Day: Word);",
     [setDate](Call& k) { setDate(k, 1, rtl::decodeDate(dateArg(k, 0))); });
  fn("procedure DecodeTime(const DateTime: TDateTime; var Hour, Min, Sec, MSec: Word);",
     [setTime](Call& k) { setTime(k, 1, rtl::decodeTime(dateArg(k, 0))); });
  fn("procedure DecodeDateTime(const AValue: TDateTime; out AYear, AMonth, ADay, AHour, AMinute, "
     "ASecond, "
     "AMilliSecond: Word);",
     [setDate, setTime](Call& k) {
       setDate(k, 1, rtl::decodeDate(dateArg(k, 0)));
       // The time parts start at argument 4, right after the three date parts.
       setTime(k, 4, rtl::decodeTime(dateArg(k, 0)));
     });
  fn("function DecodeDateFully(const DateTime: TDateTime; var Year, Month, Day, DOW: Word): "
     "Boolean;",
     [setDate](Call& k) {
       const rtl::DateParts d = rtl::decodeDate(dateArg(k, 0));
       setDate(k, 1, d);
       // DOW is argument 4, taken from rtl::dayOfWeek on the same value; the Boolean result
       // reports whether the decoded year is a leap year.
       k.setOrdinal(4, rtl::dayOfWeek(dateArg(k, 0)));
       k.returnOrdinal(rtl::isLeapYear(d.year));
     });
  // The time of day replaced keeps the date's sign convention, as Delphi's
  // ReplaceTime does; ReplaceDate is ReplaceTime the other way round.
  auto replaced = [](double date, double time) {
    // Keeps the whole days of date and adds the absolute time-of-day fraction from time for
    // non-negative dates, or subtracts it for negative ones. With a timeOf result of 0.25, date
    // 2.75 gives 2.25 and date -2.75 gives -2.25.
    return date >= 0 ? std::trunc(date) + std::fabs(rtl::timeOf(time))
                     : std::trunc(date) - std::fabs(rtl::timeOf(time));
  };
  // The result goes back into var parameter 0: its day part stays and NewTime supplies the time.
  fn("procedure ReplaceTime(var DateTime: TDateTime; const NewTime: TDateTime);",
     [replaced](Call& k) { k.setReal(0, replaced(dateArg(k, 0), dateArg(k, 1))); });
  // The arguments are swapped: NewDate supplies the day part, and the old value in argument 0
  // supplies the time.
  fn("procedure ReplaceDate(var DateTime: TDateTime; const NewDate: TDateTime);",
     [replaced](Call& k) { k.setReal(0, replaced(dateArg(k, 1), dateArg(k, 0))); });
}

// Registers the text conversions: the format-driven ones first, then four routines per date kind.
void registerText(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function FormatDateTime(const Format: String; DateTime: TDateTime): String;",
     [](Call& k) { k.returnString(rtl::formatDateTime(k.string(0), dateArg(k, 1))); });
  // The argument indices shift by one because the result is written into var parameter 0.
  fn("procedure DateTimeToString(var Result: String; const Format: String; DateTime: TDateTime);",
     [](Call& k) { k.setString(0, rtl::formatDateTime(k.string(1), dateArg(k, 2))); });
  using Show = std::string (*)(rtl::TDateTime, const rtl::FormatSettings&);
  using TryParse = std::optional<rtl::TDateTime> (*)(std::string_view, const rtl::FormatSettings&);
  // Holds one row per kind; each row yields four routines whose names splice what into ToStr,
  // StrTo, StrToDef and TryStrTo.
  const struct {
    const char* what;
    Show show;
    rtl::TDateTime (*parse)(std::string_view, const rtl::FormatSettings&);
    TryParse tryParse;
  } kinds[] = {
      {"Date", rtl::dateToStr, rtl::strToDate, rtl::tryStrToDate},
      {"Time", rtl::timeToStr, rtl::strToTime, rtl::tryStrToTime},
      {"DateTime", rtl::dateTimeToStr, rtl::strToDateTime, rtl::tryStrToDateTime},
  };
  for (const auto& kind : kinds) {
    // The row's fields are copied into locals so each lambda captures just the pointer it calls.
    const std::string what = kind.what;
    const auto show = kind.show;
    const auto parse = kind.parse;
    const auto tryParse = kind.tryParse;
    // A value-initialised FormatSettings is passed through {} each time the routine runs.
    c.addFunction("function " + what + "ToStr(const DateTime: TDateTime): String;",
                  [show](Call& k) { k.returnString(show(dateArg(k, 0), {})); });
    c.addFunction("function StrTo" + what + "(const S: String): TDateTime;",
                  [parse](Call& k) { k.returnReal(parse(k.string(0), {})); });
    // The Def form runs tryParse and falls back to the Default argument rather than calling parse,
    // so a bad string yields Default.
    c.addFunction(
        "function StrTo" + what + "Def(const S: String; const Default: TDateTime): TDateTime;",
        [tryParse](Call& k) { k.returnReal(tryParse(k.string(0), {}).value_or(dateArg(k, 1))); });
    // Value is argument 1; returnTried stores 0 there on failure.
    c.addFunction("function TryStrTo" + what + "(const S: String; out Value: TDateTime): Boolean;",
                  [tryParse](Call& k) { returnTried(k, 1, tryParse(k.string(0), {})); });
  }
}

}  // namespace

// Adds the Integer constants, each given as source text, then registers each routine group in
// turn.
void registerDateUtils(Compiler& c) {
  // clang-format off
  const std::pair<const char*, const char*> constants[] = {
      {"HoursPerDay", "24"},        {"MinsPerHour", "60"},       {"SecsPerMin", "60"},
      {"MSecsPerSec", "1000"},      {"MinsPerDay", "1440"},      {"SecsPerDay", "86400"},
      {"MSecsPerDay", "86400000"},  {"DateDelta", "693594"},     {"UnixDateDelta", "25569"},
  };
  // clang-format on
  for (const auto& [name, value] : constants) c.addConstant(name, "Integer", value);
  registerParts(c);
  registerPeriods(c);
  registerDistances(c);
  registerClock(c);
  registerEncoding(c);
  registerDecoding(c);
  registerText(c);
}

}  // namespace vx::pascal
