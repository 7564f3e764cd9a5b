program StrUtilsRoutines;
uses SysUtils, StrUtils, Types;

function Joined(const parts: TStringDynArray): String;
var k: Integer;
begin
  Result := IntToStr(Length(parts)) + ':';
  for k := 0 to High(parts) do Result := Result + '[' + parts[k] + ']';
end;

begin
  Writeln(LeftStr('abcdef', 2) + ' ' + RightStr('abcdef', 2) + ' ' + MidStr('abcdef', 2, 3) + ' [' + LeftStr('abc', -1) + '] ' + RightStr('abc', 10));
  Writeln(AnsiLeftStr('abcdef', 2) + ' ' + AnsiRightStr('abcdef', 2) + ' ' + AnsiMidStr('abcdef', 2, 3) + ' ' + AnsiRightStr('abc', 5) + ' [' + AnsiMidStr('abc', 4, 1) + ']');
  Writeln(LeftBStr('abc', 2) + ' ' + RightBStr('abc', 2) + ' ' + MidBStr('abc', 2, 1));
  Writeln(DupeString('ab', 3) + ' [' + DupeString('ab', 0) + '] ' + ReverseString('abc') + ' ' + AnsiReverseString('xyz'));
  Writeln(StuffString('abcdef', 2, 3, 'XY') + ' ' + StuffString('abc', 5, 1, 'X') + ' ' + StuffString('abc', 2, 0, 'X'));
  Writeln(IntToStr(PosEx('a', 'banana', 3)) + ' ' + IntToStr(PosEx('a', 'banana')) + ' ' + IntToStr(PosEx('x', 'banana', 1)) + ' ' + IntToStr(PosEx('a', 'banana', 7)));
  Writeln(BoolToStr(ContainsStr('Hello', 'ell'), True) + ' ' + BoolToStr(ContainsStr('Hello', 'ELL'), True) + ' ' + BoolToStr(ContainsText('Hello', 'ELL'), True));
  Writeln(BoolToStr(StartsStr('He', 'Hello'), True) + ' ' + BoolToStr(StartsStr('he', 'Hello'), True) + ' ' + BoolToStr(StartsText('he', 'Hello'), True));
  Writeln(BoolToStr(EndsStr('lo', 'Hello'), True) + ' ' + BoolToStr(EndsStr('LO', 'Hello'), True) + ' ' + BoolToStr(EndsText('LO', 'Hello'), True));
  Writeln(BoolToStr(AnsiContainsText('Hello', 'LL'), True) + ' ' + BoolToStr(AnsiStartsText('HE', 'Hello'), True) + ' ' + BoolToStr(AnsiEndsText('', 'x'), True) + ' ' + BoolToStr(AnsiContainsStr('abc', 'd'), True));
  Writeln(AnsiReplaceStr('aXbxc', 'x', '-') + ' ' + AnsiReplaceText('aXbxc', 'x', '-') + ' ' + ReplaceStr('aaa', 'a', 'b') + ' ' + ReplaceText('AbA', 'a', 'c'));
  Writeln(IntToStr(IndexStr('b', ['a', 'b', 'B'])) + ' ' + IntToStr(IndexText('B', ['a', 'b'])) + ' ' + IntToStr(AnsiIndexStr('x', ['a'])) + ' ' + IntToStr(AnsiIndexText('A', ['b', 'a'])));
  Writeln(BoolToStr(MatchStr('A', ['a']), True) + ' ' + BoolToStr(MatchText('A', ['a']), True) + ' ' + BoolToStr(AnsiMatchStr('b', ['a', 'b']), True) + ' ' + BoolToStr(AnsiMatchText('C', ['a']), True));
  Writeln(IfThen(True, 'yes', 'no') + ' ' + IfThen(False, 'yes', 'no') + ' [' + IfThen(False, 'yes') + ']');
  Writeln(IntToStr(Length(RandomFrom(['ab', 'cd', 'ef']))));
  // One delimiter only: Free Pascal takes the whole Delimiters text as one
  // separator, where Delphi splits at each of its characters.
  Writeln(Joined(SplitString('a,b,,c', ',')) + ' ' + Joined(SplitString(',', ',')) + ' ' + Joined(SplitString('a,', ',')) + ' ' + Joined(SplitString('abc', ';')));
end.
