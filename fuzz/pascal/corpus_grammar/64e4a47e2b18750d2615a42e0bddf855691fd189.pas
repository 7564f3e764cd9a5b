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
const cInt2 = 127 * 2 + 1;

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

function Fn3(const p4: Extended; var p5: TInts; out p6: ShortInt): Currency;
var
  k1, k2, k3: Integer;
  function Fn7: Extended;
  var
    k1, k2, k3: Integer;
    loc8: Byte;
    function Fn9: TPoint;
    var
      k1, k2, k3: Integer;
      loc10: TInts;
      loc11: ShortInt;
    begin
      Result := pts1[(i1 mod 8)];
      try
        begin
          k1 := 0;
          repeat
            Inc(k1);
            grid1[2 + 1, 3] := 5;
            try
              x1 := g1;
              sl1.CommaText := s1;
            except
              on E: EVariantError do
              begin
                E_Message := E.Message + E.ClassName;
                sl1.Text := s1;
              end;
            end;
            p5 := Copy(dyn1, p6, i2);
          until (k1 >= 31) or (pts1[1].X < Integer(col1));
        end;
        try
          x1 := Power(123456789.125, 3);
        except
          on E: EStackOverflow do
          begin
            E_Message := E.Message + E.ClassName;
            loc8 := Twice(l1);
          end;
          on E: EStackOverflow do
          begin
            E_Message := E.Message + E.ClassName;
            Exclude(dig1, StrToIntDef(s1, 0));
          end;
          on E: EConvertError do
          begin
            E_Message := E.Message + E.ClassName;
            v1 := VarArrayOf([(7 - 8), Copy(s2, 3, sh1), cu1]);
          end;
          else
          loc10 := loc10;
        end;
      finally
        SetLength(s1, 6);
        r1 := 1e300;
      end;
    end;
    
  begin
    Result := Tan(Cos(r1));
    ws1 := '';
    s2 := #13#10;
    if (Fn9.X < Ord(Chr(i1 mod 256))) then
    begin
      dyn1 := Copy(dyn1, 24);
      Exit;
    end
    else
      if True then
      begin
        with pt1 do X := SizeOf(TPoint);
        for k1 := 22 downto 0 do
          pt1.X := 1;
        sl1.Add(#13#10);
      end
      else
        SetLength(s1, 30);
    raise EConvertError.Create(s2);
  end;
  
begin
  Result := (922337203685477.5807 + -99.99);
  if ok1 then
    for col1 := Pred(TColor(2)) to High(TColor) do
      case ch1 of
        'b'..'f':
          v2 := v1;
        ' ':
          dig1 := dig1;
        'a':
          SetLength(dyn1, 15);
      end;
  r2 := r2;
  w1 := 65535;
end;

function Fn12(const p13: array of Integer; out p14: Byte; const p15: Int64): Extended;
var
  k1, k2, k3: Integer;
  loc16: TColor;
begin
  Result := (-l1 or sh1);
  if False then
    r1 := x1;
  pt2.Y := LastDelimiter(s2, s2[1 + 1]);
end;

procedure Proc17(const p18: Boolean);
var
  k1, k2, k3: Integer;
begin
  try
    i2 := Low(Integer);
    pt1.X := w1;
  except
    on E: EConvertError do
    begin
      E_Message := E.Message + E.ClassName;
      dyn1 := nil;
    end;
    on E: EAccessViolation do
    begin
      E_Message := E.Message + E.ClassName;
      names1[col1] := String(WideString(s1));
    end;
    on E: ERangeError do
    begin
      E_Message := E.Message + E.ClassName;
      Halt;
    end;
  end;
end;

function Fn19(p20: array of Integer; var p21: Int64; const p22: Char; const p23: array of Integer): TColors;
var
  k1, k2, k3: Integer;
  loc24: TColors;
begin
  Result := (([clBlack, Pred(col1)] + [col1..TColor(2)]) + cols1);
  f1 := nil;
  Proc17((Length(dyn1) >= Ord(clBlue)));
end;

begin
  sl1 := TStringList.Create;
  SetLength(dyn1, 4);
  SetLength(strs1, 4);
  Fn19(dyn1, l1, ch1, [Min(sh1, Integer(col1)), Ord(ch1), 7]);
  l1 := Low(Int64);
  l1 := 3000000000;
  for col1 := Succ(TColor((Abs((sh1 + SizeOf(TPoint))) mod 4))) to High(TColor) do
    Proc17((Pred('Z') > Pred(ch1)));
  for k1 := 0 to 26 do
    i1 := Min(2, RandomRange(l1, sh1));
  sl1 := TStringList.Create;
  g1 := r1;
  raise ERangeError.Create(((Format(s1, [5]) + Chr(Ord(High(TColor)) mod 256)) + CName[(i1 mod 8) + 1]));
  f1 := @Twice;
  b1 := i2;
  if ok1 then
    c1 := Integer(Pred(col1));
end.
