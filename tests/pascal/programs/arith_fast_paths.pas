program ArithFastPaths;
uses SysUtils;

procedure ShowCompare(a, b: Double);
var
  s: String;
begin
  s := '';
  if a = b then s := s + '=' else s := s + '.';
  if a <> b then s := s + '#' else s := s + '.';
  if a < b then s := s + '<' else s := s + '.';
  if a <= b then s := s + 'l' else s := s + '.';
  if a > b then s := s + '>' else s := s + '.';
  if a >= b then s := s + 'g' else s := s + '.';
  if not (a < b) then s := s + '!' else s := s + '.';
  if (a < b) or (a > b) then s := s + '|' else s := s + '.';
  if (a <= b) and (a >= b) then s := s + '&' else s := s + '.';
  Writeln(FloatToStr(a) + ' ' + FloatToStr(b) + ' ' + s);
end;

procedure ShowDivMod(a, b: Int64);
begin
  Writeln(IntToStr(a) + ' div ' + IntToStr(b) + ' = ' + IntToStr(a div b) + ', mod = ' + IntToStr(a mod b));
end;

var
  d, e: Double;
  i, j, n: Integer;
  zero: Double;
begin
  d := 3.0;
  Writeln(FloatToStr(d + 0.5) + ' ' + FloatToStr(0.5 + d) + ' ' + FloatToStr(d - 0.5) + ' ' + FloatToStr(0.5 - d));
  Writeln(FloatToStr(d * 2.5) + ' ' + FloatToStr(2.5 * d) + ' ' + FloatToStr(d / 4.0) + ' ' + FloatToStr(6.0 / d));
  i := 7;
  Writeln(FloatToStr(i * 0.5) + ' ' + FloatToStr(i + 1.0) + ' ' + FloatToStr(i / 2.0) + ' ' + FloatToStr(1 - d * 2));
  e := 0;
  n := 0;
  while e < 1.0 do
  begin
    e := e + 0.125;
    n := n + 1;
  end;
  Writeln(IntToStr(n) + ' ' + FloatToStr(e));
  ShowCompare(1.0, 2.0);
  ShowCompare(2.0, 1.0);
  ShowCompare(1.5, 1.5);
  ShowCompare(-0.0, 0.0);
  zero := 0;
  try
    d := d / 0.0;
    Writeln('no error');
  except
    on Ex: EZeroDivide do Writeln('EZeroDivide');
  end;
  try
    d := zero / 0.0;
    Writeln('no error');
  except
    on Ex: EInvalidOp do Writeln('EInvalidOp');
  end;
  ShowDivMod(17, 5);
  ShowDivMod(-17, 5);
  ShowDivMod(17, -5);
  ShowDivMod(-17, -5);
  ShowDivMod(7, -1);
  ShowDivMod(-9223372036854775807 - 1, 3);
  ShowDivMod(10000000000, 7);
  ShowDivMod(-2147483648, -1);
  ShowDivMod(2147483647, 2147483647);
  i := -2147483647 - 1;
  j := -1;
  Writeln(IntToStr(i mod j) + ' ' + IntToStr(i div 2) + ' ' + IntToStr(i mod 3));
  j := 0;
  try
    i := i mod j;
    Writeln('no error');
  except
    on Ex: EDivByZero do Writeln('EDivByZero');
  end;
end.
