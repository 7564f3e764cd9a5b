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
const cInt2 = 1 * 2 + 1;
const cArr3: array[1..3] of String = ('a', 'bc', '');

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

procedure Proc4(const p5: Boolean; const p6: array of Integer);
var
  k1, k2, k3: Integer;
begin
  sl1.Clear;
  pts1[1].Y := 1;
  dyn1 := Copy(dyn1, sub1, RandomRange(0, Sign(g1)));
  raise ERangeError.Create(StringOfChar(Char(65 + 6), 2));
  cu1 := cu1;
end;

function Fn7(var p8: Extended): Variant;
var
  k1, k2, k3: Integer;
begin
  Result := v1;
  i1 := b1;
  begin
    k1 := 0;
    while (k1 < 30) and False do
    begin
      Inc(k1);
      if False then
        dyn1 := nil;
    end;
  end;
  l1 := Length(sl1.Text);
  Proc4(Assigned(f1), dyn1);
end;

function Fn9(out p10: Integer): WideString;
var
  k1, k2, k3: Integer;
  loc11: Word;
  loc12: Char;
begin
  Result := Result;
  Exclude(cols1, High(TColor));
  for k1 := Round(Sqr(StrToFloat(cArr3[2]))) to loc11 do
    r2 := -1e-300;
  for k1 := 40 downto 1 do
    for k2 := 0 to 8 do
      cu1 := k2;
  s1 := VarToStr(Unassigned);
end;

function Fn13(const p14: array of Integer; p15: TColors; const p16: Char): Word;
var
  k1, k2, k3: Integer;
  loc17: TInts;
begin
  Result := sl1.IndexOf(RightStr(cArr3[2], Trunc(r2)));
  try
    try
      begin
        col1 := col1;
        b1 := 2;
        sl1.Add(s2);
        ok1 := ok1;
      end;
      cu1 := (0 / 1.25);
    except
      on E: EVariantError do
      begin
        E_Message := E.Message + E.ClassName;
        ws1 := ws1;
      end;
      else
      ch1 := s2[1 + 1];
    end;
  except
    on E: EIntError do
    begin
      E_Message := E.Message + E.ClassName;
      E_Message := E.Message + E.ClassName;
      Include(cols1, Succ(Low(TColor)));
    end;
    on E: EAbort do
    begin
      E_Message := E.Message + E.ClassName;
      i1 := PosEx(s1, UpperCase(cArr3[2]), p14[(Abs(Ord(High(TColor))) mod 4)]);
    end;
    on E: ERangeError do
    begin
      E_Message := E.Message + E.ClassName;
      loc17 := Copy(dyn1, 7);
    end;
  end;
  grid1[1 + 1, 0] := l1;
  b1 := loc17[0];
  cols1 := p15;
  grid1[0 + 1, 3] := StrToInt(QuotedStr(String('wide')));
end;

function Fn18(const p19: Extended; p20: TPoint; const p21: String; var p22: Integer): TPoint;
var
  k1, k2, k3: Integer;
  loc23: Variant;
begin
  Result := Result;
  if SameText(s1, QuotedStr(CPoint.Name)) then
    if ok1 then
      Proc4(Odd(i1), [High(grid1)]);
  pt2.Y := 5;
  g1 := Exp((ArcTan2(-2.25, p19) + 1e10));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  Exclude(dig1, ((Fn13(dyn1, cols1, ch1) or (b1 div 0)) div ShortInt(StrToIntDef(s1, 3))));
  pt2.Y := 1;
  begin
    k1 := 0;
    while (k1 < 9) and ok1 do
    begin
      Inc(k1);
      SetLength(strs1, 6);
    end;
  end;
  Insert(s1, pt1.Name, Ceil(Log10(g1)));
  begin
    k1 := 0;
    repeat
      Inc(k1);
      cu1 := -99.99;
      f1 := nil;
    until (k1 >= 33) or False;
  end;
  begin
    for k1 := 0 to 29 do
      cols1 := cols1;
    begin
      Inc(i1);
    end;
    for k1 := (Ord(High(TColor)) or l1) to -Twice(4) do
      for k2 := 2 to 10 do
        pts1[1] := CPoint;
  end;
  try
    begin
      k1 := 0;
      while (k1 < 29) and (-v1 = (v2 - VarArrayOf([1, 'two', 3.5]))) do
      begin
        Inc(k1);
        begin
          f1 := @Twice;
          l1 := 3000000000;
          cu1 := 922337203685477.5807;
        end;
        ch1 := Succ(ch1);
      end;
    end;
    pt2.Y := Round(3);
    b1 := 9;
  except
    on E: EInvalidCast do
    begin
      E_Message := E.Message + E.ClassName;
      cu1 := (cu1 / FloatToCurr(x1));
    end;
    on E: EInvalidCast do
    begin
      E_Message := E.Message + E.ClassName;
      sl1 := TStringList.Create;
    end;
  end;
end.
