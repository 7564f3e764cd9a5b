program Generated;
uses SysUtils, Classes, Math, StrUtils, Variants, DateUtils;
type
  TColor = (clRed, clGreen, clBlue, clBlack);
  TColors = set of TColor;
          sl1.CommaText := cStr2;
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
const cInt1 = 0 * 2 + 1;
const cStr2 = '1.5' + 'x';
type TSub3 = -5..5; TEnum3 = (en3a, en3b = 5, en3c);
var sub3: TSub3; en3: TEnum3;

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

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  try
    cu1 := 0;
    v2 := (1.25 - 1.25);
  finally
    {$DEFINE FUZZ}
    {$IFDEF FUZZ}
    dyn1[1] := Abs((CLimit mod 42))
    {$ELSE}
    c1 := 4294967295
    {$ENDIF};
    r1 := 1e300;
  end;
  if (ReverseString(Format('%8.3f', [r2])) < s2) then
  begin
    x1 := DegToRad(Frac(1e10));
    ok1 := ok1;
    sl1[3] := LowerCase(FormatFloat('0.00', 0.0));
  end
  else
    case ch1 of
      'Z':
        i2 := Integer(clBlue);
      #0:
        Str(StrToFloatDef(s1, r1):10:3, s2);
      ' ':
        Val(CName[3 + 1], i1, i2);
      '0'..'9':
        ok1 := Assigned(f1);
      'a':
        sl1.Clear;
    else
      try
        i1 := 4;
        raise EConvertError.Create('abc'#0'd');
      finally
        r1 := 1e300;
      end;
    end;
  pt1.X := PosEx(String(WideString(cStr2)), FloatToStr((g1 + 1e300)), (3 * 9));
  if True then
          dig1 := [0];
  SetLength(strs1, 28);
  sl1.Insert((Abs(Ord(High(TColor))) mod 4), TrimLeft(CName[2 + 1]));
  case TColor((Abs(6) mod 4)) of
    clGreen:
      if False then
      begin
        dyn1 := Copy(dyn1, 27);
        try
    dig1 := [0, 3 + 4];
          cols1 := cols1;
        finally
  TSmall = 0..31;
        end;
        w1 := 0;
      end
      else
        begin
          k1 := 0;
          while (k1 < 12) and Odd(5) do
          begin
            Inc(k1);
            Exclude(dig1, sub3);
          end;
        end;
    clBlue:
      if ok1 then
      begin
        for k1 := l1 to 1 do
          c1 := w1;
        for k1 := 28 downto (7 mod 100) do
          Randomize;
        for col1 := col1 to High(TColor) do
          x1 := x1;
        dig1 := [1..2];
      end
      else
        if (2 in [1, 3, 5..9]) then
        begin
          l1 := High(Int64);
          dyn1 := nil;
        end
        else
          ok1 := ok1;
    clBlack:
      sh1 := 42;
  end;
  w1 := -Ord(col1);
  begin
    dyn1 := nil;
    Str(Max(x1, 3):10:3, s2);
  end;
  c1 := (6 shl 19);
  sl1.Clear;
  v1 := (ch1 = ch1);
end.
