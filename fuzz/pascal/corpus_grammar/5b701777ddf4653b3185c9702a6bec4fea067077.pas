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
const cStr1 = '%d items' + 'x';
const cInt2 = -1 * 2 + 1;
const cStr3 = 'x''y' + 'x';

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

procedure Proc4;
var
  k1, k2, k3: Integer;
  loc5: Cardinal;
  loc6: Integer;
  function Fn7(const p8: array of Integer; const p9: Boolean): TPoint;
  var
    k1, k2, k3: Integer;
    loc10: Extended;
  begin
    Result := Result;
    i1 := MaxInt;
  end;
  
begin
  i2 := Low(Integer);
  v1 := VarArrayOf([8, #13#10, Tan(r1)]);
  col1 := Low(TColor);
end;

function Fn11: Word;
var
  k1, k2, k3: Integer;
  loc12: ShortInt;
begin
  Result := ((Trunc(Abs(x1)) shl 18) * Length(CPrimes));
  Exclude(cols1, col1);
  l1 := Low(Int64);
end;

procedure Proc13(const p14: TColor); forward;
procedure Proc13(const p14: TColor);
var
  k1, k2, k3: Integer;
  loc15: TInts;
  procedure Proc16(const p17: Currency; const p18: array of Integer);
  var
    k1, k2, k3: Integer;
    loc19: Char;
    loc20: TDigits;
    procedure Proc21(var p22: TDigits; out p23: Extended);
    var
      k1, k2, k3: Integer;
    begin
      g1 := Ln((r1 + 1.5));
      cu1 := (cu1 - 1.25);
      if not ok1 then
      begin
        v1 := (s1 + cStr3);
        i1 := Length(dyn1);
      end
      else
        sl1[0] := E_Message;
    end;
    
  begin
    r2 := -1e-300;
    v2 := Unassigned;
  end;
  
begin
  Inc(pt1.X, Pred(0));
  Proc16((cu1 / (StrToCurrDef(cStr3, 0) / FloatToCurr(x1))), []);
  case ch1 of
    '0'..'9':
      SetLength(dyn1, 16);
    'Z':
      for k1 := 0 to not 8 do
        r1 := 1e300;
  else
    pt2 := MakePoint(3, Fn11, s1);
    w1 := 65535;
    pt1.X := 8;
  end;
  l1 := High(Int64);
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  v1 := VarArrayOf([RandomRange(Fn11, CLimit), ' pad ', IncDay(g1, b1)]);
  col1 := col1;
  try
    cols1 := ((cols1 + cols1) - [clGreen, clBlack]);
    if IsLeapYear(2000 + 5) then
    begin
      x1 := g1;
      x1 := x1;
    end
    else
      sl1.Add(IntToStr(2));
    b1 := CPrimes[2];
  finally
    for k1 := l1 to not Pos('abc'#0'd', ' pad ') do
      try
        Inc(grid1[3 + 1, (Abs(Round(1E-5)) mod 4)], $7F);
        v1 := VarArrayOf([StrToInt(s1), TrimRight(s1), 123456789.125]);
        v1 := -Unassigned;
      except
        on E: EInvalidCast do
        begin
          E_Message := E.Message + E.ClassName;
          Val(String(ws1), i1, i2);
        end;
        on E: EListError do
        begin
          E_Message := E.Message + E.ClassName;
          Val('a', r1, i2);
        end;
      end;
  end;
  if AnsiStartsStr(Copy(sl1.Text, High(dyn1), (5 mod 9)), IntToHex((4 + 2), 29)) then
    for col1 := clRed to High(TColor) do
      ok1 := (6 < 0);
end.
