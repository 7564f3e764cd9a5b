program SetsArguments;
uses SysUtils;
type
  TDigits = set of 0..9;
  TColor = (Red, Green, Blue);
  TColors = set of TColor;
var
  s: TDigits;
  c: TColors;

function Count(x: TDigits): Integer;
var k: Integer;
begin
  Result := 0;
  for k := 0 to 9 do
    if k in x then Inc(Result);
end;

function Describe(x: TColors): String;
begin
  Result := '';
  if Red in x then Result := Result + 'R';
  if Green in x then Result := Result + 'G';
  if Blue in x then Result := Result + 'B';
end;

function Has(x: TDigits; k: Integer): Boolean;
begin
  Result := k in x;
end;

begin
  s := [7];
  Writeln(IntToStr(Count([1..5])));
  Writeln(IntToStr(Count([1, 3] + s)));
  Writeln(IntToStr(Count([0..9] - [2, 4] * [4, 6])));
  Writeln(BoolToStr([2] <= [1, 2, 3], True));
  Writeln(BoolToStr([5] <= [1, 2, 3], True));
  Writeln(BoolToStr([1, 2] = [2, 1], True));
  Writeln(BoolToStr(Has([2, 8], 8), True) + ' ' + BoolToStr(Has([], 8), True));
  c := [Blue];
  Writeln(Describe([Red] + c) + ' ' + Describe([Red..Blue] - c) + ' ' + Describe([]));
end.
