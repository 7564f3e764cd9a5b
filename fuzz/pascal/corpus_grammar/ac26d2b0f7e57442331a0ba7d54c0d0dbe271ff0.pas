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
type TRec1 = packed record a: Integer; b: array[0..2] of Double; c: TColors; d: String; end;
var rec1: TRec1;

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

procedure Proc2;
var
  k1, k2, k3: Integer;
begin
  ws1 := ws1;
  Proc2;
  for k1 := 29 downto 2 do
    sl1.Exchange((Abs(Floor(r1)) mod 4), (Abs(4) mod 4));
  w1 := Round(2);
end;

procedure Proc3(p4: array of Integer; var p5: TDigits; p6: array of Integer);
var
  k1, k2, k3: Integer;
  loc7: Boolean;
begin
  if IsLeapYear(2000 + 6) then
    begin
      k1 := 0;
      while (k1 < 14) and (CName[3 + 1] > UpCase(ch1)) do
      begin
        Inc(k1);
        SetLength(dyn1, 9);
        for k2 := RandomRange(rec1.a, 42) to 37 do
          Writeln(s2);
      end;
    end;
  begin
    pt1.X := rec1.a;
    v1 := VarArrayOf([PosEx(s1, s1, Integer(clBlack)), UpperCase(s1), Int(Cos(0.1))]);
    l1 := High(Int64);
    begin
      k1 := 0;
      repeat
        Inc(k1);
        begin
          k2 := 0;
          while (k2 < 34) and (0 in [0..31]) do
          begin
            Inc(k2);
            f1 := nil;
            sl1.Text := rec1.d;
            dig1 := [];
          end;
        end;
        sl1.Insert(2, Chr(7 mod 256));
        s1 := QuotedStr(rec1.d);
      until (k1 >= 9) or AnsiStartsStr(s1, 'abc'#0'd');
    end;
  end;
end;

procedure Proc8(out p9: Integer; const p10: Cardinal); forward;
procedure Proc8(out p9: Integer; const p10: Cardinal);
var
  k1, k2, k3: Integer;
begin
  dyn1 := nil;
  case CName[3 + 1] of
    '0'..'9':
      r2 := -1e300;
    ' ':
      dyn1 := Copy(dyn1, VarType(Null), Length(CPrimes));
    'b'..'f':
      ws1 := ws1;
    #0:
      begin
        k1 := 0;
        while (k1 < 27) and VarIsNull(VarArrayOf([1, 'two', 3.5])) do
        begin
          Inc(k1);
          try
            f1 := @Twice;
            v2 := Unassigned;
            v2 := v2;
          except
            raise ERangeError.Create('-7');
          end;
          dig1 := (dig1 * dig1);
        end;
      end;
    'a':
      sl1.Insert(3, rec1.d);
    'Z':
      ws1 := #$3042#$3044;
  else
    ws1 := WideString(UpperCase(sl1.Text)) + (#$3042#$3044 + ws1);
    r2 := -1e-300;
  end;
end;

function Fn11(var p12: Double; var p13: Variant): Single;
var
  k1, k2, k3: Integer;
  loc14: Extended;
begin
  Result := (EncodeDate(2000 + 17, 1 + 35 mod 12, 1 + 31 mod 28) * g1);
  for k1 := 0 to 33 do
    col1 := TColor(2 mod 4);
  sl1.Insert(1, MidStr(AnsiUpperCase(s2), RandomRange(7, Ceil(123456789.125)), 0));
  ch1 := Succ(UpCase(ch1));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  ch1 := ch1;
  for k1 := 1 to (Ceil(1E-5) and CompareStr(E_Message, Copy('abc'#0'd', 5, -1))) do
    Exclude(dig1, 4);
  Dec(rec1.a, 40);
  begin
    k1 := 0;
    repeat
      Inc(k1);
      grid1[2 + 1, 3] := Pred((i1 xor 6));
      dig1 := ((dig1 + [0]) * [(Abs(rec1.a) mod 4)]);
    until (k1 >= 26) or (IntToStr(Ord(clGreen)) = rec1.d);
  end;
  try
    if ok1 then
    begin
      sl1.Exchange((Abs(Random(9 + 1)) mod 4), (i1 mod 8));
    end
    else
      Proc8(i2, Min(i1, 9));
    begin
      k1 := 0;
      while (k1 < 23) and (ws1 = (ws1 + ws1)) do
      begin
        Inc(k1);
        for k2 := 2 to 38 do
          ch1 := ch1;
      end;
    end;
  except
    sl1.Insert(0, RightStr(LowerCase(rec1.d), Ord(True)));
  end;
  try
    if ok1 then
    begin
      l1 := CompareStr(s2, s2);
    end
    else
      Proc2;
  except
    on E: ERangeError do
    begin
      E_Message := E.Message + E.ClassName;
      try
        Delete(names1[Succ(clRed)], 42, Succ(7));
        Proc8(i1, CLimit);
      finally
        v2 := (v1 + v1);
        try
          r1 := r2;
        except
          on E: EVariantError do
          begin
            E_Message := E.Message + E.ClassName;
            raise ERangeError.Create(s2);
          end;
          on E: ERangeError do
          begin
            E_Message := E.Message + E.ClassName;
            b1 := rec1.a;
          end;
          else
          ws1 := ws1;
        end;
      end;
    end;
  end;
  Include(dig1, 0);
  w1 := ShortInt(Ord(High(TColor)));
  col1 := High(TColor);
  b1 := Ceil(g1);
end.
