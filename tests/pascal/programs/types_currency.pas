program TypesCurrency;
uses SysUtils, Variants;
type
  TItem = record
    Name: String;
    Price: Currency;
  end;
const
  Rate: Currency = 0.0825;
var
  c, d: Currency;
  x: Double;
  e: Extended;
  s: Single;
  i: Integer;
  i64: Int64;
  v: Variant;
  t: String;
  items: array of TItem;
  fixed: array[1..3] of Currency;
  k: Integer;
  total: Currency;

procedure Show(const Caption: String; Value: Currency);
begin
  Writeln(Caption + ' ' + CurrToStr(Value));
end;

function Twice(Value: Currency): Currency;
begin
  Result := Value * 2;
end;

procedure AddTax(var Value: Currency);
begin
  Value := Value + Value * Rate;
end;

begin
  // Literals and conversions round halves to even on the fourth decimal.
  c := 1.00005; Show('lit 1.00005', c);
  c := 1.00015; Show('lit 1.00015', c);
  c := -1.00005; Show('lit -1.00005', c);
  c := -1.00015; Show('lit -1.00015', c);
  c := 1.23456789; Show('lit 1.23456789', c);
  x := 2.00005; c := x; Show('dbl 2.00005', c);
  x := 0.00025; c := x; Show('dbl 0.00025', c);
  x := -0.00025; c := x; Show('dbl -0.00025', c);
  x := 0.00035; c := x; Show('dbl 0.00035', c);
  e := 0.00015; c := e; Show('ext 0.00015', c);
  s := 0.00025; c := s; Show('sgl 0.00025', c);
  i := 5; c := i; Show('int', c);
  i64 := 123456789012; c := i64; Show('int64', c);
  // Arithmetic with Currency, integers, constants and floats.
  c := 10; d := 3;
  Show('c/d', c / d);
  Show('c*d', c * d);
  Show('c-d', c - d);
  c := 1.2345; d := 1.0001; Show('mul', c * d);
  c := 0.0003; d := 0.5; Show('half up', c * d);
  c := 0.0001; Show('half down', c * d);
  c := 0.0025; d := 0.1; Show('0.00025', c * d);
  c := 0.0003; Show('div const', c / 2);
  c := 0.0003; Show('mul const', c * 0.5);
  c := 0.0003; x := 0.5; Show('mul double', c * x);
  c := 0.0001; Show('mul double 2', c * x);
  c := 100000; Show('tiny factor', c * 1e-5);
  c := 7; i := 3; Show('c*i', c * i); Show('c/i', c / i); Show('i-c', i - c); Show('c+i', c + i);
  c := 1.5; x := 0.25; Show('c+x', c + x); Show('x-c', x - c); Show('x/c', x / c);
  c := 92233720368.5477; d := 3.0001; Show('big mul', c * d);
  d := 7.0003; Show('big div', c / d);
  c := 123456789012.3457; i64 := 3; Show('big int', c * i64);
  c := 3; Show('cube', c * c * c); Show('sqr', Sqr(c));
  // Back to floats, rounding and comparison.
  c := 123.4567; x := c; e := c;
  Writeln(FloatToStr(x) + ' ' + FloatToStr(e) + ' ' + FloatToStr(c));
  c := 2.5; Writeln(IntToStr(Round(c)) + ' ' + IntToStr(Trunc(c)));
  c := 3.5; Writeln(IntToStr(Round(c)));
  c := -2.5; Writeln(IntToStr(Round(c)) + ' ' + IntToStr(Trunc(c)));
  c := 7; Writeln(IntToStr(Trunc(c * 1.7)));
  c := -7.25; Show('neg', -c); Show('abs', Abs(c)); Show('abs const', Abs(-0.5));
  c := 0.1; x := 0.1; d := 5;
  Writeln(BoolToStr(c = x, True) + ' ' + BoolToStr(c = 0.1, True) + ' ' + BoolToStr(d > c, True) + ' ' +
    BoolToStr(d >= 5, True) + ' ' + BoolToStr(d <> 5.0, True) + ' ' + BoolToStr(c < 1, True));
  // Text.
  c := 1234.5;
  Writeln(CurrToStr(c) + ' ' + FloatToStr(c) + ' ' + FormatFloat('#,##0.00', c));
  Writeln(Format('%f|%.2f|%g|%n|%.1f', [c, c, c, c, 0.25]));
  c := 0.25; Writeln(Format('%.1f', [c]));
  c := -922337203685477.5807;
  Str(c, t); Writeln('[' + t + ']');
  Str(c:24:2, t); Writeln('[' + t + ']');
  c := 1.5; Str(c, t); Writeln('[' + t + ']');
  c := 0.15; Str(c:0:1, t); Writeln('[' + t + ']');
  c := StrToCurr('12.34565'); Show('StrToCurr', c);
  c := 922337203685477.5807; Show('max', c);
  // Currency in records, arrays, variants and routines.
  SetLength(items, 3);
  for k := 0 to 2 do begin
    items[k].Name := 'item' + IntToStr(k);
    items[k].Price := 0.3333 * (k + 1);
  end;
  total := 0;
  for k := 0 to High(items) do total := total + items[k].Price;
  Show('total', total);
  fixed[1] := 1.25; fixed[2] := fixed[1] * 3; fixed[3] := fixed[2] - fixed[1];
  Show('fixed', fixed[1] + fixed[2] + fixed[3]);
  v := total;
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v));
  d := v; Show('from variant', d);
  v := 2.5; d := v; Show('from double variant', d);
  Show('twice', Twice(1.5));
  c := 100; AddTax(c); Show('tax', c);
  Show('rate', Rate);
  Writeln(IntToStr(SizeOf(Currency)));
end.
