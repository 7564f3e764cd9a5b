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
const cInt1 = 7 * 2 + 1;
type TSub2 = -5..5; TEnum2 = (en2a, en2b = 5, en2c);
var sub2: TSub2; en2: TEnum2;
const cInt3 = 2 * 2 + 1;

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

function Fn4: Variant;
var
  k1, k2, k3: Integer;
  function Fn5(p6: array of Integer; var p7: TDigits): TPoint;
  var
    k1, k2, k3: Integer;
  begin
    Result := Result;
    SetLength(names1[col1], 24);
    if ok1 then
    begin
      if ok1 then
        SetLength(dyn1, 30);
      c1 := (1 - Length(CPrimes));
      cu1 := ((cu1 / cu1) + (cu1 + cu1));
    end
    else
      Result := pts1[3];
  end;
  
begin
  Result := VarArrayOf([1, 'two', 3.5]);
  if True then
  begin
    Inc(i1);
    if (Copy(ws1, 0, Ord(High(TColor))) = Copy(ws1, 42, $7F)) then
    begin
      begin
        k1 := 0;
        while (k1 < 6) and ok1 do
        begin
          Inc(k1);
          sh1 := 6;
        end;
      end;
      raise ERangeError.Create(StringOfChar(ch1, 9));
      r2 := -1e-300;
      if (col1 in cols1) then
        c1 := 1;
    end
    else
      col1 := col1;
    Dec(dyn1[3]);
  end
  else
    dyn1 := Copy(dyn1, 21);
  raise ERangeError.Create(TrimLeft((sl1[3] + CName[3 + 1])));
  ok1 := ok1;
  Exclude(dig1, 3);
  f1 := nil;
end;

procedure Proc8;
var
  k1, k2, k3: Integer;
  loc9: TColor;
  loc10: Single;
begin
  ws1 := #$3042#$3044;
  x1 := (-b1 / Integer(Pred(col1)));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  w1 := Floor(RoundTo(Sqr(r1), -15));
  c1 := 4294967295;
  case Succ(ch1) of
    ' ':
      if ok1 then
      begin
        if (clGreen < col1) then
        begin
          r2 := r1;
        end
        else
          v2 := v2;
      end
      else
        Proc8;
    #0:
      Insert(CPoint.Name, pt1.Name, c1);
    'b'..'f':
      l1 := 3000000000;
  else
    pts1[3] := pts1[(Abs(sl1.Count) mod 4)];
  end;
  ws1 := 'wide';
  s1 := s1;
  Exit;
  i1 := MaxInt;
  w1 := 2;
  if AnsiStartsStr(names1[TColor(l1 mod 4)], s2) then
    dyn1 := nil;
  l1 := Low(Int64);
  l1 := Low(Int64);
  col1 := High(TColor);
  try
    Val(Trim(QuotedStr(s1)), i1, i2);
  except
    on E: EStringListError do
    begin
      E_Message := E.Message + E.ClassName;
      if True then
        s2 := MidStr('1.5', w1, 6);
    end;
  end;
  sl1.Insert((Abs(Max(Low(dyn1), 3)) mod 4), LeftStr(s2, not Pos('1e400', s1)));
  w1 := sub2;
  Inc(i2, i1);
  begin
    k1 := 0;
    while (k1 < 3) and (1.5 <= Frac(r1)) do
    begin
      Inc(k1);
      case Pred(col1) of
        clGreen:
          col1 := col1;
        clBlack:
          col1 := Low(TColor);
        clBlue:
          s1 := Chr(sub2 mod 256);
        clRed:
          col1 := TColor(0);
      else
        dyn1[3] := b1;
        v2 := (VarArrayOf([1, 'two', 3.5]) - Null);
      end;
    end;
  end;
end.
