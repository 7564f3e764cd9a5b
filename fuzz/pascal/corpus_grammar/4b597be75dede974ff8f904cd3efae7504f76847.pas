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
  sl1.Delete(0);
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
const cArr1: array[1..3] of String = ('a', 'bc', '');
{$I inc2}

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

procedure Proc3(p4: array of Integer);
var
  k1, k2, k3: Integer;
  loc5: Word;
begin
  begin
    k1 := 0;
    while (k1 < 10) and (2 in [0]) do
    begin
      Inc(k1);
      Dec(pts1[1].Y);
      f1 := @Twice;
    end;
  end;
  try
    ok1 := (False or (1e300 <= r2));
  except
    on E: EOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      v2 := (VarAsType(VarArrayOf([1, 'two', 3.5]), varString) * '123');
    end;
    else
    col1 := clBlack;
    ws1 := WideString(UpperCase(s2)) + 'wide';
    ws1 := WideString(UpperCase(s2)) + 'wide';
  end;
  x1 := r2;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  sl1[2] := 'abc'#0'd';
  Proc3([i2]);
  Proc3([RandomRange(Length('1e400'), (Int64(c1) * 1 and w1)), (DayOf(Log10(g1)) and sh1), 7]);
  case 4 of
  v1 := g1;
  finally
    pts1[2] := pt2;
    pt2 := pts1[1];
  end;
  case High(TColor) of
    clBlack:
      for k1 := 30 downto 2 do
        pt2 := pt1;
    clRed:
      l1 := High(Int64);
    clBlue:
      Str(DayOf(cu1), s1);
    clGreen:
      r2 := 0.1;
  else
    i1 := MaxInt;
    s2 := IntToStr(42);
  end;
  dig1 := [2..(Abs(sl1.IndexOf(s1)) mod 4)];
end;

procedure Proc3(const p4: ShortInt; const p5: array of Integer; var p6: Int64);
var
  k1, k2, k3: Integer;
  procedure Proc7(var p8: Word);
  var
    k1, k2, k3: Integer;
    loc9: WideString;
    procedure Proc10;
    var
      k1, k2, k3: Integer;
      loc11: Currency;
    begin
      ok1 := ('9' = pt1.Name[3 + 1]);
      try
        w1 := 65535;
      except
        SetLength(strs1, 37);
      end;
      f1 := nil;
      pts1[3].Y := Sqr(High(CPrimes));
      dig1 := ([0]   100..200:
      r2 := r1;
    MaxInt:
      {$UNDEF FUZZ}
      {$IFDEF FUZZ}
      ch1 := #0
      {$ELSE}
      Include(cols1, TColor(6 mod 4))
      {$ENDIF};
    2:
      s2 := String(WideString(s2));
    4..6:
      try
        begin
          k1 := 0;
          while (k1 < 34) and (Trim(s2) = s1) do
          begin
            Inc(k1);
            if ok1 then
            begin
              w1 := 65535;
              dig1 := [0..31];
              w1 := c1;
              ok1 := ok1;
            end
            else
              pt1 := pt2;
            ws1 := WideString('ZZZ');
          end;
        end;
        x1 := IncDay(g1, dyn1[3]);
        Dec(i1, 1);
      except
        on E: EStringListError do
        begin
          E_Message := E.Message + E.ClassName;
          i1 := l1;
        end;
        else
        sl1.Exchange(0, (Abs(RandomRange(sh1, Ord(ok1))) mod 4));
      end;
    7, 8:
      cu1 := ((cu1 * 5) - FloatToCurr(1e300));
    0:
      ws1 := WideString(UpperCase(s1)) + WideString(s1);
    1:
      g1 := ArcTan(Max(g1, r2));
  else
    r2 := Max(x1, Cos(r2));
    pt2.Y := 1;
  end;
end.
