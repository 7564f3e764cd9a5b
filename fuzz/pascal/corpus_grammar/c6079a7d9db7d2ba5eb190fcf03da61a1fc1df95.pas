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
var mat1: array[0..1, TColor] of Real; ptr1: ^Integer;
const cStr2 = '-7' + 'x';
type TSub3 = -5..5; TEnum3 = (en3a, en3b = 5, en3c);
var sub3: TSub3; en3: TEnum3;
{$I inc4}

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

procedure Proc5(const p6: array of Integer; var p7: TColor);
var
  k1, k2, k3: Integer;
  loc8: TPoint;
  loc9: TDigits;
begin
  f1 := @Twice;
end;

procedure Proc10(const p11: array of Integer; var p12: Byte; out p13: Variant; out p14: Currency);
var
  k1, k2, k3: Integer;
  loc15: Int64;
  loc16: TColor;
begin
  try
    cols1 := ([loc16] * [clBlue..loc16]);
    try
      try
        pts1[3] := pt1;
        p13 := v1;
      except
        l1 := 3000000000;
        i2 := i2;
      end;
    except
      if VarIsNull(v2) then
        dig1 := dig1;
    end;
    col1 := High(TColor);
  except
    on E: EAbort do
    begin
      E_Message := E.Message + E.ClassName;
      for k1 := 1 to 13 do
        begin
          k2 := 0;
          while (k2 < 38) and (clGreen in cols1) do
          begin
            Inc(k2);
            dig1 := [1, 3, 5];
          end;
        end;
    end;
    on E: EStringListError do
    begin
      E_Message := E.Message + E.ClassName;
      ch1 := ch1;
    end;
  end;
end;

function Fn17(p18: Single; var p19: TPoint; out p20: TColors; p21: array of Integer): Double;
var
  k1, k2, k3: Integer;
  loc22: TInts;
  loc23: Single;
begin
  Result := Hypot((Cos(Abs(-2.25)) - 0.0), Ln(Result));
  try
    for k1 := Twice((2 and l1)) to i2 do
      l1 := f1(42);
    case Pred(Char(65 + 1)) of
      'Z':
        if (ch1 > 'a') then
        begin
          dyn1 := p21;
          pt1.X := 1;
        end
        else
          p18 := -1e300;
      'a':
        dyn1 := Copy(dyn1, 1);
      '0'..'9':
        Exclude(cols1, col1);
      'b'..'f':
        sh1 := (sh1 mod c1);
    end;
  finally
    Exit;
  end;
  r1 := 1e300;
  f1 := @Twice;
  ok1 := ok1;
  v1 := VarArrayOf([StrToIntDef(sl1.CommaText, c1), Format('%8.3f', [StrToFloatDef(s1, Ln(g1))]), Pi]);
end;

procedure Proc24(p25: array of Integer; const p26: Variant; var p27: TColors);
var
  k1, k2, k3: Integer;
  loc28: ShortInt;
begin
  for col1 := clBlue to High(TColor) do
    s1 := VarToStr(VarAsType(v2, varString));
  if (DegToRad(1E-5) = (v1 / VarAsType(VarArrayOf([1, 'two', 3.5]), varString))) then
  begin
    sl1.Insert(0, s1);
    ws1 := WideString(CPoint.Name);
    cu1 := ((cu1 - -99.99) * Twice(c1));
  end
  else
    ws1 := WideString(UpperCase(s2)) + WideString(UpperCase(s2)) + ws1;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  g1 := -DegToRad(IntPower(g1, 5));
  cols1 := ([Low(TColor), Pred(col1)] + [col1..Pred(col1)]);
  if (clGreen in [col1..TColor((Abs(l1) mod 4))]) then
    Inc(i1);
  try
    if ok1 then
    begin
      Proc5(dyn1, col1);
      i1 := MaxInt;
    end
    else
      for k1 := 2 to 25 do
        b1 := 255;
    ws1 := ws1;
  except
    on E: EConvertError do
    begin
      E_Message := E.Message + E.ClassName;
      begin
        k1 := 0;
        repeat
          Inc(k1);
          if False then
          begin
            pt1.X := i2;
            Str(r1:10:3, s2);
          end
          else
            col1 := col1;
          l1 := StrToIntDef(s2, b1);
          for k2 := 1 to 0 do
            g1 := x1;
        until (k1 >= 23) or ok1;
      end;
    end;
    on E: EAbort do
    begin
      E_Message := E.Message + E.ClassName;
      w1 := 1;
    end;
  end;
  i2 := Low(Integer);
  Val(Format('%d-%s', [(2 + 0), Format('%d-%s', [Min($7F, i1), CName[0 + 1]])]), i1, i2);
  Val(s2, i1, i2);
end.
