program dat;
{$mode delphi}
uses SysUtils, DateUtils;
procedure J; begin
  FormatSettings.DateSeparator := '/'; FormatSettings.TimeSeparator := ':';
  FormatSettings.ShortDateFormat := 'yyyy/mm/dd'; FormatSettings.LongDateFormat := 'yyyy/mm/dd';
  FormatSettings.ShortTimeFormat := 'hh:nn'; FormatSettings.LongTimeFormat := 'hh:nn:ss';
  FormatSettings.TimeAMString := 'AM'; FormatSettings.TimePMString := 'PM';
end;
var dt: TDateTime;
procedure F(const f: string); begin writeln('F ', f, ' => [', FormatDateTime(f, dt), ']'); end;
procedure E(y, m, d: Integer); begin
  try writeln('E ', y, ' ', m, ' ', d, ' => ', FloatToStr(EncodeDate(y, m, d))); except on X: Exception do writeln('E ', y, ' ', m, ' ', d, ' !! ', X.ClassName, ': ', X.Message); end; end;
procedure T(h, n, s, ms: Integer); begin
  try writeln('T ', h, ' ', n, ' ', s, ' ', ms, ' => ', FloatToStr(EncodeTime(h, n, s, ms))); except on X: Exception do writeln('T !! ', X.ClassName, ': ', X.Message); end; end;
procedure D(x: TDateTime); var y, m, dd, h, n, s, ms: Word; begin DecodeDate(x, y, m, dd); DecodeTime(x, h, n, s, ms);
  writeln('D ', FloatToStr(x), ' => ', y, '-', m, '-', dd, ' ', h, ':', n, ':', s, '.', ms, ' dow ', DayOfWeek(x)); end;
procedure SD(const s: string); begin try writeln('SD [', s, '] => ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', StrToDate(s))); except on X: Exception do writeln('SD [', s, '] !! ', X.ClassName, ': ', X.Message); end; end;
procedure ST(const s: string); begin try writeln('ST [', s, '] => ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', StrToTime(s))); except on X: Exception do writeln('ST [', s, '] !! ', X.ClassName, ': ', X.Message); end; end;
procedure SDT(const s: string); begin try writeln('SDT [', s, '] => ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', StrToDateTime(s))); except on X: Exception do writeln('SDT [', s, '] !! ', X.ClassName, ': ', X.Message); end; end;
begin
  J;
  E(2024, 2, 29); E(2023, 2, 29); E(1899, 12, 30); E(1, 1, 1); E(9999, 12, 31); E(0, 1, 1); E(2024, 13, 1); E(1600, 3, 1);
  T(12, 30, 0, 0); T(23, 59, 59, 999); T(24, 0, 0, 0); T(1, 60, 0, 0); T(0, 0, 0, 0);
  D(45678.75); D(-1.25); D(0); D(0.999999999); D(-693593); D(2958465.99999); D(45000.5 + 0.0000001);
  writeln('Leap ', IsLeapYear(1900), IsLeapYear(2000), IsLeapYear(2024), IsLeapYear(2023));
  writeln('DIM ', DaysInAMonth(2024, 2), ' ', DaysInAMonth(2023, 2), ' ', DaysInMonth(EncodeDate(2023, 4, 5)));
  writeln('IncMonth ', DateToStr(IncMonth(EncodeDate(2024, 1, 31), 1)), ' ', DateToStr(IncMonth(EncodeDate(2024, 3, 31), -1)), ' ', DateToStr(IncMonth(EncodeDate(2024, 1, 15), 13)), ' ', DateToStr(IncMonth(EncodeDate(2024, 1, 15), -13)));
  writeln('IncMonthT ', FormatDateTime('yyyy/mm/dd hh:nn', IncMonth(EncodeDate(2024, 1, 31) + 0.5, 1)));
  dt := EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
  F('d dd ddd dddd'); F('ddddd'); F('dddddd'); F('m mm mmm mmmm'); F('yy yyyy y yyy'); F('h hh n nn s ss z zzz'); F('hh:mm:ss'); F('h:m'); F('t'); F('tt');
  F('c'); F(''); F('am/pm'); F('h am/pm'); F('hh AM/PM'); F('h a/p'); F('h A/P'); F('h ampm'); F('yyyy/mm/dd'); F('yyyy-mm-dd'); F('"yyyy" ''mm'' yyyy');
  F('hh"h"mm'); F('mm/dd hh'); F('x q w'); F('zz'); F('hhh'); F('nnn sss');
  dt := EncodeDate(2024, 3, 5); F('c'); F('h am/pm'); dt := EncodeDate(2024, 3, 5) + EncodeTime(0, 5, 0, 0); F('h:nn am/pm'); F('hh:nn a/p');
  dt := EncodeDate(2024, 3, 5) + EncodeTime(12, 5, 0, 0); F('h:nn am/pm');
  writeln('DTS [', DateToStr(dt), '] [', TimeToStr(dt), '] [', DateTimeToStr(dt), '] [', DateTimeToStr(EncodeDate(2024, 3, 5)), ']');
  SD('2024/3/5'); SD('2024/03/05'); SD(' 2024/3/5 '); SD('24/3/5'); SD('99/3/5'); SD('3/5'); SD('2024-3-5'); SD('2024/2/30'); SD('abc'); SD(''); SD('2024/3/5/1'); SD('2024/3');
  ST('14:07:09'); ST('14:07'); ST('14'); ST('2:07 PM'); ST('2:07PM'); ST('12:00 AM'); ST('14:07:09.045'); ST('25:00'); ST('14:60'); ST('abc'); ST(''); ST('14:07:09:01');
  SDT('2024/3/5 14:07:09'); SDT('2024/3/5'); SDT('2024/3/5 2:07 PM'); SDT('14:07'); SDT('2024/3/5 x');
  dt := EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
  writeln('DU ', YearOf(dt), ' ', MonthOf(dt), ' ', DayOf(dt), ' ', HourOf(dt), ' ', MinuteOf(dt), ' ', SecondOf(dt), ' ', MilliSecondOf(dt), ' ', DayOfTheWeek(dt));
  writeln('DB ', DaysBetween(EncodeDate(2024, 3, 5), EncodeDate(2024, 1, 1)), ' ', DaysBetween(EncodeDate(2024, 1, 1) + 0.75, EncodeDate(2024, 1, 2) + 0.5), ' ', HoursBetween(dt, EncodeDate(2024, 3, 5)), ' ', MinutesBetween(dt, EncodeDate(2024, 3, 5)), ' ', SecondsBetween(dt, EncodeDate(2024, 3, 5)));
  writeln('INC ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', IncDay(dt, 3)), ' ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', IncHour(dt, 12)), ' ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', IncMinute(dt, -15)), ' ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', IncSecond(dt, 3600)), ' ', FormatDateTime('yyyy-mm-dd hh:nn:ss.zzz', IncMilliSecond(dt, 955)), ' ', FormatDateTime('yyyy-mm-dd', IncYear(EncodeDate(2024, 2, 29), 1)), ' ', FormatDateTime('yyyy-mm-dd', IncWeek(dt, 2)));
  writeln('NEG ', FormatDateTime('yyyy-mm-dd hh:nn', IncHour(-1.25, 12)), ' ', FloatToStr(IncHour(-1.25, 12)));
end.
