program misc;
{$mode delphi}
uses SysUtils, Math, StrUtils;
procedure B(const s: string); begin try writeln('B [', s, '] => ', StrToBool(s)); except on E: Exception do writeln('B [', s, '] !! ', E.ClassName, ': ', E.Message); end; end;
var x: Extended;
begin
  writeln(BoolToStr(True), ' ', BoolToStr(False), ' ', BoolToStr(True, True), ' ', BoolToStr(False, True));
  B('0'); B('1'); B('-1'); B('2.5'); B('true'); B('FALSE'); B('yes'); B(''); B(' 1'); B('$10'); B('0.0'); B('T');
  writeln(StrToBoolDef('x', True));
  writeln(CompareValue(1.0, 2.0), ' ', CompareValue(2.0, 1.0), ' ', CompareValue(1.0, 1.0), ' ', CompareValue(1.0, 1.05, 0.1), ' ', CompareValue(3, 5));
  x := 0.1 + 0.2; writeln(SameValue(x, 0.3), ' ', SameValue(1.0, 1.0 + 1e-17), ' ', SameValue(1.0, 1.001, 0.01), ' ', SameValue(1.0, 1.1));
  writeln(IsZero(1e-20), ' ', IsZero(1e-10), ' ', IsZero(1e-10, 1e-9));
  writeln(IfThen(True, 'a', 'b'), IfThen(False, 'a', 'b'), ' ', IfThen(False, 1, 2));
end.
