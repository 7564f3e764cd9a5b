const
  N = 1000000;
var
  flags: array of Boolean;
  i, j, count, pass: Integer;
begin
  SetLength(flags, N + 1);
  count := 0;
  for pass := 1 to 3 do
  begin
    for i := 2 to N do
      flags[i] := True;
    count := 0;
    for i := 2 to N do
      if flags[i] then
      begin
        count := count + 1;
        j := i + i;
        while j <= N do
        begin
          flags[j] := False;
          j := j + i;
        end;
      end;
  end;
  Writeln(IntToStr(count));
end.
