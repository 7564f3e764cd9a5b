var
  i: Integer;
  s: String;
  n: Integer;
begin
  s := '';
  n := 0;
  for i := 1 to 1000000 do
  begin
    s := s + IntToStr(i mod 10);
    if s[Length(s)] = '7' then
      n := n + 1;
  end;
  Writeln(IntToStr(Length(s)) + ' ' + IntToStr(n));
end.
