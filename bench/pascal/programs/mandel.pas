var
  x, y, it, count: Integer;
  cr, ci, zr, zi, t: Double;
begin
  count := 0;
  for y := 0 to 199 do
    for x := 0 to 299 do
    begin
      cr := x * 0.01 - 2.0;
      ci := y * 0.01 - 1.0;
      zr := 0;
      zi := 0;
      it := 0;
      while (it < 200) and (zr * zr + zi * zi <= 4.0) do
      begin
        t := zr * zr - zi * zi + cr;
        zi := 2.0 * zr * zi + ci;
        zr := t;
        it := it + 1;
      end;
      count := count + it;
    end;
  Writeln(IntToStr(count));
end.
