program Floats;
uses SysUtils;
var
  d: Double;
  x: Extended;
  s: Single;
  i: Integer;
begin
  d := 1.5;
  d := d * 4 + 0.25;
  Writeln(FloatToStr(d));
  x := 1 / 3;
  Writeln(FloatToStr(x));
  d := 0.1 + 0.2;
  Writeln(FloatToStr(d));
  Writeln(FloatToStr(1e20) + ' ' + FloatToStr(1.5e-7) + ' ' + FloatToStr(-2.5) + ' ' + FloatToStr(100));
  i := 7;
  d := i / 2;
  Writeln(FloatToStr(d));
  Writeln(IntToStr(Trunc(3.7)) + ' ' + IntToStr(Trunc(-3.7)) + ' ' + IntToStr(Round(2.5)) + ' ' + IntToStr(Round(3.5)) + ' ' + IntToStr(Round(-2.6)));
  Writeln(FloatToStr(Int(3.9)) + ' ' + FloatToStr(Sqrt(16)) + ' ' + FloatToStr(Abs(-1.25)));
  s := 0.1;
  d := s;
  Writeln(FloatToStr(d));
  Writeln(Format('%.3f %.0f %8.2f', [3.14159, 2.4, -1.25]));
  if 0.5 < 1 then Writeln('lt');
  d := 2;
  if d = 2 then Writeln('eq');
  d := -d;
  Writeln(FloatToStr(d));
  x := 0;
  for i := 1 to 10 do x := x + 0.1;
  Writeln(FloatToStr(x));
end.
