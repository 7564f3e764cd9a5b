program SysUtilsCurrency;
uses SysUtils;
var
  c: Currency;
begin
  c := 123456789012.3456;
  Writeln(FormatCurr('0.0000', c) + ' ' + FormatCurr('#,##0.00', c) + ' ' + FormatCurr('0.00;(0.00)', -c));
  Writeln(FormatCurr('0.00', 1.005) + ' ' + FormatCurr('0.0', 0.05) + ' ' + FormatCurr('0.0', -0.05) + ' ' + FormatCurr('', 12.5) + ' ' + FormatCurr('0.0E+00', 1234.5));
  Writeln(FormatCurr('#,##0;-#,##0;zero', 0) + ' ' + FormatCurr('000.##', 7.1) + ' ' + FormatCurr('"x"0', -3));
  Writeln(CurrToStrF(-1234.5, ffNumber, 2) + ' ' + CurrToStrF(1234.5678, ffFixed, 2) + ' ' + CurrToStrF(0.5, ffGeneral, 0) + ' ' + CurrToStrF(-0.00005, ffFixed, 4));
end.
