program ConstantOperands;
uses SysUtils;

// Each operator with a constant right (or commuted left) operand, which the
// compiler folds into the instruction, against the same on two variables.

procedure ShowIntegers(i: Integer);
var
  k: Integer;
  r: array[0..15] of Integer;
  s: String;
begin
  // Stored before printing: an Integer product wraps to 32 bits.
  k := 3;
  r[0] := i * 3;
  r[1] := 3 * i;
  r[2] := i * k;
  r[3] := i * -7;
  r[4] := i div 5;
  r[5] := i mod 5;
  r[6] := i div -2;
  r[7] := i mod -3;
  r[8] := i div 1;
  r[9] := i mod 1;
  r[10] := i div -1;
  r[11] := i mod -1;
  r[12] := i mod 1000003;
  r[13] := i div 65536;
  r[14] := i * 65536;
  r[15] := -2 * i;
  s := IntToStr(i) + ':';
  for k := 0 to 15 do
    s := s + ' ' + IntToStr(r[k]);
  Writeln(s);
end;

// Integer over Integer divides in 32 bits; MinInt div -1 wraps.
procedure ShowDivisions(i: Integer);
const
  kDivisors: array[0..5] of Integer = (-1, 7, -7, 2147483647, -2147483648, 1);
var
  k, q, r: Integer;
  s: String;
begin
  s := IntToStr(i) + ':';
  for k := 0 to 5 do
  begin
    q := i div kDivisors[k];
    r := i mod kDivisors[k];
    s := s + ' ' + IntToStr(q) + '/' + IntToStr(r);
  end;
  try
    k := 0;
    q := i div k;
    s := s + ' no error';
  except
    on E: EDivByZero do s := s + ' ' + E.Message;
  end;
  Writeln(s);
end;

procedure ShowInt64(i: Int64);
begin
  Writeln(IntToStr(i) + ': *3 ' + IntToStr(i * 3) + ' *-2147483648 ' + IntToStr(i * -2147483648) +
    ' div 7 ' + IntToStr(i div 7) + ' mod 7 ' + IntToStr(i mod 7) +
    ' div 2147483647 ' + IntToStr(i div 2147483647) + ' mod -2147483648 ' + IntToStr(i mod -2147483648));
end;

// The constants are not exact in Single, which Free Pascal would otherwise
// pick for them where Delphi takes Extended.
procedure ShowToDouble(i: Integer; n: Int64);
begin
  Writeln(IntToStr(i) + ': ' + FloatToStr(i + 0.3) + ' ' + FloatToStr(0.3 + i) + ' ' +
    FloatToStr(i - 0.7) + ' ' + FloatToStr(i * 0.1) + ' ' + FloatToStr(2.3 * i) + ' ' +
    FloatToStr(i / 0.4) + ' ' + FloatToStr(1.1 - i) + ' ' + FloatToStr(3.3 / (i + 1.1)) + ' ' +
    FloatToStr(n * 1.7) + ' ' + FloatToStr(n / 3.3) + ' ' + FloatToStr(n - 0.3));
end;

procedure ShowCompare(x: Double);
var
  s: String;
begin
  s := '';
  if x = 1.5 then s := s + '=' else s := s + '.';
  if x <> 1.5 then s := s + '#' else s := s + '.';
  if x < 1.5 then s := s + '<' else s := s + '.';
  if x <= 1.5 then s := s + 'l' else s := s + '.';
  if x > 1.5 then s := s + '>' else s := s + '.';
  if x >= 1.5 then s := s + 'g' else s := s + '.';
  if 1.5 < x then s := s + '<' else s := s + '.';
  if 1.5 <= x then s := s + 'l' else s := s + '.';
  if 1.5 > x then s := s + '>' else s := s + '.';
  if 1.5 >= x then s := s + 'g' else s := s + '.';
  if 1.5 = x then s := s + '=' else s := s + '.';
  if x = 0.0 then s := s + 'z' else s := s + '.';
  if 0 >= x then s := s + 'n' else s := s + '.';
  Writeln(FloatToStr(x) + ' ' + s);
end;

var
  c: Cardinal;
  d: Double;
  i, n: Integer;
begin
  ShowIntegers(0);
  ShowIntegers(17);
  ShowIntegers(-17);
  ShowIntegers(High(Integer));
  ShowIntegers(Low(Integer));
  ShowIntegers(-1000004);
  ShowDivisions(0);
  ShowDivisions(100);
  ShowDivisions(-100);
  ShowDivisions(High(Integer));
  ShowDivisions(Low(Integer));
  ShowInt64(High(Int64));
  ShowInt64(Low(Int64));
  ShowInt64(10000000000);
  ShowInt64(-10000000001);
  c := High(Cardinal);
  c := c * 3;
  Writeln(IntToStr(c));
  c := c div 3;
  Writeln(IntToStr(c) + ' ' + IntToStr(c mod 1000));
  ShowToDouble(0, 0);
  ShowToDouble(7, 9007199254740993);
  ShowToDouble(Low(Integer), Low(Int64));
  ShowToDouble(High(Integer), High(Int64));
  ShowCompare(1.5);
  ShowCompare(1.25);
  ShowCompare(2);
  ShowCompare(-0.0);
  ShowCompare(0.0);
  ShowCompare(1e300);
  // The loop shapes the benchmarks time: a wrapped sum by a large modulus,
  // a Euclid step, a float sum over the counter.
  n := 0;
  for i := 1 to 3000 do
    n := (n + i * i) mod 1000003;
  d := 0;
  for i := 1 to 1000 do
    d := d + 1.0001 / (i + 1.0);
  Writeln(IntToStr(n) + ' ' + FloatToStr(d));
end.
