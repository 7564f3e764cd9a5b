program ProcsOpenArrayValues;
uses SysUtils;

type
  TSum = function(const a: array of Integer): Integer;
  TJoin = function(const Parts: array of String; const Sep: String): String;
  TScale = procedure(var a: array of Integer; Factor: Integer);
  TCounter = class
    FCalls: Integer;
    function Count(const a: array of Integer): Integer;
  end;
  TCount = function(const a: array of Integer): Integer of object;

var
  f: TSum;
  j: TJoin;
  sc: TScale;
  cnt: TCount;
  c: TCounter;
  nums: array of Integer;
  fixed: array[1..3] of Integer;
  i: Integer;

function Total(const a: array of Integer): Integer;
var
  k: Integer;
begin
  Result := 0;
  for k := Low(a) to High(a) do Result := Result + a[k];
end;

function Join(const Parts: array of String; const Sep: String): String;
var
  k: Integer;
begin
  Result := '';
  for k := 0 to High(Parts) do
  begin
    if k > 0 then Result := Result + Sep;
    Result := Result + Parts[k];
  end;
end;

procedure Scale(var a: array of Integer; Factor: Integer);
var
  k: Integer;
begin
  for k := 0 to High(a) do a[k] := a[k] * Factor;
end;

function TCounter.Count(const a: array of Integer): Integer;
begin
  Inc(FCalls);
  Result := Length(a) * 100 + FCalls;
end;

begin
  f := Total;
  Writeln(IntToStr(f([1, 2, 3])));
  Writeln(IntToStr(f([])));
  SetLength(nums, 4);
  for i := 0 to 3 do nums[i] := i * 10;
  Writeln(IntToStr(f(nums)));
  fixed[1] := 5; fixed[2] := 6; fixed[3] := 7;
  Writeln(IntToStr(f(fixed)));
  j := Join;
  Writeln(j(['a', 'b', 'c'], '-'));
  sc := Scale;
  sc(nums, 3);
  sc(fixed, 2);
  Writeln(IntToStr(nums[3]) + ' ' + IntToStr(fixed[3]));
  c := TCounter.Create;
  cnt := c.Count;
  Writeln(IntToStr(cnt([4, 5])));
  Writeln(IntToStr(cnt(nums)));
  c.Free;
end.
