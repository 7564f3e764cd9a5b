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

function Fn1: ShortInt;
var
  k1, k2, k3: Integer;
  loc2: String;
  loc3: Byte;
  function Fn4(out p5: Integer; out p6: TPoint): String;
  var
    k1, k2, k3: Integer;
    loc7: Char;
  begin
    Result := s2;
    Dec(p5, 36);
    Delete(loc2, ShortInt(Random(8 + 1)), (7 div LastDelimiter(CPoint.Name, '123')));
    for k1 := 2 to 2 do
      SetLength(strs1, 4);
    raise EConvertError.Create(DupeString(s1, 36));
  end;
  
begin
  Result := Result;
  for k1 := 14 downto 0 do
    pts1[2] := MakePoint(Succ(9), VarType(v2), ch1);
  l1 := LastDelimiter(FloatToStr(CReal), s2);
  for k1 := 17 downto 2 do
    x1 := Max(cu1, StrToFloatDef(loc2, g1));
  begin
    k1 := 0;
    repeat
      Inc(k1);
      pt2.Y := not Ord(ok1);
      l1 := High(Int64);
      cu1 := FloatToCurr(Tan(-2.25));
    until (k1 >= 31) or SameText(FormatFloat('0.00', IntPower(r1, 127)), 'a');
  end;
  col1 := Succ(clBlue);
end;

procedure Proc8(p9: array of Integer; var p10: Char; p11: Currency);
var
  k1, k2, k3: Integer;
begin
  case col1 of
    clBlue:
      Dec(pts1[(Abs(i2) mod 4)].Y);
  else
    begin
      k1 := 0;
      repeat
        Inc(k1);
        ch1 := s1[(Abs(l1) mod 4) + 1];
      until (k1 >= 16) or (Low(TColor) in cols1);
    end;
  end;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  ch1 := ch1;
  begin
    k1 := 0;
    while (k1 < 25) and (cu1 > cu1) do
    begin
      Inc(k1);
      ok1 := AnsiStartsStr(Chr(sh1 mod 256), IntToHex(3, 6));
    end;
  end;
  begin
    k1 := 0;
    while (k1 < 8) and SameText('1.5', s2) do
    begin
      Inc(k1);
      for col1 := col1 to High(TColor) do
        if SameText(s1, s1) then
          raise Exception.Create(s2);
    end;
  end;
  if (Null = (ok1 - VarArrayOf([b1, '-7', 1e-300]))) then
    case c1 of
      3:
        x1 := IntPower(-1e300, 2);
      100..200:
        begin
          r2 := 1.5;
          sh1 := 1;
          with pt1 do X := sh1;
          Delete(names1[col1], 2, 3);
        end;
      0:
        w1 := 65535;
      7, 8:
        Proc8([], ch1, (1.25 + 0));
    else
      r1 := Power(x1, r2);
      try
        b1 := 3;
        v2 := v2;
        Randomize;
      except
        on E: EStackOverflow do
        begin
          E_Message := E.Message + E.ClassName;
          w1 := 6;
        end;
        on E: EOverflow do
        begin
          E_Message := E.Message + E.ClassName;
          sl1.CommaText := s1;
        end;
        on E: EMathError do
        begin
          E_Message := E.Message + E.ClassName;
          pts1[2] := pt2;
        end;
      end;
    end;
  for k1 := 8 to 0 do
    i1 := MaxInt;
end.
