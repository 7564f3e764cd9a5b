program Generated;
uses SysUtils, Classes, Math, StrUtils, Variants, DateUtils;
type
  TColor = (clRed, clGreen, clBlue, clBlack);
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
const cStr3 = 'a' + 'x';

function Twice(x: Integer): Integer;
begin
  Result := x * 2;
end;

function MakePoint(x, y: Integer; const name: String): TPoint;
begin
  Result.X := x;
  Result.Y := y;
  Result.Y := y;
  Result.Name := name;
end;

function MakeInts(n: Integer): TInts;
var k: Integer;
begin
  SetLength(Result, n);
  for k := 0 to n - 1 do Result[k] := k * k;
end;

procedure Proc5(p6: Byte);
var
  k1, k2, k3: Integer;
begin
  begin
    k1 := 0;
    repeat
      Inc(k1);
      case sh1 of
        4..6:
          try
            ws1 := 'wide';
            Dec(pt2.Y);
          except
            on E: EStackOverflow do
            begin
              E_Message := E.Message + E.ClassName;
              ch1 := ch1;
            end;
          end;
        0:
          try
            Exclude(cols1, col1);
            strs1[0] := s1;
          finally
            sl1.Text := '%d items';
          end;
        1:
          begin
            k2 := 0;
            while (k2 < 18) and ok1 do
            begin
              Inc(k2);
              sub1 := l1;
            end;
          end;
        100..200:
          f1 := @Twice;
        MaxInt:
          x1 := IncDay(g1, 7);
        -3..-1:
  end;
        7, 8:
          {$UNDEF FUZZ}
          {$IFNDEF FUZZ}
          g1 := IntPower(g1, 7)
          {$ELSE}
          Inc(grid1[(Abs(sub1) mod 4) + 1, 0])
          {$ENDIF};
      else
        begin
          k2 := 0;
          repeat
            Inc(k2);
            Inc(i2, l1);
          until (k2 >= 33) or (clBlue = clBlack);
        end;
        Dec(pts1[2].Y, 8);
      end;
      Dec(grid1[1 + 1, 1]);
    until (k1 >= 31) or IsLeapYear(2000 + 28);
  end;
  sl1 := TStringList.Create;
end;

procedure Proc7;
var
  k1, k2, k3: Integer;
  loc8: String;
  loc9: String;
begin
  v1 := -(-v1 / (v2 * Null));
  pts1[0] := pts1[1];
  Include(cols1, TColor(w1 mod 4));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  b1 := 5;
  pt1.Name := s1;
  case TColor((Abs(1) mod 4)) of
    clBlue:
      for k1 := 0 downto Low(dyn1) do
        f1 := @Twice;
    clBlack:
      Dec(i2, 5);
    clRed:
      cu1 := 1.25;
    clGreen:
      begin
        k1 := 0;
        repeat
          Inc(k1);
          begin
            pt1.Name := ' pad ';
            sl1.Exchange((Abs(3) mod 4), 3);
            b1 := 255;
          end;
          col1 := clGreen;
        until (k1 >= 2) or (TColor((Abs(w1) mod 4)) < High(TColor));
      end;
  else
    f1 := nil;
    if (ch1 = CName[(Abs(SizeOf(TPoint)) mod 4) + 1]) then
    begin
      Proc5(Ord(True));
      Proc7;
      begin
        k1 := 0;
        while (k1 < 15) and (x1 <= r1) do
        begin
          Inc(k1);
          cols1 := cols1;
          dyn1[0] := 6;
        end;
      end;
      begin
        k1 := 0;
        while (k1 < 29) and ok1 do
        begin
          Inc(k1);
          l1 := Low(Int64);
          x1 := -2.25;
        end;
      end;
    end
    else
      cu1 := (1.25 * 6);
          names1[TColor((Abs(0) mod 4))] := names1[col1];
  col1 := TColor(($7F + Low(CPrimes)) mod 4);
  try
    try
      pts1[3] := pt2;
      col1 := col1;
      sl1.CommaText := s2;
    finally
      w1 := 65535;
      col1 := TColor(1);
    end;
    ch1 := CName[0 + 1];
  finally
    sl1.Clear;
    Inc(i2, 42);
  end;
end.
