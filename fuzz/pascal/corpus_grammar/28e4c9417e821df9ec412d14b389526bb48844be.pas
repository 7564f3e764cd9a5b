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
const cInt1 = 2 * 2 + 1;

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

procedure Proc2(p3: array of Integer; p4: array of Integer; p5: WideString);
var
  k1, k2, k3: Integer;
  loc6: Byte;
  loc7: TColors;
begin
  x1 := r2;
  Insert(FormatFloat('0.00', IntPower(Tan(r1), Random(38 + 1))), s1, i2);
  try
    if ok1 then
      for k1 := 0 to 20 do
        with pt1 do X := 3;
    for k1 := 25 downto Floor(g1) do
      Halt;
  finally
    sl1 := TStringList.Create;
  end;
  Insert('a', s2, c1);
  v1 := v2;
end;

function Fn8(var p9: Currency; var p10: WideString; const p11: Currency; p12: TColors): TDigits;
var
  k1, k2, k3: Integer;
  loc13: TColors;
begin
  Result := ([3] * [3..3]);
  pt1.X := cInt1;
  sl1.Clear;
end;

function Fn14(var p15: Double; p16: WideString): TColor;
var
  k1, k2, k3: Integer;
  loc17: Integer;
begin
  Result := Fn14(r1, ('wide' + WideString(Format(s1, [CLimit]))));
  Result := High(TColor);
  v2 := Unassigned;
  if (#$3042#$3044 = Copy(#$3042#$3044, Ceil(1e10), sh1)) then
    l1 := CPrimes[2];
end;

function Fn18(p19: array of Integer; out p20: TColor): Extended;
var
  k1, k2, k3: Integer;
  loc21: TDigits;
  loc22: Byte;
begin
  Result := (Power(-1e300, (c1 / 127)) * Frac(g1));
  Proc2([], [], WideString(UpperCase(AnsiUpperCase(Format('%d-%s', [i1, s1])))) + Copy(WideString(UpperCase(s2)) + ws1, (c1 or i1), (4 + 6)));
  raise EConvertError.Create(ReverseString(s1));
  Proc2([High(CPrimes), loc22, 7], [(1 or 0)], 'wide');
  sl1.CommaText := IntToHex(StrToIntDef(Trim(s2), Sign(x1)), 24);
end;

function Fn23(var p24: Single; out p25: TColors; p26: Char): WideString;
var
  k1, k2, k3: Integer;
  loc27: TColor;
  loc28: Integer;
begin
  Result := Result;
  if True then
  begin
    begin
      k1 := 0;
      repeat
        Inc(k1);
        case High(TColor) of
          clBlack:
            ws1 := 'wide';
          clGreen:
            i1 := CLimit;
          clBlue:
            pts1[3].Y := 127;
        end;
      until (k1 >= 29) or (StrToFloat(s1) <= x1);
    end;
    Randomize;
  end
  else
    p24 := r2;
  Inc(loc28, 3);
  if ok1 then
  begin
    try
      SetLength(s1, 22);
      c1 := 42;
      case -1 of
        MaxInt:
          f1 := @Twice;
        100..200:
          i2 := 2;
      else
        l1 := 3000000000;
        loc28 := sh1;
      end;
    finally
      l1 := (2 div 4);
    end;
  end
  else
    Inc(i1, Max(sh1, i2));
  c1 := ((Sign(p24) div -1) and b1);
  dyn1 := Copy(dyn1, (0 xor (cInt1 and 3)), Min(sl1.IndexOf(s2), Min(6, 0)));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  dig1 := [];
  Dec(dyn1[0], 28);
  if (Char(65 + 2) = Chr(100 mod 256)) then
    if ok1 then
      col1 := Low(TColor);
  if (7 > DegToRad(Fn18([5, 8, 7], col1))) then
    Include(dig1, (Abs((sl1.IndexOf('ZZZ') shl 32)) mod 4));
  begin
    k1 := 0;
    while (k1 < 17) and (cols1 >= ((cols1 - cols1) - [])) do
    begin
      Inc(k1);
      f1 := @Twice;
      raise Exception.Create(s2);
    end;
  end;
end.
