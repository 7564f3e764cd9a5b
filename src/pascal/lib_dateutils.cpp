// Date and time routines (SysUtils and DateUtils) over TDateTime.
#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/rtl/date_format.h"
#include "pascal/rtl/date_parse.h"
#include "pascal/rtl/date_time.h"

namespace vx::pascal {

void registerDateUtils(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function Now: TDateTime;", [](Call& k) { k.returnReal(rtl::now()); });
  fn("function Date: TDateTime;", [](Call& k) { k.returnReal(rtl::date()); });
  fn("function Time: TDateTime;", [](Call& k) { k.returnReal(rtl::time()); });
  fn("function EncodeDate(Year, Month, Day: Word): TDateTime;",
     [](Call& k) { k.returnReal(rtl::encodeDate(int(k.ordinal(0)), int(k.ordinal(1)), int(k.ordinal(2)))); });
  fn("function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;", [](Call& k) {
    k.returnReal(rtl::encodeTime(int(k.ordinal(0)), int(k.ordinal(1)), int(k.ordinal(2)), int(k.ordinal(3))));
  });
  fn("procedure DecodeDate(const DateTime: TDateTime; var Year, Month, Day: Word);", [](Call& k) {
    rtl::DateParts d = rtl::decodeDate(double(k.real(0)));
    k.setOrdinal(1, d.year);
    k.setOrdinal(2, d.month);
    k.setOrdinal(3, d.day);
  });
  fn("procedure DecodeTime(const DateTime: TDateTime; var Hour, Min, Sec, MSec: Word);", [](Call& k) {
    rtl::TimeParts t = rtl::decodeTime(double(k.real(0)));
    k.setOrdinal(1, t.hour);
    k.setOrdinal(2, t.minute);
    k.setOrdinal(3, t.second);
    k.setOrdinal(4, t.millisecond);
  });
  fn("function DayOfWeek(const DateTime: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::dayOfWeek(double(k.real(0)))); });
  fn("function IsLeapYear(Year: Word): Boolean;", [](Call& k) { k.returnOrdinal(rtl::isLeapYear(int(k.ordinal(0)))); });
  fn("function DaysInAMonth(const AYear, AMonth: Word): Word;",
     [](Call& k) { k.returnOrdinal(rtl::daysInAMonth(int(k.ordinal(0)), int(k.ordinal(1)))); });
  fn("function IncMonth(const DateTime: TDateTime; NumberOfMonths: Integer = 1): TDateTime;",
     [](Call& k) { k.returnReal(rtl::incMonth(double(k.real(0)), int(k.ordinal(1)))); });
  fn("function IncDay(const AValue: TDateTime; const ANumberOfDays: Integer = 1): TDateTime;",
     [](Call& k) { k.returnReal(rtl::incDay(double(k.real(0)), k.ordinal(1))); });
  fn("function YearOf(const AValue: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::yearOf(double(k.real(0)))); });
  fn("function MonthOf(const AValue: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::monthOf(double(k.real(0)))); });
  fn("function DayOf(const AValue: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::dayOf(double(k.real(0)))); });
  fn("function HourOf(const AValue: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::hourOf(double(k.real(0)))); });
  fn("function MinuteOf(const AValue: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::minuteOf(double(k.real(0)))); });
  fn("function SecondOf(const AValue: TDateTime): Word;", [](Call& k) { k.returnOrdinal(rtl::secondOf(double(k.real(0)))); });
  fn("function DaysBetween(const ANow, AThen: TDateTime): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::daysBetween(double(k.real(0)), double(k.real(1)))); });
  fn("function FormatDateTime(const Format: String; DateTime: TDateTime): String;",
     [](Call& k) { k.returnString(rtl::formatDateTime(k.string(0), double(k.real(1)))); });
  fn("function DateToStr(const DateTime: TDateTime): String;", [](Call& k) { k.returnString(rtl::dateToStr(double(k.real(0)))); });
  fn("function TimeToStr(const DateTime: TDateTime): String;", [](Call& k) { k.returnString(rtl::timeToStr(double(k.real(0)))); });
  fn("function DateTimeToStr(const DateTime: TDateTime): String;",
     [](Call& k) { k.returnString(rtl::dateTimeToStr(double(k.real(0)))); });
  fn("function StrToDate(const S: String): TDateTime;", [](Call& k) { k.returnReal(rtl::strToDate(k.string(0))); });
  fn("function StrToTime(const S: String): TDateTime;", [](Call& k) { k.returnReal(rtl::strToTime(k.string(0))); });
  fn("function StrToDateTime(const S: String): TDateTime;", [](Call& k) { k.returnReal(rtl::strToDateTime(k.string(0))); });
}

}  // namespace vx::pascal
