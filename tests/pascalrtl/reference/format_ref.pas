program fmt;
{$mode delphi}
uses SysUtils;
procedure J; begin
  FormatSettings.DecimalSeparator := '.'; FormatSettings.ThousandSeparator := ',';
  FormatSettings.CurrencyString := '\'; FormatSettings.CurrencyFormat := 0;
  FormatSettings.NegCurrFormat := 1; FormatSettings.CurrencyDecimals := 0;
end;
procedure F(const s: string; const a: array of const);
begin
  try
    writeln('F ', s, ' => [', Format(s, a), ']');
  except on E: Exception do writeln('F ', s, ' !! ', E.ClassName, ': ', E.Message); end;
end;
var c: Currency; p: Pointer;
begin
  J;
  F('%d', [123]); F('%d', [-123]); F('%5d', [42]); F('%-5d|', [42]); F('%.5d', [-12]); F('%8.3d', [7]);
  F('%d', [Int64(12345678901234)]); F('%u', [-1]); F('%u', [Int64(-1)]); F('%x', [255]); F('%x', [-1]); F('%.4x', [10]);
  F('%x', [Int64(-1)]);
  F('%e', [1.0]); F('%e', [-123.456]); F('%.3e', [123456.0]); F('%e', [0.0]); F('%.0e', [5.0]);
  F('%f', [1.0]); F('%f', [-0.125]); F('%.0f', [2.5]); F('%.3f', [3.14159]); F('%10.2f|', [3.14159]); F('%-10.2f|', [3.14159]);
  F('%g', [1.0]); F('%g', [1e20]); F('%g', [0.00001]); F('%g', [123.456]); F('%.3g', [123456.0]); F('%g', [1.0/3]);
  F('%n', [1234567.891]); F('%.0n', [1234567.891]); F('%n', [-1234.5]); F('%.1n', [999.96]);
  F('%m', [1234.5]); F('%m', [-1234.5]); F('%.2m', [1234.5]);
  c := 12.3456; F('%m', [c]); F('%f', [c]); F('%.4f', [c]); F('%g', [c]);
  F('%s', ['abc']); F('%5s|', ['ab']); F('%-5s|', ['ab']); F('%.2s', ['abcdef']); F('%s', ['x']); F('%s', [True]);
  F('%s %s', ['a']); F('%d', ['a']); F('%s', [1]); F('%d', [1.5]); F('%f', [1]); F('%q', [1]);
  F('%1:s %0:s %s', ['a', 'b', 'c']); F('%*d', [5, 42]); F('%-*d|', [5, 42]); F('%.*f', [3, 1.0]); F('%*.*f', [8, 2, 1.0]);
  F('100%%', []); F('%', []); F('abc%', [1]); F('%5', [1]); F('%D', [5]); F('%S', ['s']); F('%X', [255]);
  F('%3:d', [1]); F('%0:d %d %d', [1, 2, 3]);
  F('%d', [Int64(-9223372036854775807) - 1]); F('%.3s', [WideString('abcdef')]);
  F('%e', [1e300]); F('%e', [1.5e-300]);
  F('%.20f', [0.1]); F('%.18e', [0.1]); F('%f', [1e20]); F('%f', [1e-20]);
  F('%x', [Int64(255)]); F('%u', [Int64(5)]); F('%.2d', [Int64(5)]);
  F('%f', [12345678901234567890.0]); F('%n', [1e16]);
  p := Pointer($1234ABCD); F('%p', [p]);
  F('%d%%', [50]); F('%s', [nil]);
  F('%-8.3s|', ['abcdef']); F('%05d', [42]); F('% d', [42]); F('%+d', [42]);
  F('a very long format string that is longer than 31 characters %d', ['x']);
end.
