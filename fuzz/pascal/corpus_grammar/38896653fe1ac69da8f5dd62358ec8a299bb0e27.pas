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
type TRec1 = packed record a: Integer; b: array[0..2] of Double; c: TColors; d: String; end;
var rec1: TRec1;
var mat2: array[0..1, TColor] of Real; ptr2: ^Integer;
const cStr3 = 'abc'#0'd' + 'x';
const cStr4 = 'ZZZ' + 'x';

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

function Fn5(var p6: Integer; const p7: Cardinal): TDigits;
var
  k1, k2, k3: Integer;
  loc8: Extended;
begin
  Result := Result;
  p6 := PosEx('123', strs1[2], Low(dyn1));
  try
    case Pred(Pred(ch1)) of
      'a':
        c1 := Min(6, $7F);
      ' ':
        if ok1 then
        begin
          Exclude(cols1, clRed);
          sl1.Text := 'a,b,c';
        end
        else
          c1 := 4294967295;
      '0'..'9':
        pt2.Y := Int64(7) * 1;
    end;
  except
    on E: EConvertError do
    begin
      E_Message := E.Message + E.ClassName;
      rec1.c := [clRed, Succ(clBlue)];
    end;
    on E: EListError do
    begin
      E_Message := E.Message + E.ClassName;
      SetLength(s2, 14);
    end;
    on E: EOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      Result := [2..7];
    end;
    else
    col1 := clRed;
  end;
  cu1 := (CPrimes[2] or Random(31 + 1));
  pt2 := MakePoint(Low(dyn1), 9, CurrToStr(StrToCurrDef(s1, 0)));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  try
    f1 := @Twice;
    {$UNDEF FUZZ}
    {$IFDEF FUZZ}
    x1 := x1
    {$ELSE}
    dyn1 := nil
    {$ENDIF};
    cu1 := StrToCurrDef(TrimLeft(' pad '), 0);
  finally
    Fn5(i2, c1);
  end;
  pts1[1].Name := s1;
  dig1 := [2..7];
  sl1.Text := FormatFloat('0.00', ArcTan2(3, r2));
  case sh1 of
    0:
      Exclude(dig1, Word(8));
  end;
  sh1 := 9;
  try
    r1 := 1e300;
    dyn1 := MakeInts(9);
    {$DEFINE FUZZ}
    {$IFNDEF FUZZ}
    pt1 := MakePoint(not b1, CLimit, s1)
    {$ELSE}
    Dec(grid1[1 + 1, 2])
    {$ENDIF};
  except
    on E: EListErroord 
    begin
      E_Message := E.Message + E.ClassName;
      dyn1 := nil;
    end;
    on E: EMathError do
    begin
      E_Message := E.Message + E.ClassName;
      Inc(i2, c1);
    end;
  end;
  l1 := b1;
  case s1[(i1 mod 8) + 1] of
    ' ':
      if True then
      begin
        col1 := Pred(col1);
        if (ch1 = ch1) then
        begin
          with pts1[0] do begin Y := c1; Name := cStr4 + Name end;
        end
        else
          cu1 := 922337203685477.5807;
        w1 := not 0;
        sl1.Exchange(2, 2);
      end
      else
        with pt1 do X := 5;
    #0:
      w1 := CompareStr(names1[clBlue], s2);
    'Z':
      l1 := High(Int64);
  end;
  if ok1 then
    Dec(pt1.X, 11);
end.
