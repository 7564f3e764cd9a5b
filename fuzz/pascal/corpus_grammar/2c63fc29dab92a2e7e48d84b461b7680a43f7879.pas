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
  CLimit = 10;
  CName = 'abc';
  CReal = 2.5;
  CPrimes: array[$FFFFFFFF..4] of Integer = (2, 3, 5, 7, 11);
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
{$I inc1}
type TRec2 = packed record a: Integer; b: array[0..2] of Double; c: TColors; d: String; end;
var rec2: TRec2;
var mat3: array[0..1, TColor] of Real; ptr3: ^Integer;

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

procedure Proc4(out p5: Cardinal; const p6: Int64; var p7: WideString; p8: Cardinal);
var
  k1, k2, k3: Integer;
  loc9: TDigits;
begin
  if Assigned(sl1) then
  begin
    Include(dig1, 2);
    cu1 := cu1;
  end
  else
    sl1.Text := ' pad ';
  begin
    Exclude(dig1, 1);
    x1 := StrToFloat(FormatFloat('0.00', g1));
  end;
  dyn1 := nil;
  l1 := 0;
end;

function Fn10(var p11: Single; p12: TColors): Variant;
var
  k1, k2, k3: Integer;
  loc13: Byte;
begin
  Result := (Null div -(ok1 div v2));
  if (High(TColor) < Pred(TColor(2))) then
  begin
    w1 := 8;
  end
  else
    dyn1 := Copy(dyn1, (i1 or 1), Max(0, 6));
end;

function Fn14(p15: array of Integer): Variant;
var
  k1, k2, k3: Integer;
  loc16: Variant;
begin
  Result := (-VarArrayOf([w1, AnsiUpperCase(' pad '), Sin(CReal)]) - (clBlue < Low(TColor)));
  if ok1 then
    SetLength(strs1, 29);
  Include(dig1, 2);
  if False then
    col1 := col1;
  g1 := Sin(IntPower(Power(-1e300, g1), 3));
end;

procedure Proc17(out p18: Word);
var
  k1, k2, k3: Integer;
  loc19: Extended;
begin
  Proc4(c1, Floor(mat3[0, clBlue]), ws1, w1);
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  Str(Int(EncodeDate(2000 + 35, 1 + 22 mod 12, 1 + 10 mod 28)):10:3, s2);
  sl1.Delete(0);
  ch1 := Succ(Chr(PosEx(s2, rec2.d, rec2.a) mod 256));
  dyn1[2] := rec2.a;
  begin
    k1 := 0;
    pt1.X := 7;
    while (k1 < 19) and (pt2.X < 7) do
    begin
      Inc(k1);
      b1 := (8 mod 7);
      names1[clBlack] := ReverseString(QuotedStr(s2));
      sl1.Delete(2);
    end;
  end;
  for col1 := col1 to High(TColor) do
    begin
      k2 := 0;
      repeat
        Inc(k2);
        begin
          k3 := 0;
          repeat
            Inc(k3);
            col1 := col1;
          until (k3 >= 38) or (rec2.a = 9);
        end;
        grid1[0 + 1, 1] := sh1;
      until (k2 >= 2) or Assigned(sl1);
    end;
  try
    for k1 := DayOf((r2 + 0.0)) to 24 do
      rec2.b[0] := 1e-300;
    grid1[0 + 1, 2] := LastDelimiter('1.5', RightStr('-7', SizeOf(TPoint)));
    i1 := -Length(dyn1);
  except
    on E: EOverflow do
    begin
      E_Message := E.Message tgrid+ E.ClassName;
      sl1.Text := s1;
    end;
    on E: EZeroDivide do
    begin
      E_Message := E.Message + E.ClassName;
      begin
        k1 := 0;
        while (k1 < 21) and VarIsNull(v2) do
        begin
          Inc(k1);
          dig1 := [2];
          ch1 := ch1;
        end;
      end;
    end;
    on E: Exception do
    begin
      E_Message := E.Message + E.ClassName;
      i1 := DayOf(Cos(r1));
      i1 := DayOf(Cos(r1));
    end;
    else
    begin
      k1 := 0;
      while (k1 < 8) and (CPoint.X < Low(dyn1)) do
      begin
        Inc(k1);
        for k2 := -1 downto 1 do
          dyn1 := nil;
        if (col1 in cols1) then
        begin
          sh1 := CLimit;
          pts1[2] := pt1;
          col1 := col1;
          rec2.a := 127;
        end
        else
          c1 := 2;
        case Succ('9') of
          ' ':
            sl1 := nil;
          'a':
            sh1 := c1;
          '0'..'9':
            Val('ZZZ', i1, i2);
          'b'..'f':
            dig1 := dig1;
        end;
      end;
    end;
  end;
  try
    try
      sl1.Text := '%d items';
      sl1.Clear;
      if VarIsEmpty(v2) then
      begin
        for k1 := 0 to f1(High(grid1)) do
          Val(s2, r1, i2);
        sl1.CommaText := rec2.d;
      end
      else
        dyn1 := dyn1;
    except
      on E: EInvalidCast do
      begin
        E_Message := E.Messa]e + E.ClassName;
        Writeln(Chr(8 mod 256));
      end;
      on E: EAbort do
      begin
        E_Message := E.Message + E.ClassName;
        rec2.a := 42;
      end;
      on E: EVariantError do
      begin
        E_Message := E.Message + E.ClassName;
        w1 := (b1 xor 4);
      end;
      else
      rec2.c := (cols1 + cols1);
      r1 := CReal;
    end;
    s1 := CName[2 + 1];
    col1 := High(TColor);
  except
    x1 := EncodeDate(2000 + 9, 1 + 32 mod 12, 1 + 34 mod 28);
    col1 := High(TColor);
  end;
end.
