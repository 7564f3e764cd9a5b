program conv;
{$mode delphi}
uses SysUtils;
procedure I(const s: string); begin
  try writeln('I [', s, '] => ', StrToInt(s)); except on E: Exception do writeln('I [', s, '] !! ', E.ClassName, ': ', E.Message); end; end;
procedure L(const s: string); begin
  try writeln('L [', s, '] => ', StrToInt64(s)); except on E: Exception do writeln('L [', s, '] !! ', E.ClassName, ': ', E.Message); end; end;
procedure R(const s: string); var x: Extended; begin
  try x := StrToFloat(s); writeln('R [', s, '] => ', FloatToStr(x)); except on E: Exception do writeln('R [', s, '] !! ', E.ClassName, ': ', E.Message); end; end;
procedure C(const s: string); begin
  try writeln('C [', s, '] => ', CurrToStr(StrToCurr(s))); except on E: Exception do writeln('C [', s, '] !! ', E.ClassName, ': ', E.Message); end; end;
begin
  I('123'); I('-123'); I('+5'); I(' 12'); I('12 '); I('$FF'); I('0x1F'); I('0X1f'); I('-$10'); I('2147483647'); I('2147483648'); I('-2147483648');
  I(''); I('abc'); I('1.5'); I('1e3'); I('$FFFFFFFF'); I('x10'); I('#10'); I('&17'); I('%101'); I('00012'); I('-'); I('$');
  L('9223372036854775807'); L('9223372036854775808'); L('-9223372036854775808'); L('$FFFFFFFFFFFFFFFF'); L('$7FFFFFFFFFFFFFFF');
  R('1.5'); R(' 1.5 '); R('-1.5e3'); R('1E+2'); R('.5'); R('5.'); R('1,000'); R(''); R('abc'); R('1.5x'); R('inf'); R('nan'); R('1e5000'); R('+3'); R('1e'); R('- 1');R('$10');
  C('12.3456'); C('12.34567'); C('12.34565'); C('-0.00005'); C('1e3'); C('abc'); C('922337203685477.5807'); C('922337203685477.5808');
  writeln('D ', StrToIntDef('x', 7), ' ', StrToFloatDef('x', 1.5), ' ', StrToIntDef('12', 7));
  writeln('H [', IntToHex(255, 4), '] [', IntToHex(-1, 4), '] [', IntToHex(Int64(-1), 4), '] [', IntToHex(255, 0), '] [', IntToHex(Int64($123456789), 2), ']');
  writeln('S [', IntToStr(-9223372036854775807-1), '] [', IntToStr(0), ']');
end.
