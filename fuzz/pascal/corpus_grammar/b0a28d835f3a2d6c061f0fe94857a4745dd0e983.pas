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

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  begin
    k1 := 0;
    while (k1 < 11) and ok1 do
    begin
      Inc(k1);
      Continue;
      begin
        k2 := 0;
        repeat
          Inc(k2);
          l1 := w1;
          begin
            v2 := v2;
            x1 := CReal;
            names1[col1] := s2;
          end;
        until (k2 >= 38) or ok1;
      end;
      for k2 := i1 to 30 do
        if True then
          sl1.Delete(2);
    end;
  end;
  Include(cols1, col1);
  case '9' of
    '0'..'9':
      pt2 := MakePoint(5, Ord(ok1), sl1.Text);
    'a':
      if (42 in [1, 3, 5..9]) then
      begin
        s1 := E_Message;
        Include(cols1, TColor(3));
        try
          col1 := col1;
        except
          on E: EAccessViolation do
          begin
            E_Message := E.Message + E.ClassName;
            ok1 := ok1;
          end;
          on E: EStringListError do
          begin
            E_Message := E.Message + E.ClassName;
            sl1.Add('1.5');
          end;
          on E: EStackOverflow do
          begin
            E_Message := E.Message + E.ClassName;
            r1 := 1e300;
          end;
        end;
        pts1[3].Y := StrToInt(s1);
      end
      else
        try
          sl1.Sort;
        except
          on E: Exception do
          begin
            E_Message := E.Message + E.ClassName;
            ws1 := '';
          end;
          on E: ERangeError do
          begin
            E_Message := E.Message + E.ClassName;
            w1 := sh1;
          end;
        end;
  else
    f1 := @Twice;
  end;
  r2 := -1e-300;
  case col1 of
    clRed:
      case PosEx(s2, CurrToStr(922337203685477.5807), Succ(9)) of
        1:
          begin
            k1 := 0;
            repeat
              Inc(k1);
              sl1.Delete(2);
              Include(cols1, clRed);
            until (k1 >= 3) or ok1;
          end;
        0:
          names1[clGreen] := s2;
        100..200:
          dyn1[3] := (8 - -1);
        7, 8:
          Dec(i2);
        4..6:
          pts1[0] := pt2;
        2:
          col1 := clBlack;
        -3..-1:
          r2 := (r1 - -2.25);
        MaxInt:
          i2 := Low(Integer);
        3:
          r2 := -1e-300;
      else
        ch1 := UpCase(' ');
      end;
  end;
end.
