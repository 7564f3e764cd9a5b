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

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  Inc(i1, LastDelimiter(s1, 'a,b,c'));
  raise ERangeError.Create(IntToStr(3));
  if ((MakePoint(5, 4, s1).X < RandomRange(b1, 1)) and (i1 < Ord(col1))) then
  begin
    v1 := VarArrayOf([5, CPoint.Name, x1]);
    pts1[(Abs((4 shr 29)) mod 4)] := pt2;
  end
  else
    if IsLeapYear(2000 + 29) then
    begin
      try
        w1 := 7;
        b1 := l1;
        with pts1[0] do begin Y := 127; Name := s2 + Name end;
      except
        on E: EDivByZero do
        begin
          E_Message := E.Message + E.ClassName;
          pt2 := pt2;
        end;
      end;
      for k1 := Succ(c1) to 26 do
        cols1 := cols1;
    end
    else
      try
        sh1 := i2;
      except
        Val(s2, r1, i2);
        dig1 := [0];
      end;
  try
    pt1.X := High(grid1);
  except
    on E: EIntError do
    begin
      E_Message := E.Message + E.ClassName;
      sl1.CommaText := LeftStr(' pad ', (c1 shl 16));
    end;
    on E: EIntError do
    begin
      E_Message := E.Message + E.ClassName;
      cu1 := 7;
    end;
    on E: EOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      sl1.Delete(2);
    end;
  end;
  if ok1 then
    begin
      ok1 := False;
    end;
  try
    pts1[(Abs(DayOf(1e300)) mod 4)].Y := (i1 - Ord(False));
  except
    raise Exception.Create(BoolToStr((cols1 = cols1), True));
    sl1.Text := s1;
  end;
  dyn1[(Abs(Twice(0)) mod 4)] := 5;
  case ch1 of
    #0:
      sl1.Insert(3, ' pad ');
    'b'..'f':
      ws1 := ('wide' + Copy(ws1, c1, 7));
    'Z':
      raise Exception.Create(s2);
  else
    if ('Z' in ['a'..'z', '0']) then
    begin
      for col1 := TColor(3) to High(TColor) do
        ok1 := ok1;
      for k1 := Pred(3) to 28 do
        Str(g1:10:3, s2);
      begin
        k1 := 0;
        repeat
          Inc(k1);
          ch1 := ch1;
        until (k1 >= 23) or ok1;
      end;
    end
    else
      SetLength(s2, 22);
    pt1.X := Ord(Assigned(f1));
  end;
  g1 := Sqr(Int(Log10(x1)));
  b1 := 255;
  pt1 := CPoint;
  ok1 := ok1;
  i2 := b1;
end.
