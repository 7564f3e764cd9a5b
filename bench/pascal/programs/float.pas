var
  i: Integer;
  x, sum: Double;
begin
  sum := 0;
  x := 0;
  for i := 1 to 10000000 do
  begin
    x := x + 0.5;
    sum := sum + x * 1.0001 / (i + 1.0);
  end;
  Writeln(FloatToStr(sum));
end.
