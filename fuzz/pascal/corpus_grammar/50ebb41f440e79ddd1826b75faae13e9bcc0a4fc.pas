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
{$I inc1}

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

function Fn3(p4: Currency; var p5: Boolean): Byte;
var
  k1, k2, k3: Integer;
  loc6: WideString;
begin
  Result := $7F;
  raise Exception.Create((s1 + s1));
  sl1.Sort;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  Exclude(cols1, col1);
  begin
    try
      dig1 := [2, 0 + 4];
    except
      on E: EListError do
      begin
        E_Message := E.Message + E.ClassName;
        Fn3(9, ok1);
      end;
    end;
  end;
  for k1 := Length(dyn1) to 30 do
    begin
      k2 := 0;
      repeat
        Inc(k2);
        pts1[2] := pt2;
      until (k2 >= 40) or AnsiStartsStr(BoolToStr(False, True), IntToStr(l1));
    end;
  SetLength(s1, 0);
  case Length(sl1.Text) of
    3:
      s1 := StringOfChar(Succ(ch1), 19);
    0:
      try
        Fn3((cu1 * 8), ok1);
        for k1 := 2 to 3 do
          s1 := s1;
        sl1.Clear;
      except
        on E: EOverflow do
        begin
          E_Message := E.Message + E.ClassName;
          begin
            col1 := col1;
            sl1 := nil;
          end;
        end;
      end;
    1:
      {$UNDEF FUZZ}
      {$IFNDEF FUZZ}
      dyn1 := MakeInts(31)
      {$ELSE}
      pts1[0] := pt2
      {$ENDIF};
    100..200:
      v1 := -CName;
    2:
      col1 := High(TColor);
    -3..-1:
      pt2 := CPoint;
    MaxInt:
      if (Low(TColor) in [col1..col1]) then
        {$UNDEF FUZZ}
        {$IFDEF FUZZ}
        dyn1 := Copy(dyn1, 20)
        {$ELSE}
        dyn1 := dyn1
        {$ENDIF};
    7, 8:
      SetLength(s2, 25);
  end;
  for col1 := Low(TColor) to High(TColor) do
    Randomize;
  case col1 of
    clRed:
      raise EConvertError.Create(sl1.CommaText);
    clBlack:
      Str(Int64(7) * Length(s2), s1);
    clBlue:
      if VarIsEmpty((v1 * v1)) then
        v1 := (VarArrayOf([1, 'two', 3.5]) / v2);
    clGreen:
      r1 := StrToFloatDef(names1[col1], Int(r2));
  else
    dyn1 := MakeInts(35);
  end;
end.
