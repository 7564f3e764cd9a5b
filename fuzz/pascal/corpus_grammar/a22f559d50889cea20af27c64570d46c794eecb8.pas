program Generated;
uses SysUtils, Classes, Math, StrUtils, Variants, DateUtils;
type
  TColor = (clRed, clGreen, clBlue, clBlack);
  TColors = set of TColor;
  for k1 := 3 downto 0 do
    if ok1 then
      Include(cols1, High(TColor));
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
const cStr2 = '-7' + 'x';
type TSub3 = -5..5; TEnum3 = (en3a, en3b = 5, en3c);
var sub3: TSub3; en3: TEnum3;
const cStr4 = CName + 'x';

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

function Fn5(var p6: Extended; var p7: Int64): Char;
var
  k1, k2, k3: Integer;
  loc8: Char;
  loc9: TColor;
begin
  Result := Chr(Pos(cStr4, String((ws1 + #$3042#$3044))) mod 256);
  r1 := Sqrt(Abs(922337203685477.5807));
  c1 := Ord(col1);
  case 0 of
    100..200:
      dig1 := [2];
    2:
      ws1 := ((#$3042#$3044 + #$3042#$3044) + Copy(ws1, 7, b1));
    3:
      for k1 := 1 to 15 do
        dyn1 := nil;
    7, 8:
      begin
        k1 := 0;
        repeat
          Inc(k1);
          case TColor((i1 mod 8)) of
            clBlue:
              pt1 := CPoint;
            clBlack:
              i2 := p7;
            clRed:
              l1 := 6;
          end;
          Break;
          for k2 := i2 to 6 do
            b1 := 3;
        until (k1 >= 16) or ok1;
      end;
    -3..-1:
      begin
        sh1 := StrToInt(#13#10);
        Dec(rec1.a, 25);
        sl1[2] := LowerCase(s1);
      end;
    MaxInt:
      names1[Low(TColor)] := RightStr(Format('%d-%s', [0, s2]), (9 + 3));
    1:
      col1 := Low(TColor);
    0:
      sl1.Clear;
    4..6:
      grid1[1 + 1, 1] := Max(dyn1[3], 0);
  end;
  dyn1 := MakeInts(18);
end;

procedure Proc10;
var
  k1, k2, k3: Integer;
  loc11: TPoint;
  loc12: Boolean;
  procedure Proc13(var p14: TPoint);
  var
    k1, k2, k3: Integer;
  begin
    w1 := 65535;
    dig1 := ([1, 3, 5] * ([2..7] * ([2..7] * [0..31])));
  end;
  
begin
  pt2.Y := Max(8, 6);
end;

function Fn15(out p16: Variant; out p17: Extended; p18: array of Integer): TInts;
var
  k1, k2, k3: Integer;
  loc19: TPoint;
  loc20: Single;
begin
  Result := nil;
  pts1[(Abs(Length('1.5')) mod 4)] := pt2;
  i1 := MaxInt;
  c1 := 7;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  if (Char(65 + 14) > CName[0 + 1]) then
  begin
    try
      c1 := Integer(clGreen);
    finally
      for k1 := High(dyn1) to 29 do
        x1 := 1e10;
      Include(cols1, TColor((i1 mod 8)));
    end;
  end
  else
    try
      if ok1 then
      begin
        w1 := w1;
      end
      else
        l1 := w1;
    except
      on E: EVariantError do
      begin
        E_Message := E.Message + E.ClassName;
        v1 := rec1.d;
      end;
      on E: EMathError do
      begin
        E_Message := E.Message + E.ClassName;
        pt1.X := Low(CPrimes);
      end;
    end;
  sl1[(Abs(Length(sl1.Text)) mod 4)] := E_Message;
  v1 := VarArrayOf([Trunc(x1), AnsiUpperCase(('abc'#0'd' + s2)), Ln(Power(cu1, ArcTan(rec1.b[1])))]);
  raise ERangeError.Create(' pad ');
  cu1 := (cu1 * Ceil(CReal));
  Proc10;
  dyn1[3] := RandomRange(Ord((rec1.c <= cols1)), 0);
  Proc10;
  Proc10;
  pts1[3] := pt2;
  case Pred('a') of
    'Z':
      for k1 := 2 to 2 do
        if Assigned(f1) then
          s1 := s1;
    'b'..'f':
      r2 := -1e-300;
    ' ':
      begin
        k1 := 0;
        repeat
          Inc(k1);
          ch1 := Char(65 + 4);
          try
            dyn1[1] := rec1.a;
            ws1 := ws1;
            l1 := Ord(High(TColor));
          except
            Inc(pts1[3].Y, 2);
          end;
        until (k1 >= 26) or ((Ord(High(TColor)) <> i2) or (SizeOf(TPoint) < sub3));
      end;
    #0:
      ch1 := Succ('a');
  end;
  ok1 := SameText('a,b,c', Trim(CName[(Abs(SizeOf(TPoint)) mod 4) + 1]));
  if (-1 = c1) then
  begin
    Proc10;
    try
      col1 := Pred(col1);
    finally
      try
        x1 := rec1.b[1];
        cols1 := rec1.c;
        SetLength(strs1, 25);
      except
        on E: EListError do
        begin
          E_Message := E.Message + E.ClassName;
          ok1 := ok1;
        end;
        on E: EAccessViolation do
        begin
          E_Message := E.Message + E.ClassName;
          sl1.CommaText := '%d items';
        end;
      end;
    end;
  end
  else
    for k1 := -i2 to Ord(High(TColor)) do
      Randomize;
  g1 := Sqr(Sqr(Frac(r1)));
  ok1 := (Ceil(rec1.b[1]) >= 8);
end.
