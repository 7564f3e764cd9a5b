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
const cArr1: array[1..3] of String = ('a', 'bc', '');
const cArr2: array[1..3] of String = ('a', 'bc', '');
type TRec3 = packed record a: Integer; b: array[0..2] of Double; c: TColors; d: String; end;
var rec3: TRec3;
type TRec4 = packed record a: Integer; b: array[0..2] of Double; c: TColors; d: String; end;
var rec4: TRec4;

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

procedure Proc5(p6: array of Integer; var p7: TInts; p8: array of Integer);
var
  k1, k2, k3: Integer;
  loc9: Variant;
begin
  cu1 := f1(Twice(0));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  if False then
  begin
    Include(dig1, 3);
    sl1.Insert((Abs(((sh1 mod 2) div Sqr(4))) mod 4), BoolToStr((5 >= $7F), True));
  end
  else
    g1 := 1E-5;
  for k1 := 1 to 40 do
    for k2 := dyn1[3] downto SizeOf(TPoint) do
      if not ok1 then
        Delete(names1[col1], SizeOf(TPoint), 8);
  v2 := CPrimes[1];
  for k1 := dyn1[0] to Succ(Succ(RandomRange(i2, b1))) do
    begin
      k2 := 0;
      repeat
        Inc(k2);
        rec4.a := dyn1[3];
        SetLength(strs1, 38);
        if ok1 then
          w1 := 65535;
      until (k2 >= 24) or ([col1, clGreen] = []);
    end;
  rec4.b[0] := 0.1;
  begin
    try
      {$UNDEF FUZZ}
      {$IFDEF FUZZ}
      i1 := 42
      {$ELSE}
      r1 := 1e300
      {$ENDIF};
    except
      begin
        k1 := 0;
        while (k1 < 25) and (r2 <= CReal) do
        begin
          Inc(k1);
          dyn1 := dyn1;
          pt1 := CPoint;
        end;
      end;
      ok1 := (' ' > 'a');
    end;
  end;
  Include(cols1, TColor(3));
  col1 := TColor(-Random(33 + 1) mod 4);
  begin
    k1 := 0;
    repeat
      Inc(k1);
      if (MakePoint($7F, rec4.a, cArr1[1]).X < Ceil(x1)) then
      begin
        try
          sl1.Clear;
        except
          on E: EConvertError do
          begin
            E_Message := E.Message + E.ClassName;
            pt1 := pt1;
          end;
          on E: EConvertError do
          begin
            E_Message := E.Message + E.ClassName;
            v1 := VarArrayOf([6, CName, -1e300]);
          end;
          on E: EStringListError do
          begin
            E_Message := E.Message + E.ClassName;
            s1 := 'abc'#0'd';
          end;
        end;
      end
      else
        case col1 of
          clBlue:
            ok1 := True;
        end;
      Delete(names1[Pred(Low(TColor))], -l1, 3);
      cols1 := [Succ(clGreen), High(TColor)];
    until (k1 >= 34) or (Min(sl1.Count, Ceil(-2.25)) in [1, 3, 5..9]);
  end;
  col1 := TColor(3);
  for k1 := 37 downto 0 do
    dyn1 := nil;
  try
    pt2.Y := -Abs(1);
  finally
    {$UNDEF FUZZ}
    {$IFNDEF FUZZ}
    pt1.X := i1
    {$ELSE}
    names1[TColor(3)] := sl1[(Abs(Trunc(x1)) mod 4)]
    {$ENDIF};
    {$UNDEF FUZZ}
    {$IFNDEF FUZZ}
    c1 := (sl1.Count or Trunc(-2.25))
    {$ELSE}
    r2 := -1e-300
    {$ENDIF};
  end;
  pt1 := MakePoint(Word(ShortInt(5)), (Int64(6) * 3 shr 10), CPoint.Name);
  Proc5(dyn1, dyn1, [Int64(Random(22 + 1)) * 3]);
  dig1 := ([0] * ([0, 3 + 4] * (dig1 * dig1)));
  if not ok1 then
    x1 := Sqr(Ln(r2));
  begin
    b1 := 255;
    for k1 := 2 to ((b1 shr 11) * i2) do
      if ('x''y' = '-7') then
        Str(-1e300:10:3, s2);
    for k1 := 0 to b1 do
      pt2 := MakePoint(rec3.a, 2, rec4.d);
  end;
  sl1[1] := RightStr(AnsiUpperCase('ZZZ'), f1(Twice(7)));
  v1 := v1;
end.
