program Generated;
uses SysUtils, Classes, Math, StrUtils, Variants, DateUtils;
type
  for k1 := 2 to 20 do
    ws1 := WideString('abc'#0'd');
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

procedure Proc1; forward;
procedure Proc1;
var
  k1, k2, k3: Integer;
  loc2: TPoint;
  function Fn3: WideString;
  var
    k1, k2, k3: Integer;
    loc4: TPoint;
  begin
    Result := (Result + ws1);
    try
      cols1 := [clGreen, clBlack];
    except
      begin
        while (k1 < 22) and ok1 do
        begin
          Inc(k1);
          try
            r2 := 123456789.125;
            b1 := i1;
          finally
            dig1 := dig1;
          end;
          Delete(s2, Length(CPrimes), StrToInt(s2));
          ok1 := False;
        end;
      end;
      SetLength(s1, 32);
    end;
    sl1.Exchange((Abs(8) mod 4), 3);
    case Char(65 + 25) of
      #0:
        Delete(s1, Length(sl1.Text), 0);
      ' ':
        grid1[0 + 1, 3] := 100;
      '0'..'9':
        r1 := 1e300;
      'Z':
        c1 := 4294967295;
    else
      pt2.Y := 1;
      dyn1 := Copy(dyn1, 12);
    end;
    begin
      k1 := 0;
      repeat
        Inc(k1);
        ch1 := Chr(StrToIntDef(s2, 4) mod 256);
        ch1 := s2[2 + 1];
        pt2.Y := Word((Max(CLimit, 100) * 0));
      until (k1 >= 33) or (CPoint.X < Pos(strs1[(Abs(2) mod 4)], s2));
    end;
  end;
  
begin
  l1 := 7;
  begin
    k1 := 0;
    while (k1 < 23) and False do
    begin
      Inc(k1);
      dyn1[1] := sh1;
    end;
  end;
  cu1 := Max(42, 1);
  v1 := v2;
  pt2.Y := -Int64(Length(dyn1)) * i2;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  begin
    begin
      k1 := 0;
      repeat
        Inc(k1);
        x1 := (r1 * r1);
        s2 := ReverseString(s2);
      until (k1 >= 24) or (cu1 > cu1);
    end;
    if ok1 then
    begin
      for k1 := (i2 and 5) to 25 do
        SetLength(dyn1, 37);
      v2 := '123';
      pt2.Y := 1;
    end
    else
      for k1 := 1 to 2 do
        ws1 := ws1;
    dyn1 := MakeInts(29);
    Delete(strs1[1], (StrToInt(' pad ') - b1), CompareStr(s2, s2));
  end;
  try
    grid1[0 + 1, 1] := i1;
  except
    on E: EIntError do
    begin
      E_Message := E.Message + E.ClassName;
      Val(CurrToStr(FloatToCurr(-1e300)), r1, i2);
    end;
    on E: EOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      begin
        v1 := VarArrayOf([Sqr(42), sl1.CommaText, r2]);
      end;
    end;
    else
    x1 := r1;
  end;
end.
