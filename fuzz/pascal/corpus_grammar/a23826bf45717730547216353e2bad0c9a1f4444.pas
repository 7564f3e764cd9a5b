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

procedure Proc1(const p2: TColor; out p3: Double; out p4: String);
var
  k1, k2, k3: Integer;
  loc5: TInts;
begin
  begin
    begin
      k1 := 0;
      repeat
        Inc(k1);
        x1 := DegToRad(-2.25);
        i1 := Twice(4);
        b1 := 255;
      until (k1 >= 23) or VarIsEmpty(VarArrayOf([1, 'two', 3.5]));
    end;
  end;
end;

function Fn6: TColors;
var
  k1, k2, k3: Integer;
  loc7: TColors;
begin
  Result := loc7;
  try
    f1 := @Twice;
    ws1 := (ws1 + Copy('wide', 8, sh1));
    ws1 := (#$3042#$3044 + WideString(s1));
  except
    on E: EConvertError do
    begin
      E_Message := E.Message + E.ClassName;
      Dec(i2, 5);
    end;
  end;
end;

function Fn8(var p9: TColor; p10: Cardinal): Variant;
var
  k1, k2, k3: Integer;
begin
  Result := ((VarAsType(v1, varString) div r1) * VarArrayOf([Ceil(Pi), CName[3 + 1], IntPower(-2.25, Pred(0))]));
  pt2.Y := i2;
end;

function Fn11: TInts;
var
  k1, k2, k3: Integer;
  loc12: TDigits;
begin
  Result := MakeInts(9);
  with pts1[0] do begin Y := Int64(sl1.IndexOf(s2)) * Trunc(RoundTo(r1, -25)); Name := Format('%d-%s', [127, s1]) + Name end;
  pt1 := CPoint;
  Val(s1, r1, i2);
end;

procedure Proc13(var p14: WideString);
var
  k1, k2, k3: Integer;
begin
  v2 := cu1;
  i1 := 8;
  begin
    ch1 := Chr(2 mod 256);
    if True then
    begin
      sl1.Text := sl1.Text;
    end
    else
      sl1.Text := BoolToStr(False, True);
    pt1.X := sl1.IndexOf(Chr(1 mod 256));
  end;
  Include(dig1, (Abs((100 shl 32)) mod 4));
  grid1[0 + 1, 1] := Low(dyn1);
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  names1[Succ(clBlue)] := s1;
  {$DEFINE FUZZ}
  {$IFNDEF FUZZ}
  i2 := RandomRange(Ord(High(TColor)), w1)
  {$ELSE}
  sl1.CommaText := FormatDateTime('yyyy-mm-dd', Exp(1e-300))
  {$ENDIF};
  r1 := Frac(r2);
  if ok1 then
    begin
      k1 := 0;
      while (k1 < 37) and ok1 do
      begin
        Inc(k1);
        b1 := 255;
      end;
    end;
  Proc1(Low(TColor), r1, s1);
  try
    i1 := MaxInt;
    g1 := Sin(Sin(r2));
    begin
      k1 := 0;
      while (k1 < 38) and ((cu1 - cu1) > cu1) do
      begin
        Inc(k1);
        begin
          k2 := 0;
          while (k2 < 6) and (cols1 >= [clRed]) do
          begin
            Inc(k2);
            raise ERangeError.Create('-7');
          end;
        end;
        try
          x1 := r2;
          pt1.X := c1;
          ch1 := ch1;
        finally
          sl1.Insert((i1 mod 8), #13#10);
        end;
      end;
    end;
  except
    on E: EInvalidCast do
    begin
      E_Message := E.Message + E.ClassName;
      i2 := High(grid1);
    end;
    on E: EZeroDivide do
    begin
      E_Message := E.Message + E.ClassName;
      Proc13(ws1);
    end;
  end;
  case TColor((Abs(100) mod 4)) of
    clGreen:
      sh1 := 42;
    clBlack:
      cols1 := [Low(TColor)..Succ(clBlue)];
    clRed:
      Include(cols1, col1);
  end;
end.
