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

function Fn2: Boolean;
var
  k1, k2, k3: Integer;
begin
  Result := True;
  i1 := 1;
  try
    v2 := (-v2 - (v1 div v2));
  except
    on E: EDivByZero do
    begin
      E_Message := E.Message + E.ClassName;
      l1 := (l1 and f1(7));
    end;
  end;
end;

procedure Proc3(const p4: Single; var p5: Char);
var
  k1, k2, k3: Integer;
  loc6: TInts;
begin
  begin
    dyn1[(Abs((0 mod l1)) mod 4)] := 0;
    i2 := sl1.Count;
    for k1 := 0 downto ShortInt(Byte(42)) do
      sl1 := nil;
  end;
  for k1 := Floor((1E-5 * Cos(r2))) to Sqr(sl1.Count) do
    if (AnsiUpperCase(s2) = ('abc'#0'd' + ch1)) then
      grid1[1 + 1, (Abs(DayOf(CReal)) mod 4)] := (4 div 1);
  pt1 := MakePoint((5 * 5), b1, CName[2 + 1]);
  w1 := Min(Pred(StrToIntDef(#13#10, 3)), sl1.Count);
end;

procedure Proc7; forward;
procedure Proc7;
var
  k1, k2, k3: Integer;
  loc8: TColors;
  loc9: Integer;
begin
  try
    i2 := ((2 shl 11) * 0);
    begin
      dig1 := dig1;
      try
        cols1 := loc8;
      finally
        Dec(i2, 23);
        loc8 := cols1;
      end;
    end;
    l1 := CLimit;
  finally
    ok1 := False;
  end;
  begin
    raise EConvertError.Create(QuotedStr(s1));
    r1 := 1e300;
    dig1 := [1, 3, 5];
    col1 := Pred(High(TColor));
  end;
  dig1 := dig1;
end;

function Fn10(out p11: TColors): Word;
var
  k1, k2, k3: Integer;
  loc12: ShortInt;
begin
  Result := (-1 and Int64(Ceil(Log10(1.5))) * 0);
  SetLength(strs1, 12);
  case clRed of
    clGreen:
      v2 := (s1 * Null);
  else
    v1 := v1;
    Exclude(dig1, (Int64(3) * c1 mod Ord(True)));
  end;
  case #255 of
    'b'..'f':
      for k1 := 0 to 3 do
        Include(dig1, 0);
    'Z':
      Proc3(ArcTan2(IncDay(g1, 2), cu1), ch1);
    ' ':
      begin
        v1 := v2;
        try
          x1 := r1;
          pt1 := pt1;
        except
          v2 := Unassigned;
        end;
      end;
    'a':
      begin
        k1 := 0;
        while (k1 < 40) and ok1 do
        begin
          Inc(k1);
          sl1.Delete((Abs(2) mod 4));
          r2 := 123456789.125;
        end;
      end;
  end;
  s1 := s1;
  pt2.Y := (-1 + Round(cu1));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  with pts1[(Abs((sl1.IndexOf((CName + 'Z')) xor f1(not 9))) mod 4)] do begin Y := (1 or CPrimes[3]); Name := CName[1 + 1] + Name end;
  cols1 := [clBlue..Succ(High(TColor))];
  try
    try
      begin
        x1 := r1;
      end;
    except
      sh1 := Length(sl1.Text);
      try
        l1 := i2;
        Insert(s2, s2, 2);
      finally
        sl1.Clear;
        sl1.Exchange(1, 0);
      end;
    end;
  except
    on E: EInvalidCast do
    begin
      E_Message := E.Message + E.ClassName;
      try
        pt1 := pts1[0];
        begin
          k1 := 0;
          repeat
            Inc(k1);
            f1 := nil;
            ok1 := True;
          until (k1 >= 1) or (cu1 > 1.25);
        end;
        if (ok1 xor ok1) then
        begin
          c1 := 42;
          f1 := nil;
          Include(dig1, 2);
          dyn1[0] := 8;
        end
        else
          dyn1 := nil;
      finally
        r2 := g1;
        Val(s2, r1, i2);
      end;
    end;
  end;
end.
