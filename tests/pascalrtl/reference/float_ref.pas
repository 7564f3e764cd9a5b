program flt;
{$mode delphi}
uses SysUtils;
procedure J; begin
  FormatSettings.DecimalSeparator := '.'; FormatSettings.ThousandSeparator := ',';
  FormatSettings.CurrencyString := '\'; FormatSettings.CurrencyFormat := 0;
  FormatSettings.NegCurrFormat := 1; FormatSettings.CurrencyDecimals := 0;
end;
procedure S(x: Extended); begin writeln('S ', x:0:20, ' => [', FloatToStr(x), ']'); end;
procedure FF(const f: string; x: Extended); begin
  try writeln('FF ', f, ' ', x:0:10, ' => [', FormatFloat(f, x), ']');
  except on E: Exception do writeln('FF !! ', E.Message); end; end;
procedure G(x: Extended; fmt: TFloatFormat; p, d: Integer); begin
  writeln('G ', x:0:10, ' ', Ord(fmt), ' ', p, ' ', d, ' => [', FloatToStrF(x, fmt, p, d), ']'); end;
var c: Currency; e: Extended;
begin
  J;
  S(0); S(1); S(-1); S(0.1); S(1.0/3.0); S(2.0/3.0); S(123456789012345.0); S(1234567890123456.0); S(1e15); S(1e20); S(1e-4); S(1e-5); S(1.5e-5);
  S(-1.25e-10); S(100); S(3.14159265358979); S(1e300); S(0.000123456); S(12345.678);
  e := 1/0; S(e); e := -1/0; S(e); e := 0/0; S(e);
  S(1.7976931348623157e308); S(5e-324); S(999999999999999.9); S(0.1+0.2);
  G(1234.5678, ffGeneral, 15, 0); G(1234.5678, ffGeneral, 3, 0); G(1234.5678, ffGeneral, 3, 2); G(0.000012345, ffGeneral, 4, 0);
  G(1234.5678, ffExponent, 5, 0); G(1234.5678, ffExponent, 5, 2); G(1234.5678, ffExponent, 5, 4); G(-0.001234, ffExponent, 3, 3);
  G(1234.5678, ffFixed, 15, 2); G(1234.5678, ffFixed, 4, 2); G(1234.5678, ffFixed, 3, 2); G(-0.005, ffFixed, 15, 2); G(0.125, ffFixed, 15, 2); G(2.5, ffFixed, 15, 0);
  G(1234567.5678, ffNumber, 15, 2); G(-1234567.5678, ffNumber, 15, 0); G(123.4, ffNumber, 15, 3);G(1234567.5678, ffNumber, 4, 2);
  G(1234.5, ffCurrency, 15, 2); G(-1234.5, ffCurrency, 15, 0); G(0, ffCurrency, 15, 2); G(0, ffGeneral, 15, 0); G(0, ffExponent, 15, 0); G(0, ffFixed, 15, 3);
  G(1/0, ffFixed, 15, 2); G(-1/0, ffGeneral, 15, 2); G(0/0, ffExponent, 15, 2);
  G(1e20, ffGeneral, 15, 2); G(1e20, ffGeneral, 15, 0); G(1e-20, ffGeneral, 15, 3);
  G(-0.0, ffGeneral, 15, 0); G(-0.001, ffFixed, 15, 2); G(99.999, ffFixed, 15, 2);
  FF('0.00', 1234.567); FF('#,##0.00', 1234567.891); FF('#,##0.00', -1234567.891); FF('0', 0.5); FF('0', 1.5); FF('0', 2.5); FF('#', 0);
  FF('#.##', 0.5); FF('#.##', 0); FF('0.###', 1.5); FF('00000', 42); FF('#', 123456); FF('0.00E+00', 12345); FF('00.00E+00', 12345);
  FF('0.00E-00', 12345); FF('0.00E-00', 0.00012345); FF('0.00e+0', 12345); FF('#.##E+00', 12345); FF('0.0E+000', -0.000123);
  FF('0.0;(0.0);zero', 1.25); FF('0.0;(0.0);zero', -1.25); FF('0.0;(0.0);zero', 0); FF('0.0;(0.0);zero', -0.01); FF('0.0;;zero', -1.25); FF('0.0;', -1.25);
  FF('"$"#,##0.00', -5); FF('$#,##0.00', -5); FF('''x''0''y''', 5); FF('#-##', 5); FF('#-##', 12345); FF('00-00', 5); FF('0-0-0', 12345);
  FF('', 1234.5); FF('', -1234.5); FF('0.0', 1e20); FF('#,##0', 1e20); FF('0.00000000000000000000', 0.1); FF('0.0', 0.05); FF('0.0', 0.15);
  FF('#,##0.##', 1234.5); FF('#,#', 1234567); FF('0,000', 12); FF('abc', 5); FF('0%', 0.5); FF('#;-#;zero', -0.4); FF('0.0', -0.04);
  FF('0.0', 1/0); FF('0.0', 0/0); FF('##0.0##', 3.14159); FF('.00', 0.5); FF('0.', 5); FF('#0.0#,#', 1234.5678);
  FF('0.0E+0;neg', -5); FF('E+0', 5); FF('0.0E', 5); FF('0.0"E+"0', 5);
  c := 12.3456; writeln('C [', CurrToStr(c), ']'); c := -0.5; writeln('C [', CurrToStr(c), ']'); c := 1000000; writeln('C [', CurrToStr(c), ']');
  c := 922337203685477.5807; writeln('C [', CurrToStr(c), ']'); c := 0; writeln('C [', CurrToStr(c), ']'); c := 0.0001; writeln('C [', CurrToStr(c), ']');
  c := 12.3456; writeln('CF [', CurrToStrF(c, ffFixed, 2), '] [', CurrToStrF(c, ffCurrency, 2), '] [', FloatToStrF(c, ffNumber, 15, 3), ']');
end.
