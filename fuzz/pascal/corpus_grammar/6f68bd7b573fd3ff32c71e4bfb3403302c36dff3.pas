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
const cInt1 = 1 * 2 + 1;
const cStr2 = CName + 'x';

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

function Fn3(p4: Extended; var p5: TColors; var p6: String): Cardinal;
var
  k1, k2, k3: Integer;
  function Fn7: String;
  var
    k1, k2, k3: Integer;
  begin
    Result := ReverseString(DupeString(p6, 14));
    pts1[(Abs(b1) mod 4)].Y := Sign(g1);
    r2 := 3;
    v2 := (VarArrayOf([w1, Copy(s1, 7, 3), Sqrt(r2)]) + v1);
    Inc(i2, (9 - i2));
  end;
  
begin
  Result := w1;
  cu1 := ((StrToCurrDef(s1, 0) - 3) * Sign(Frac(r2)));
  sl1.Text := DupeString(s2, 20);
  l1 := 3000000000;
end;

function Fn8: Variant;
var
  k1, k2, k3: Integer;
  loc9: Extended;
  loc10: WideString;
begin
  Result := (VarAsType(Unassigned, varString) - Null);
  raise ERangeError.Create(Format(FormatFloat('0.00', Tan(r1)), [(High(CPrimes) * -9)]));
  begin
    k1 := 0;
    repeat
      Inc(k1);
      Result := VarArrayOf([SizeOf(TPoint), '', x1]);
      begin
        k2 := 0;
        while (k2 < 21) and ((ch1 > #0) xor False) do
        begin
          Inc(k2);
          cu1 := 922337203685477.5807;
        end;
      end;
      Exclude(cols1, Succ(Succ(col1)));
    until (k1 >= 21) or (False and ok1);
  end;
  sl1.Add('');
  r2 := loc9;
  if True then
    for k1 := 0 to 6 do
      b1 := 255;
end;

function Fn11(const p12: Byte; const p13: Single): TInts;
var
  k1, k2, k3: Integer;
  loc14: ShortInt;
begin
  Result := nil;
  begin
    k1 := 0;
    while (k1 < 22) and (g1 = (cu1 > -99.99)) do
    begin
      Inc(k1);
      case Succ(ch1) of
        'b'..'f':
          begin
            g1 := 3;
          end;
        '0'..'9':
          cols1 := cols1;
        ' ':
          SetLength(s1, 18);
        'Z':
          c1 := 4294967295;
        #0:
          SetLength(dyn1, 24);
        'a':
          names1[High(TColor)] := ReverseString(cStr2);
      end;
    end;
  end;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  Delete(s1, cInt1, StrToIntDef(String(Copy('', 7, 8)), Fn3((r2 / r1), cols1, s1)));
  pts1[3] := pt2;
  try
    if False then
      try
        sl1.CommaText := cStr2;
      except
        on E: EDivByZero do
        begin
          E_Message := E.Message + E.ClassName;
          cu1 := cu1;
        end;
        else
        ch1 := #255;
        dyn1 := dyn1;
      end;
  except
    on E: EAbort do
    begin
      E_Message := E.Message + E.ClassName;
      dig1 := dig1;
    end;
    else
    cols1 := [];
    ok1 := ok1;
  end;
  Str(SizeOf(TPoint), s1);
  Val(Chr(High(dyn1) mod 256), i1, i2);
  Val(CurrToStr(cu1), r1, i2);
  f1 := nil;
  Include(dig1, (Abs(Fn3(Abs(Int(123456789.125)), cols1, s1)) mod 4));
  if (TColor(2) < TColor(Fn3(x1, cols1, s1) mod 4)) then
  begin
    with pt1 do X := High(dyn1);
  end
  else
    sl1.Clear;
  case col1 of
    clRed:
      ws1 := WideString(UpperCase(s2)) + Copy('', 2, 8);
    clBlack:
      Randomize;
  else
    i1 := 7;
    w1 := w1;
  end;
end.
