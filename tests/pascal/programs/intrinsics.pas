program Intrinsics;
uses SysUtils, Classes;
type
  TColor = (Red, Green, Blue);
  TSmall = 1..10;
  TPoint = record X, Y: Integer; end;
var
  s: String;
  i, code: Integer;
  n: Int64;
  d: Double;
  f: Single;
  b: Byte;
  p: TPoint;
  a: array[1..5] of Integer;
  list: TObject;
begin
  Writeln(IntToStr(SizeOf(Integer)) + ' ' + IntToStr(SizeOf(Byte)) + ' ' + IntToStr(SizeOf(Int64)) + ' ' +
    IntToStr(SizeOf(Double)) + ' ' + IntToStr(SizeOf(Char)) + ' ' + IntToStr(SizeOf(Boolean)) + ' ' +
    IntToStr(SizeOf(Word)) + ' ' + IntToStr(SizeOf(Single)) + ' ' + IntToStr(SizeOf(Currency)));
  Writeln(IntToStr(SizeOf(i)) + ' ' + IntToStr(SizeOf(n)) + ' ' + IntToStr(SizeOf(d)) + ' ' +
    IntToStr(SizeOf(b)) + ' ' + IntToStr(SizeOf(p)) + ' ' + IntToStr(SizeOf(a)) + ' ' + IntToStr(SizeOf(TPoint)));
  Str(42, s);
  Writeln('[' + s + ']');
  Str(-42:6, s);
  Writeln('[' + s + ']');
  d := 3.14159;
  Str(d:8:2, s);
  Writeln('[' + s + ']');
  Str(d:0:3, s);
  Writeln('[' + s + ']');
  Str(-0.005:1:2, s);
  Writeln('[' + s + ']');
  Str(d, s);
  Writeln('[' + s + ']');
  Str(-d * 1000, s);
  Writeln('[' + s + ']');
  f := -2.5;
  Str(f, s);
  Writeln('[' + s + ']');
  i := 7;
  Str(i * 3:4, s);
  Writeln('[' + s + ']');
  Val('123', i, code);
  Writeln(IntToStr(i) + ' ' + IntToStr(code));
  Val('12x4', i, code);
  Writeln(IntToStr(i) + ' ' + IntToStr(code));
  Val('', i, code);
  Writeln(IntToStr(code));
  Val('9000000000', n, code);
  Writeln(IntToStr(n) + ' ' + IntToStr(code));
  Val('2.5e2', d, code);
  Writeln(FloatToStr(d) + ' ' + IntToStr(code));
  Val('1.5.', d, code);
  Writeln(IntToStr(code));
  Val('$FF', i, code);
  Writeln(IntToStr(i) + ' ' + IntToStr(code));
  list := TStringList.Create;
  Writeln(list.ClassName);
  list.Free;
  Writeln(TStringList.ClassName + ' ' + Exception.ClassName);
  Writeln(IntToStr(Ord(Low(TColor))) + ' ' + IntToStr(Ord(High(TColor))) + ' ' + IntToStr(Low(TSmall)) + ' ' +
    IntToStr(High(TSmall)) + ' ' + IntToStr(High(Byte)) + ' ' + IntToStr(Low(Integer)) + ' ' + IntToStr(High(i)));
  Writeln(IntToStr(Ord(High(Char))) + ' ' + BoolToStr(High(Boolean), True));
end.
