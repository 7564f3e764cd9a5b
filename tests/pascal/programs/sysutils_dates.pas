program SysUtilsDates;
uses SysUtils, DateUtils;
var
  d, t: TDateTime;
  y, m, dd, h, n, s, ms: Word;
  text: String;

function F(x: TDateTime): String;
begin
  Result := FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', x);
end;

function B(x: Boolean): String;
begin
  Result := BoolToStr(x, True);
end;

begin
  d := EncodeDateTime(2024, 2, 29, 13, 45, 30, 250);
  Writeln(F(d) + ' ' + F(DateOf(d)) + ' ' + FloatToStr(TimeOf(d)) + ' ' + B(IsPM(d)) + ' ' + B(IsInLeapYear(d)));
  Writeln(IntToStr(DaysInYear(d)) + ' ' + IntToStr(DaysInAYear(2023)) + ' ' + IntToStr(DayOfTheYear(d)) + ' ' + IntToStr(DayOfTheWeek(d)) + ' ' + IntToStr(DayOfTheMonth(d)) + ' ' + IntToStr(MilliSecondOf(d)));
  Writeln(F(StartOfTheYear(d)) + ' ' + F(EndOfTheYear(d)) + ' ' + F(StartOfTheMonth(d)) + ' ' + F(EndOfTheMonth(d)));
  Writeln(F(StartOfTheWeek(d)) + ' ' + F(EndOfTheWeek(d)) + ' ' + F(StartOfTheDay(d)) + ' ' + F(EndOfTheDay(d)));
  Writeln(F(StartOfAYear(2000)) + ' ' + F(EndOfAYear(2000)) + ' ' + F(StartOfAMonth(2023, 2)) + ' ' + F(EndOfAMonth(2023, 2)));
  // ISO weeks: 2021-01-03 still belongs to week 53 of 2020.
  Writeln(IntToStr(WeekOf(EncodeDate(2021, 1, 3))) + ' ' + IntToStr(WeekOf(EncodeDate(2020, 12, 31))) + ' ' + IntToStr(WeekOfTheYear(EncodeDate(2024, 12, 30))) + ' ' + IntToStr(WeeksInYear(EncodeDate(2020, 6, 1))) + ' ' + IntToStr(WeeksInAYear(2021)));
  DecodeDateTime(d, y, m, dd, h, n, s, ms);
  Writeln(IntToStr(y) + ' ' + IntToStr(m) + ' ' + IntToStr(dd) + ' ' + IntToStr(h) + ' ' + IntToStr(n) + ' ' + IntToStr(s) + ' ' + IntToStr(ms));
  Writeln(B(TryEncodeDateTime(2023, 2, 29, 0, 0, 0, 0, t)) + ' ' + B(TryEncodeDate(2024, 2, 29, t)) + ' ' + F(t) + ' ' + B(TryEncodeTime(23, 60, 0, 0, t)));
  Writeln(B(IsValidDate(2023, 2, 29)) + ' ' + B(IsValidDate(2024, 2, 29)) + ' ' + B(IsValidTime(24, 0, 0, 0)) + ' ' + B(IsValidTime(24, 0, 0, 1)) + ' ' + B(IsValidDateTime(2024, 1, 1, 0, 60, 0, 0)));
  d := EncodeDate(2024, 3, 1);
  Writeln(IntToStr(YearsBetween(d, EncodeDate(2020, 3, 2))) + ' ' + IntToStr(MonthsBetween(d, EncodeDate(2024, 1, 1))) + ' ' + IntToStr(WeeksBetween(d, EncodeDate(2024, 1, 1))) + ' ' + IntToStr(DaysBetween(d, EncodeDate(2024, 1, 1))));
  Writeln(IntToStr(HoursBetween(d, EncodeDate(2024, 2, 29))) + ' ' + IntToStr(MinutesBetween(d, d + 0.5)) + ' ' + IntToStr(SecondsBetween(d, d + 1/24)) + ' ' + IntToStr(MilliSecondsBetween(d, d + 1/86400)));
  Writeln(FloatToStr(YearSpan(d, EncodeDate(2023, 3, 1))) + ' ' + FloatToStr(MonthSpan(d, EncodeDate(2024, 1, 1))) + ' ' + FloatToStr(WeekSpan(d, EncodeDate(2024, 2, 23))) + ' ' + FloatToStr(DaySpan(d, d + 1.5)) + ' ' + FloatToStr(HourSpan(d, d + 0.25)));
  Writeln(IntToStr(CompareDateTime(d, d + 1/86400000/2)) + ' ' + IntToStr(CompareDateTime(d, d + 1)) + ' ' + IntToStr(CompareDate(d + 0.9, d + 0.1)) + ' ' + IntToStr(CompareTime(d + 0.25, d + 3.25)) + ' ' + IntToStr(CompareTime(d + 0.5, d + 0.25)));
  Writeln(B(SameDate(d, d + 0.99)) + ' ' + B(SameTime(d + 0.5, d + 7.5)) + ' ' + B(SameDateTime(d, d + 1E-9)) + ' ' + B(IsSameDay(d + 0.5, d)) + ' ' + B(IsSameDay(d + 1, d)));
  Writeln(IntToStr(DateTimeToUnix(EncodeDateTime(2024, 1, 1, 12, 0, 0, 0))) + ' ' + F(UnixToDateTime(1700000000)));
  Writeln(F(IncYear(d, -1)) + ' ' + F(IncWeek(d, 2)) + ' ' + F(IncHour(d, 25)) + ' ' + F(IncMinute(d, -1)) + ' ' + F(IncSecond(d, 61)) + ' ' + F(IncMilliSecond(d, 1500)));
  Writeln(B(DecodeDateFully(EncodeDate(2024, 3, 3), y, m, dd, h)) + ' ' + IntToStr(y) + IntToStr(m) + IntToStr(dd) + ' ' + IntToStr(h));
  // Before 1899-12-30 the value is negative but the time still counts
  // forwards from midnight.
  d := EncodeDateTime(1899, 12, 1, 6, 0, 0, 0);
  Writeln(F(d) + ' ' + F(EndOfTheDay(d)) + ' ' + F(DateOf(d)) + ' ' + IntToStr(DayOfTheYear(d)) + ' ' + F(StartOfTheWeek(d)));
  d := EncodeDate(2024, 3, 1) + 0.5;
  ReplaceTime(d, EncodeTime(6, 0, 0, 0));
  Writeln(F(d));
  ReplaceDate(d, EncodeDate(1999, 9, 9));
  Writeln(F(d));
  Writeln(FloatToStr(StrToDateDef('x', 1)) + ' ' + FloatToStr(StrToTimeDef('25:00', 0.5)) + ' ' + B(TryStrToTime('12:30', t)) + ' ' + FloatToStr(t) + ' ' + B(TryStrToDate('', t)));
  DateTimeToString(text, 'yyyy-mm', EncodeDate(2024, 5, 6));
  Writeln(text + ' ' + IntToStr(MinsPerDay) + ' ' + IntToStr(SecsPerDay) + ' ' + IntToStr(MSecsPerDay) + ' ' + IntToStr(DateDelta) + ' ' + IntToStr(UnixDateDelta));
  try
    EncodeDateTime(2023, 2, 29, 0, 0, 0, 0);
  except
    on x: EConvertError do Writeln(x.ClassName);
  end;
end.
