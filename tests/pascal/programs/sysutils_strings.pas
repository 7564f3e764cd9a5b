program SysUtilsStrings;
uses SysUtils;
var
  s: String;
begin
  Writeln(IntToStr(AnsiCompareStr('a', 'b')) + ' ' + IntToStr(AnsiCompareText('B', 'a')) + ' ' + IntToStr(AnsiCompareText('abc', 'ABC')));
  Writeln(BoolToStr(AnsiSameText('aB', 'Ab'), True) + ' ' + BoolToStr(AnsiSameStr('a', 'A'), True) + ' ' + BoolToStr(SameText('x', 'X'), True));
  Writeln(AnsiQuotedStr('say "hi"', '"') + ' ' + AnsiQuotedStr('', '''') + ' ' + QuotedStr('it''s'));
  Writeln(AnsiDequotedStr('''it''''s''', '''') + ' ' + AnsiDequotedStr('abc', '''') + ' ' + AnsiDequotedStr('"a""b"', '"') + ' [' + AnsiDequotedStr('''''', '''') + ']');
  Writeln(StringReplace('aXbXc', 'X', '-', []) + ' ' + StringReplace('aXbXc', 'X', '-', [rfReplaceAll]) + ' ' + StringReplace('aXbxc', 'x', '--', [rfReplaceAll, rfIgnoreCase]));
  Writeln(IntToStr(AnsiPos('c', 'abcabc')) + ' ' + IntToStr(AnsiPos('', 'abc')) + ' ' + IntToStr(LastDelimiter('/.', 'a/b.c/d')));
  Writeln(BoolToStr(IsDelimiter('/\', 'a/b', 2), True) + ' ' + BoolToStr(IsDelimiter('/\', 'a/b', 5), True) + ' ' + BoolToStr(IsPathDelimiter('a/b', 2), True) + ' ' + BoolToStr(IsPathDelimiter('a/b', 1), True));
  Writeln(BoolToStr(IsValidIdent('_a1'), True) + ' ' + BoolToStr(IsValidIdent('1a'), True) + ' ' + BoolToStr(IsValidIdent(''), True) + ' ' + BoolToStr(IsValidIdent('a.b'), True) + ' ' + BoolToStr(IsValidIdent('a.b', True), True) + ' ' + BoolToStr(IsValidIdent('.a', True), True));
  Writeln(IntToStr(Ord(ByteType('abc', 2))) + ' ' + IntToStr(ByteToCharLen('abc', 2)) + ' ' + IntToStr(CharToByteLen('abc', 5)) + ' ' + IntToStr(ByteToCharIndex('abc', 3)));
  s := AdjustLineBreaks('a'#13'b'#10'c'#13#10'd', tlbsCRLF);
  Writeln(IntToStr(Length(s)) + ' ' + IntToStr(Pos(#13#10'b', s)));
  Writeln(IntToStr(Length(AdjustLineBreaks('a'#13#10'b'#13'c', tlbsLF))));
  // Free Pascal breaks a line one word later than Delphi when a word ends
  // at MaxCol or just past it, so these cases stay clear of that (the
  // library's own tests follow Delphi there).
  Writeln(WrapText('aaaaaaaaaaaaaaa bbb', '|', [' '], 5));
  Writeln(WrapText('one-two three-four', '|', ['-', ' '], 3));
  Writeln(WrapText('aaa bbb ccc ddd', 8));
  Writeln(ExtractFileName('/a/b/c.txt') + ' ' + ExtractFilePath('/a/b/c.txt') + ' ' + ExtractFileDir('/a/b/c.txt') + ' ' + ExtractFileExt('/a/b/c.tar.gz'));
  Writeln(ChangeFileExt('/a/b.txt', '.bak') + ' ' + ChangeFileExt('a.txt', '') + ' ' + IncludeTrailingPathDelimiter('/a') + ' ' + ExcludeTrailingPathDelimiter('/a/'));
  Writeln(IncludeTrailingBackslash('/x') + ' ' + ExcludeTrailingBackslash('/x/') + ' ' + PathDelim);
  Writeln(UpperCase('abc') + LowerCase('DEF') + AnsiUpperCase('ghi') + AnsiLowerCase('JKL') + '[' + Trim('  t  ') + '][' + TrimLeft('  l ') + '][' + TrimRight(' r  ') + ']');
end.
