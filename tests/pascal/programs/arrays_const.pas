program ArraysConst;
{ array of const elements of every kind, seen through Format. }
uses SysUtils, Variants;
type
  TColor = (clRed, clGreen, clBlue);
var
  v, vs, vf: Variant;
  c: Char;
  wc: WideChar;
  cu: Currency;
  i64: Int64;
  d: Double;
  x: Extended;
  o: TObject;
  p: Pointer;
  b: Boolean;
  col: TColor;

procedure Try1(const fmt: String; const Args: array of const);
begin
  try
    Writeln(fmt + ' -> ' + Format(fmt, Args));
  except
    on E: Exception do Writeln(fmt + ' -> ' + E.ClassName);
  end;
end;

begin
  v := 42;
  vs := 'str';
  vf := 2.5;
  c := 'A';
  wc := 'B';
  cu := 12.34;
  i64 := 1234567890123;
  d := 0.125;
  x := 1 / 3;
  o := TObject.Create;
  p := nil;
  b := True;
  col := clBlue;
  Try1('%d %d %d', [7, i64, col]);
  Try1('%x %.3d', [i64, 5]);
  Try1('%f %.2f %g', [d, x, 2.5]);
  Try1('%.3f %.1f', [cu, cu]);
  Try1('%s%s%s', [c, wc, 'xyz']);
  Try1('%s|%s', [v, vs]);
  Try1('%p %p', [p, nil]);
  { Only %s takes a variant, a char or a string; numbers want numbers. }
  Try1('%d', [v]);
  Try1('%f', [vf]);
  Try1('%d', [c]);
  Try1('%s', [b]);
  Try1('%s', [o]);
  Try1('%d', [cu]);
  Try1('%d', [2.5]);
  Try1('%s', [1]);
  Try1('%d %d', [1]);
  o.Free;
end.
