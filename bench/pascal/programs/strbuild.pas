var
  s, t: String;
  i, h: Integer;
begin
  s := '';
  for i := 1 to 1000000 do
    s := s + Chr(65 + i mod 26);
  h := 0;
  for i := 1 to Length(s) do
    h := (h * 31 + Ord(s[i])) mod 1000003;
  t := '';
  for i := 1 to 200000 do
    t := t + ('ab' + IntToStr(i));
  Writeln(IntToStr(Length(s)) + ' ' + IntToStr(h) + ' ' + IntToStr(Length(t)));
end.
