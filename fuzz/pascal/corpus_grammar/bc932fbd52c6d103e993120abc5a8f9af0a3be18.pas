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
  loc3: Single;
  loc4: Integer;
begin
  r2 := -1e-300;
  cu1 := FloatToCurr(Cos(EncodeDate(2000 + 25, 1 + 20 mod 12, 1 + 7 mod 28)));
  sl1.Clear;
  if (Length(CPrimes) = (High(grid1) + Length(sl1.Text))) then
    pt1 := pts1[0];
  rec1.b[1] := 1e-300;
end;

procedure Proc5(out p6: TPoint; out p7: TDigits; p8: TColor; var p9: Byte);
var
  k1, k2, k3: Integer;
  loc10: Double;
  procedure Proc11(p12: Extended; const p13: TPoint);
  var
    k1, k2, k3: Integer;
    loc14: Byte;
    loc15: Int64;
    procedure Proc16(out p17: Word);
    var
      k1, k2, k3: Integer;
    begin
      if (StrToCurrDef(rec1.d, 0) > ((cu1 / cu1) * Length(sl1.Text))) then
        cols1 := [col1..clGreen];
      Include(cols1, Low(TColor));
      Proc2;
      i1 := StrToInt(FormatDateTime('yyyy-mm-dd', StrToFloat(rec1.d)));
      pt2.Y := loc14;
    end;
    
  begin
    if (TColor(2 mod 4) < Pred(High(TColor))) then
      w1 := StrToInt(s1);
    Proc16(w1);
    begin
      k1 := 0;
      while (k1 < 18) and (cu1 > Succ(rec1.a)) do
      begin
        Inc(k1);
        begin
          k2 := 0;
          repeat
            Inc(k2);
            for k3 := 5 downto 1 do
              Inc(i2);
            if (rec1.c <= cols1) then
              i2 := loc14;
            i2 := Low(Integer);
          until (k2 >= 4) or ([clRed] <= (rec1.c - cols1));
        end;
      end;
    end;
    if (s2[1 + 1] > ch1) then
      Delete(s2, 0, (CompareStr(s1, s2) mod RandomRange(c1, 3)));
  end;
  
begin
  pts1[1] := pt2;
  for k1 := 0 to (Trunc(IncDay(1e-300, $7F)) xor Min(i1, 127)) do
    g1 := Cos((loc10 - 123456789.125));
  raise EConvertError.Create(sl1.CommaText);
  cu1 := cu1;
end;

procedure Proc18(var p19: WideString; p20: TColors; p21: Variant);
var
  k1, k2, k3: Integer;
  loc22: Boolean;
begin
  try
    v1 := (VarArrayOf([127, 'ZZZ', 1e10]) * (Null - v1));
  except
    on E: EAbort do
    begin
      E_Message := E.Message + E.ClassName;
      x1 := rec1.b[1];
    end;
    on E: EStackOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      raise Exception.Create(UpperCase(Format(s1, [9])));
    end;
    else
    pts1[1] := MakePoint(Ceil(rec1.b[1]), Ord(ok1), IntToStr(2));
    v1 := v2;
  end;
  grid1[3 + 1, (Abs(Byte(Ceil(x1))) mod 4)] := Trunc(Log10(3));
  sl1.Insert(3, rec1.d);
  begin
    k1 := 0;
    while (k1 < 2) and not AnsiStartsStr(sl1[2], s2) do
    begin
      Inc(k1);
      cu1 := (-99.99 / cu1);
    end;
  end;
  r2 := 0;
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  sl1.Text := DupeString(strs1[1], 8);
  Inc(i2);
  v1 := VarArrayOf([1, 'two', 3.5]);
  SetLength(s1, 8);
  begin
    k1 := 0;
    while (k1 < 33) and (sl1.Text < '-7') do
    begin
      Inc(k1);
      begin
        k2 := 0;
        repeat
          Inc(k2);
          Continue;
          try
            dyn1[2] := 4;
            raise EConvertError.Create(s1);
          except
            on E: Exception do
            begin
              E_Message := E.Message + E.ClassName;
              b1 := 8;
            end;
          end;
          begin
            k3 := 0;
            repeat
              Inc(k3);
              f1 := @Twice;
            until (k3 >= 34) or True;
          end;
        until (k2 >= 19) or True;
      end;
      for k2 := DayOf(cu1) to 7 do
        begin
          k3 := 0;
          repeat
            Inc(k3);
            cu1 := -99.99;
            ws1 := ws1;
            raise EConvertError.Create(s1);
          until (k3 >= 10) or (rec1.c <= [clRed]);
        end;
      cu1 := FloatToCurr(Tan(g1));
    end;
  end;
  if (pt1.Name[2 + 1] > ch1) then
    if (pt1.X = pt2.X) then
      for k1 := 0 to 29 do
        sl1.Insert((i1 mod 8), s1);
  try
    r2 := -1e-300;
  except
    on E: EMathError do
    begin
      E_Message := E.Message + E.ClassName;
      if ok1 then
        begin
          k1 := 0;
          repeat
            Inc(k1);
            grid1[1 + 1, 1] := 1;
          until (k1 >= 30) or (rec1.b[1] > g1);
        end;
    end;
    else
    l1 := Low(Int64);
  end;
  i1 := MaxInt;
  try
    names1[TColor(RandomRange(c1, 6) mod 4)] := LowerCase(QuotedStr('a'));
  except
    on E: EStackOverflow do
    begin
      E_Message := E.Message + E.ClassName;
      dig1 := [1, 3, 5];
    end;
  end;
end.
