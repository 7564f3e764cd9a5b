program Generated;
uses SysUtils, Classes, Math, StrUtils, Variants, DateUtils;
type
  TColor = (clRed, clGreen, clBlue, clBlack);
  TColors = set of TColor;
  TSmall = 0..31;
  TDigits = set of TSmall;
  TPoint = record
    X, Y: Integer;
    Name: String;
  end;
  TPoints = array[0..3] of TPoint;
  TGrid = array[1..4, 0..3] of Integer;
  TInts = array of Integer;
  TStrs = array of String;
  TIntFunc = function(x: Integer): Integer;
const
  CLimit = 10;
  CName = 'abc';
  CReal = 2.5;
  CPrimes: array[0..4] of Integer = (2, 3, 5, 7, 11);
  CPoint: TPoint = (X: 1; Y: 2; Name: 'origin');
var
  pts1: TPoints;
  grid1: TGrid;
  strs1: TStrs;
  names1: array[TColor] of String;
  sl1: TStringList;
  f1: TIntFunc;
  E_Message: String;
  k1, k2, k3: Integer;
  i1: Integer;
  i2: Integer;
  l1: Int64;
  b1: Byte;
  w1: Word;
  c1: Cardinal;
  sh1: ShortInt;
  r1: Double;
  r2: Double;
  x1: Extended;
  g1: Single;
  s1: String;
  s2: String;
  ok1: Boolean;
  ch1: Char;
  col1: TColor;
  cols1: TColors;
  dig1: TDigits;
  pt1: TPoint;
  pt2: TPoint;
  dyn1: TInts;
  v1: Variant;
  v2: Variant;
  cu1: Currency;
  ws1: WideString;
const cInt1 = 100 * 2 + 1;

function Twice(x: Integer): Integer;
begin
  Result := x * 2;
end;

function MakePoint(x, y: Integer; const name: String): TPoint;
begin
  Result.X := x;
  Result.Y := y;
  Result.Name := name;
end;

function MakeInts(n: Integer): TInts;
var k: Integer;
begin
  SetLength(Result, n);
  for k := 0 to n - 1 do Result[k] := k * k;
end;

function Fn2(const p3: TDigits; const p4: Double): TColor;
var
  k1, k2, k3: Integer;
  procedure Proc5(out p6: Byte; out p7: Cardinal);
  var
    k1, k2, k3: Integer;
  begin
    try
      sl1.Text := s1;
      try
        if False then
        begin
          pt2.Y := 8;
        end
        else
          r2 := r2;
        for k1 := 2 to 5 do
          pts1[2] := pt2;
      finally
        try
          v1 := Null;
          r2 := -2.25;
          Include(dig1, 1);
        except
          on E: EMathError do
          begin
            E_Message := E.Message + E.ClassName;
            r1 := 0.1;
          end;
          on E: EZeroDivide do
          begin
            E_Message := E.Message + E.ClassName;
            Exit;
          end;
          else
          sl1.Add('');
          l1 := w1;
        end;
        raise ERangeError.Create(UpperCase(s1));
      end;
    except
      on E: ERangeError do
      begin
        E_Message := E.Message + E.ClassName;
        l1 := PosEx(s2, '', (p7 mod b1));
      end;
      on E: EDivByZero do
      begin
        E_Message := E.Message + E.ClassName;
        cols1 := ([clRed] + [col1, col1]);
      end;
    end;
    cu1 := ($7F + cu1);
    Include(dig1, 0);
    x1 := Sqr(Cos(0.1));
  end;
  
begin
  Result := clBlack;
  dyn1 := dyn1;
  for k1 := 1 to Round(Abs((r2 - g1))) do
    x1 := p4;
  cu1 := ((cInt1 div SizeOf(TPoint)) + 922337203685477.5807);
  try
    try
      s1 := CName[0 + 1];
      for col1 := col1 to High(TColor) do
        SetLength(dyn1, 0);
      Str(c1, s1);
    finally
      begin
        r1 := 1E-5;
        SetLength(s1, 10);
        r2 := 1.5;
        c1 := 9;
      end;
      if ok1 then
        ch1 := '9';
    end;
    sl1.Insert(2, CName[2 + 1]);
    ch1 := Chr(cInt1 mod 256);
  except
    on E: EIntError do
    begin
      E_Message := E.Message + E.ClassName;
      SetLength(dyn1, 12);
    end;
    on E: EOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      grid1[(Abs(6) mod 4) + 1, 0] := (Trunc(r1) - 5);
    end;
  end;
  b1 := 255;
end;

function Fn8(const p9: WideString; p10: Extended; const p11: array of Integer): TInts; forward;
function Fn8(const p9: WideString; p10: Extended; const p11: array of Integer): TInts;
var
  k1, k2, k3: Integer;
  loc12: TPoint;
  loc13: Double;
begin
  Result := Copy(dyn1, RandomRange(PosEx(CPoint.Name, '%d items', 5), Integer(clRed)), CompareStr(VarToStr(Null), IntToStr((8 - 9))));
  cols1 := ([Pred(col1), Succ(clRed)] + cols1);
  grid1[2 + 1, (Abs((StrToIntDef(s1, 6) xor sl1.Count)) mod 4)] := ShortInt(Sign(Abs(x1)));
end;

function Fn14(var p15: Byte; var p16: Variant): Single;
var
  k1, k2, k3: Integer;
  loc17: Cardinal;
  loc18: Variant;
begin
  Result := 1E-5;
  ok1 := (dyn1[1] < c1);
  x1 := EncodeDate(2000 + 38, 1 + 1 mod 12, 1 + 9 mod 28);
end;

function Fn19(var p20: TPoint; var p21: Single): Currency;
var
  k1, k2, k3: Integer;
  loc22: Single;
  loc23: TInts;
begin
  Result := (-99.99 / 0);
  pts1[1] := pt2;
  begin
    k1 := 0;
    while (k1 < 8) and VarIsNull((False + 1.25)) do
    begin
      Inc(k1);
      v2 := sh1;
      c1 := cInt1;
      ws1 := Copy(ws1, 1, 1);
    end;
  end;
  try
    ws1 := ws1;
    loc23 := Copy(dyn1, Ceil(r1), Succ(5));
  finally
    ws1 := WideString(s2);
  end;
  sl1.Text := strs1[0];
  v1 := VarAsType(Null, varString);
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  l1 := $7F;
  x1 := Log10(1e-300);
  case Round(x1) of
    0:
      ws1 := Copy(#$3042#$3044, Floor(r2), Byte(7));
    3:
      try
        if (ch1 > ch1) then
        begin
          r2 := r1;
          Writeln(s1);
        end
        else
          l1 := High(Int64);
      finally
        pts1[3].Y := b1;
      end;
    2:
      grid1[0 + 1, (i1 mod 8)] := w1;
    -3..-1:
      s2 := CName[3 + 1];
    100..200:
      i1 := 4;
    4..6:
      x1 := x1;
    7, 8:
      dyn1 := Fn8(Copy(#$3042#$3044, SizeOf(TPoint), 0), ArcTan(r1), [Ceil(0.1), w1, 7]);
    MaxInt:
      ws1 := '';
    1:
      c1 := 8;
  else
    pt1 := pts1[1];
    Val('123', r1, i2);
  end;
end.
