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
{$I inc1}
const cStr2 = '%d items' + 'x';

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

procedure Proc3(p4: TDigits; p5: array of Integer; p6: ShortInt);
var
  k1, k2, k3: Integer;
  function Fn7(p8: Byte): Cardinal;
  var
    k1, k2, k3: Integer;
    function Fn9: Int64;
    var
      k1, k2, k3: Integer;
    begin
      Result := Sqr((ShortInt(Result) xor 0));
      Exit;
      ws1 := ws1;
    end;
    
  begin
    Result := Min(CPrimes[1], 5);
    dyn1 := Copy(dyn1, Low(p5), Floor(g1));
    raise Exception.Create('abc'#0'd');
    begin
      k1 := 0;
      while (k1 < 21) and True do
      begin
        Inc(k1);
        r1 := 1e300;
      end;
    end;
    Proc3([2..7], [LastDelimiter(cStr2, LowerCase(ReverseString(cStr2))), p8, 7], (l1 xor Low(p5)));
    ch1 := ch1;
  end;
  
begin
  for k1 := 0 to i2 do
    ok1 := (5 >= w1);
  l1 := Sign(Frac(1E-5));
  begin
    begin
      k1 := 0;
      repeat
        Inc(k1);
        try
          cols1 := cols1;
          g1 := g1;
          grid1[1 + 1, 2] := c1;
        finally
          dyn1 := nil;
          r2 := -1e-300;
        end;
        col1 := col1;
      until (k1 >= 29) or ((ch1 in ['a'..'z', '0']) xor True);
    end;
  end;
  pts1[2] := MakePoint(Ord(Chr(w1 mod 256)), RandomRange((0 mod i2), Fn7(i1)), Format('%d-%s', [(9 mod p6), sl1.Text]));
  cu1 := 0;
end;

function Fn10(p11: array of Integer; p12: array of Integer; const p13: String; const p14: Currency): Byte;
var
  k1, k2, k3: Integer;
  loc15: Single;
  loc16: Int64;
begin
  Result := 42;
  ok1 := VarIsNull(Unassigned);
  col1 := clBlack;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  for k1 := Ord(Succ(High(TColor))) to 39 do
    x1 := (Fn10([c1], [3], s1, 922337203685477.5807) / Byte(6));
  raise Exception.Create('ZZZ');
  Proc3([], [], High(dyn1));
  col1 := col1;
  begin
    k1 := 0;
    repeat
      Inc(k1);
      Str((StrToFloatDef(cStr2, 1e300) + Sqrt(r2)):10:3, s2);
      begin
        for k2 := 1 to 31 do
          l1 := Low(Int64);
        v2 := v2;
      end;
    until (k1 >= 38) or (c1 = 7);
  end;
  ws1 := 'wide';
  for k1 := 2 to Floor((c1 / Fn10(dyn1, dyn1, s1, cu1))) do
    case TColor(Low(dyn1) mod 4) of
      clBlack:
        Proc3(([2..7] - dig1), dyn1, (0 shr 2));
    end;
  b1 := 0;
  ws1 := #$3042#$3044;
  case TColor(Fn10(dyn1, [PosEx('1e400', s1, $7F)], CPoint.Name, (922337203685477.5807 / cu1)) mod 4) of
    clBlack:
      cu1 := sh1;
    clBlue:
      i1 := (VarType(v1) - Sign(0.1));
    clGreen:
      Inc(pt2.Y, Twice(3));
  else
    raise ERangeError.Create(FloatToStr(EncodeDate(2000 + 7, 1 + 12 mod 12, 1 + 13 mod 28)));
    pt1.X := Sign(i2);
  end;
end.
