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
type TSub1 = -5..5; TEnum1 = (en1a, en1b = 5, en1c);
var sub1: TSub1; en1: TEnum1;
{$I inc2}
const cArr3: array[1..3] of String = ('a', 'bc', '');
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

function Fn5(var p6: TDigits; out p7: ShortInt; const p8: Cardinal): TInts;
var
  k1, k2, k3: Integer;
  loc9: Byte;
  procedure Proc10(const p11: Boolean; out p12: TPoint; const p13: Word);
  var
    k1, k2, k3: Integer;
    loc14: Int64;
  begin
    if (0 in (dig1 - [0, (Abs(loc9) mod 4) + 4])) then
      r1 := Int(r2);
    case Pred(High(grid1)) of
      3:
        raise EConvertError.Create(VarToStr((v1 * v1)));
      7, 8:
        pt2.Y := Word(Min(3, p8));
      0:
        l1 := Low(Int64);
    else
      ws1 := Copy(#$3042#$3044, 3, 1);
    end;
  end;
  
begin
  Result := Copy(dyn1, 23);
  Proc10(ok1, pt1, 6);
  begin
    begin
      k1 := 0;
      repeat
        Inc(k1);
        for k2 := 1 to 13 do
          cu1 := cu1;
        r1 := 1e300;
      until (k1 >= 17) or (127 < (p7 xor CLimit));
    end;
    sl1.Delete((i1 mod 8));
    with pt1 do X := CLimit;
    if IsLeapYear(2000 + 26) then
    begin
      if VarIsEmpty(Null) then
        with pt1 do X := p7;
    end
    else
      Result := Result;
  end;
  dyn1[1] := 2;
  sl1.Sort;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  pt1 := pts1[2];
  dyn1 := Copy(dyn1, 25);
  if (clRed in [TColor(1), High(TColor)]) then
  begin
    dig1 := [3..2];
    for k1 := 0 to 17 do
      if IsLeapYear(2000 + 17) then
      begin
        sh1 := w1;
        raise Exception.Create('1.5');
        sub1 := 1;
        ws1 := ws1;
      end
      else
        Str(rec4.b[0]:10:3, s2);
    for col1 := Low(TColor) to High(TColor) do
      dyn1 := dyn1;
  end
  else
    if ok1 then
    begin
      w1 := 2;
      case CName[3 + 1] of
        'a':
          dyn1[2] := rec4.a;
        #0:
          cols1 := cols1;
      end;
      if (col1 in cols1) then
        pt1 := pt2;
    end
    else
      l1 := Random(14 + 1);
  case CName[1 + 1] of
    'b'..'f':
      l1 := 2;
    #0:
      v2 := (sub1 = CLimit);
    'a':
      c1 := sub1;
    'Z':
      for k1 := 0 to 3 do
        l1 := Low(Int64);
  end;
  case (2 shl 19) of
    MaxInt:
      for k1 := 7 downto 2 do
        for k2 := (7 div 0) to 14 do
          cols1 := cols1;
    4..6:
    100..200:
      f1 := @Twice;
  end;
  v2 := v2;
  x1 := ((-99.99 + 1.25) * RandomRange(2, 1));
  rec4.c := (cols1 + [clGreen, clBlack]);
  r1 := 1E-5;
  try
    dig1 := dig1;
    Insert((s1 + Char(65 + 17)), pt1.Name, not Integer(clBlue));
    sl1.Exchange(0, 3);
  finally
    sl1.Insert(0, cArr3[2]);
  end;
end.
