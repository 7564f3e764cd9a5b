program LargeArrays;
uses SysUtils;
type
  TBig = array[0..99999] of Integer;
  TGrid = array[1..300, 1..300] of Double;
  TNamed = record
    Count: Integer;
    Names: array[1..5000] of String;
  end;
var
  big: TBig;
  grid: TGrid;
  named: TNamed;
  i, j: Integer;
  total: Int64;

function SumLocal(n: Integer): Int64;
var
  a: array[0..99999] of Integer;
  k: Integer;
begin
  Result := 0;
  for k := 0 to n - 1 do a[k] := k;
  for k := 0 to n - 1 do Result := Result + a[k];
  if n > 1 then Result := Result + SumLocal(n div 2);
end;

procedure Fill(var a: TBig; v: Integer);
var k: Integer;
begin
  for k := Low(a) to High(a) do a[k] := v + k;
end;

function NestedTotal: Int64;
var
  local: TBig;
  procedure Touch;
  begin
    local[99999] := 7;
    big[0] := big[0] + 1;
  end;
begin
  local[0] := 5;
  Touch;
  Result := local[0] + local[99999] + big[0];
end;

procedure Names;
var
  copy: TNamed;
begin
  copy := named;
  copy.Names[1] := copy.Names[1] + '!';
  Writeln(copy.Names[1] + ' ' + named.Names[1] + ' ' + copy.Names[5000] + ' ' + IntToStr(copy.Count));
end;

begin
  Fill(big, 3);
  total := 0;
  for i := 0 to 99999 do total := total + big[i];
  Writeln(IntToStr(total) + ' ' + IntToStr(big[99999]) + ' ' + IntToStr(Length(big)) + ' ' + IntToStr(SizeOf(big)));
  for i := 1 to 300 do
    for j := 1 to 300 do grid[i, j] := i * j;
  Writeln(FloatToStr(grid[300, 300] + grid[2, 3]));
  Writeln(IntToStr(SumLocal(1000)));
  Writeln(IntToStr(NestedTotal));
  named.Count := 2;
  named.Names[1] := 'first';
  named.Names[5000] := 'last';
  Names;
end.
