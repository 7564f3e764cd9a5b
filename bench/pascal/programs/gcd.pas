var
  i, j, a, b, t, total: Integer;
begin
  total := 0;
  for i := 1 to 1000 do
    for j := 1 to 1000 do
    begin
      a := i;
      b := j;
      while b <> 0 do
      begin
        t := a mod b;
        a := b;
        b := t;
      end;
      total := total + a;
    end;
  Writeln(IntToStr(total));
end.
