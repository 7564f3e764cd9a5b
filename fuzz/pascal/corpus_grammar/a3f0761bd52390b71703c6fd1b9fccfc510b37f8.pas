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

function Fn1(out p2: Integer; p3: TPoint; const p4: Integer; out p5: Char): Integer;
var
  k1, k2, k3: Integer;
  loc6: ShortInt;
  loc7: TInts;
begin
  Result := not Length(sl1.Text);
  {$DEFINE FUZZ}
  {$IFNDEF FUZZ}
  pts1[3] := pts1[3]
  {$ELSE}
  Randomize
  {$ENDIF};
  pt2.Y := Ord(High(TColor));
end;

procedure Proc8(out p9: TInts; const p10: Int64; const p11: array of Integer);
var
  k1, k2, k3: Integer;
  loc12: Integer;
begin
  s1 := VarToStr(VarAsType(cu1, varString));
end;

procedure Proc13;
var
  k1, k2, k3: Integer;
  loc14: WideString;
  loc15: Word;
  function Fn16(const p17: array of Integer; p18: array of Integer; out p19: WideString): Cardinal;
  var
    k1, k2, k3: Integer;
    loc20: Currency;
    loc21: Boolean;
  begin
    Result := Trunc(IncDay(ArcTan(r2), 3));
    ok1 := (0 in ([0..31] - (dig1 - [0..31])));
  end;
  
begin
  begin
    k1 := 0;
    while (k1 < 13) and (Chr((3 or CLimit) mod 256) > ch1) do
    begin
      Inc(k1);
      f1 := @Twice;
      sl1 := TStringList.Create;
    end;
  end;
  g1 := Sqrt(-2.25);
  with pt1 do X := Abs(9);
  Proc8(dyn1, b1, [7, Byte(Fn1(i2, pt2, (9 div 4), ch1)), 7]);
  s1 := s1;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  begin
    k1 := 0;
    repeat
      Inc(k1);
      {$DEFINE FUZZ}
      {$IFNDEF FUZZ}
      sh1 := CompareStr(String(ws1), (s1 + s1))
      {$ELSE}
      pt1 := pts1[(Abs(sh1) mod 4)]
      {$ENDIF};
      names1[TColor(Length(sl1.Text) mod 4)] := Format('%8.3f', [r2]);
    until (k1 >= 18) or ok1;
  end;
  sl1.Text := MidStr(FormatFloat('0.00', Sqrt(-1e300)), VarType((v1 div v1)), 0);
  r1 := Cos(-2.25);
  ok1 := ((w1 div Abs(8)) >= 100);
  try
    if False then
    begin
      for col1 := clGreen to High(TColor) do
        SetLength(s2, 1);
      Include(cols1, High(TColor));
      Exit;
      if (ch1 > #255) then
      begin
        with pt1 do X := 5;
        Delete(s1, w1, 8);
        ch1 := ch1;
        l1 := 0;
      end
      else
        grid1[3 + 1, 1] := 3;
    end
    else
      try
        cols1 := cols1;
      except
        on E: EStackOverflow do
        begin
          E_Message := E.Message + E.ClassName;
          b1 := c1;
        end;
      end;
    g1 := Ln(r2);
  except
    on E: Exception do
    begin
      E_Message := E.Message + E.ClassName;
      begin
        k1 := 0;
        repeat
          Inc(k1);
          pt2.Y := 1;
        until (k1 >= 18) or (7 >= 1);
      end;
    end;
    on E: EVariantError do
    begin
      E_Message := E.Message + E.ClassName;
      r1 := 1e300;
    end;
    else
    s1 := (Trim('1e400') + E_Message);
  end;
end.
