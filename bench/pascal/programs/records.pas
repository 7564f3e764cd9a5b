type
  TBody = record
    x, y, vx, vy: Double;
    hits: Integer;
  end;

var
  bodies: array of TBody;
  i, step, total: Integer;
  sum: Double;
begin
  SetLength(bodies, 1000);
  for i := 0 to 999 do
  begin
    bodies[i].x := i;
    bodies[i].y := 1000 - i;
    bodies[i].vx := 1.0;
    bodies[i].vy := -0.5;
    bodies[i].hits := 0;
  end;
  for step := 1 to 1000 do
    for i := 0 to 999 do
    begin
      bodies[i].x := bodies[i].x + bodies[i].vx;
      bodies[i].y := bodies[i].y + bodies[i].vy;
      if bodies[i].x > 1000.0 then
      begin
        bodies[i].vx := -bodies[i].vx;
        bodies[i].hits := bodies[i].hits + 1;
      end;
      if bodies[i].x < 0.0 then
        bodies[i].vx := -bodies[i].vx;
    end;
  total := 0;
  sum := 0;
  for i := 0 to 999 do
  begin
    total := total + bodies[i].hits;
    sum := sum + bodies[i].x + bodies[i].y;
  end;
  Writeln(IntToStr(total) + ' ' + FloatToStr(sum));
end.
