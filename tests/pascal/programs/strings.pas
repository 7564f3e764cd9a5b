program Strings;
uses SysUtils;
var
  s, t: String;
  c: Char;
  i, n: Integer;
begin
  s := 'Hello';
  t := s;
  t[1] := 'J';
  Writeln(s + ' ' + t);
  s := s + ', ' + 'World' + '!';
  Writeln(s + ' ' + IntToStr(Length(s)));
  Writeln(Copy(s, 1, 5) + '|' + Copy(s, 8, 100) + '|' + Copy(s, 50, 2) + '|');
  Writeln(IntToStr(Pos('World', s)) + ' ' + IntToStr(Pos('xyz', s)));
  t := s;
  Delete(t, 6, 7);
  Writeln(t);
  Insert('Big ', t, 7);
  Writeln(t);
  Writeln(UpperCase(s) + ' ' + LowerCase(s));
  Writeln('[' + Trim('  a b  ') + '][' + TrimLeft('  x ') + '][' + TrimRight(' y  ') + ']');
  c := s[2];
  Writeln(c + c + IntToStr(Ord(c)));
  n := 0;
  for i := 1 to Length(s) do
    if s[i] = 'l' then Inc(n);
  Writeln(IntToStr(n));
  if 'abc' < 'abd' then Writeln('lt');
  if 'abc' = 'ab' + 'c' then Writeln('eq');
  if 'b' > 'abc' then Writeln('gt');
  SetLength(t, 3);
  Writeln(t + IntToStr(Length(t)));
  t := '';
  for c := 'a' to 'e' do t := t + c;
  Writeln(t);
  t := StringOfChar('*', 5) + QuotedStr('it''s');
  Writeln(t);
  Writeln(IntToStr(StrToInt('  -42')) + ' ' + IntToStr(StrToIntDef('z1', 7)) + ' ' + IntToHex(255, 4));
  Writeln(Format('[%5d|%-5d|%s|%3s|%x]', [42, 7, 'str', 'ab', 255]));
  s := '';
  for i := 1 to 1000 do s := s + 'ab';
  Writeln(IntToStr(Length(s)));
  Writeln(IntToStr(CompareStr('a', 'b')) + ' ' + BoolToStr(SameText('ABC', 'abc'), True));
end.
