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
{$I inc2}
var mat3: array[0..1, TColor] of Real; ptr3: ^Integer;
const cArr4: array[1..3] of String = ('a', 'bc', '');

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

function Fn5(p6: String; out p7: Boolean; var p8: ShortInt): Char;
var
  k1, k2, k3: Integer;
  loc9: TColor;
begin
  Result := Succ(ch1);
  l1 := (High(grid1) or CLimit);
  f1 := nil;
end;

function Fn10(p11: array of Integer; const p12: array of Integer; const p13: TPoint): TDigits;
var
  k1, k2, k3: Integer;
begin
  Result := Result;
  case col1 of
    clRed:
      l1 := Low(Int64);
    clBlue:
      l1 := Length(CPrimes);
    clGreen:
      if (clGreen = col1) then
        for k1 := 20 downto RandomRange(8, 2) do
          r1 := Pi;
  end;
  ch1 := ch1;
  v1 := (1 in (Result * [0..31]));
  Str(100, s1);
  grid1[0 + 1, 3] := Min(Pos(s1, IntToStr($7F)), (1 - 0));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  r1 := 1e300;
  cu1 := cu1;
  case Succ(Pred(ch1)) of
    ' ':
      Dec(i1, 11);
    'b'..'f':
      for k1 := 0 to 9 do
        ch1 := ' ';
  else
    try
      s2 := cArr4[3];
      dyn1 := Copy(dyn1, CLimit, i1);
      Exit;
    finally
      try
        dyn1 := nil;
        g1 := 1e10;
        with pts1[(Abs(sh1) mod 4)] do begin Y := 6; Name := s2 + Name end;
      finally
        r2 := g1;
      end;
      s2 := ' pad ';
    end;
  end;
  grid1[1 + 1, 3] := Byte(Floor(Sin(g1)));
  begin
    k1 := 0;
    while (k1 < 9) and True do
    begin
      Inc(k1);
      if ok1 then
        begin
          k2 := 0;
          while (k2 < 6) and (ok1 or ok1) do
          begin
            Inc(k2);
            pt2 := pt2;
          end;
        end;
      cols1 := [clRed];
      dyn1[0] := High(grid1);
    end;
  end;
  pts1[3] := pt2;
  i1 := i1;
  begin
    k1 := 0;
    while (k1 < 36) and (g1 <= Max((-2.25 * 3), Frac(1e-300))) do
    begin
      Inc(k1);
      try
        r2 := -1e-300;
      except
        pts1[(Abs(3) mod 4)] := pt2;
      end;
      dyn1 := nil;
      if True then
        try
          f1 := @Twice;
          Writeln('abc'#0'd');
          cu1 := 0;
        except
          on E: EStringListError do
          begin
            E_Message := E.Message + E.ClassName;
            pts1[(Abs(3) mod 4)] := CPoint;
          end;
          on E: EOverflow do
          begin
            E_Message := E.Message + E.ClassName;
            dyn1 := dyn1;
          end;
        end;
    end;
  end;
  Insert(s2, s2, Random(12 + 1));
  g1 := g1;
  x1 := Exp(Sqr(Cos(-2.25)));
  col1 := Pred(Succ(High(TColor)));
  ws1 := WideString(IntToHex(VarType(v2), 31));
  sl1.Text := MidStr(s2, not b1, l1);
end.
