program LoopsWhileTests;
{$R+}
uses SysUtils;

// While loops whose test computes an operand before it jumps (an element,
// a field, a large constant, a sum): each is tested again at the bottom of
// the loop, and leaving or restarting the loop from its body must still go
// through the same test.

type
  TItem = record
    key: Integer;
    weight: Double;
  end;

var
  a: array of Integer;
  items: array of TItem;
  i, j, n, s: Integer;
  d: Double;

function FirstAtLeast(limit: Integer): Integer;
begin
  Result := 0;
  while a[Result] < limit do
  begin
    if a[Result] = 10 then
      Exit;  // leaves the routine from inside the loop
    Inc(Result);
  end;
end;

function Checked(k: Integer): Integer;
begin
  if k > 3 then
    raise Exception.Create('test failed at ' + IntToStr(k));
  Result := k;
end;

// Runs off the end of the array in the loop test.
procedure ScanFrom(start: Integer);
begin
  i := start;
  try
    while a[i] > 0 do
      Inc(i);
    Writeln('no error');
  except
    on E: ERangeError do
      Writeln('from ' + IntToStr(start) + ', at ' + IntToStr(i) + ': ' + E.Message);
  end;
end;

begin
  n := 10;
  SetLength(a, n);
  for i := 0 to n - 1 do
    a[i] := i * 3 mod 7 + i;

  i := 0;
  s := 0;
  while a[i] < 12 do
  begin
    s := s + a[i];
    Inc(i);
  end;
  Writeln('element test: ' + IntToStr(i) + ' ' + IntToStr(s));

  i := 0;
  s := 0;
  while a[i] <> 100 do
  begin
    Inc(i);
    if i mod 3 = 0 then Continue;
    if i = 8 then Break;
    s := s + i;
  end;
  Writeln('continue and break: ' + IntToStr(i) + ' ' + IntToStr(s));

  Writeln('exit inside: ' + IntToStr(FirstAtLeast(100)) + ' ' + IntToStr(FirstAtLeast(5)));

  // A constant too large for the test instruction is loaded first.
  j := 1;
  s := 0;
  while j <= 1000000 do
  begin
    j := j * 7;
    Inc(s);
  end;
  Writeln('large constant: ' + IntToStr(j) + ' ' + IntToStr(s));

  // A test on a sum, and one that is false at once.
  i := 0;
  j := 0;
  while i + j < 20 do
  begin
    Inc(i, 3);
    Inc(j, 2);
  end;
  Writeln('sum: ' + IntToStr(i) + ' ' + IntToStr(j));
  while i + j < 20 do
    Inc(i);
  Writeln('never entered: ' + IntToStr(i));

  // A field of a record element; a Double test with no inverse (NaN).
  SetLength(items, 5);
  for i := 0 to 4 do
  begin
    items[i].key := 4 - i;
    items[i].weight := i * 0.5;
  end;
  i := 0;
  while items[i].key > 1 do
    Inc(i);
  Writeln('field test: ' + IntToStr(i));
  d := 0;
  i := 0;
  while items[i].weight < 1.2 do
  begin
    d := d + items[i].weight;
    Inc(i);
  end;
  Writeln('double test: ' + IntToStr(i) + ' ' + FloatToStr(d));

  // Nested loops, each with a two-step test.
  s := 0;
  i := 0;
  while a[i] < 10 do
  begin
    j := 0;
    while a[j] < a[i] do
    begin
      s := s + a[j];
      Inc(j);
    end;
    Inc(i);
  end;
  Writeln('nested: ' + IntToStr(i) + ' ' + IntToStr(s));

  // The test fails with an exception: first on entry, then on a later pass.
  ScanFrom(n);
  ScanFrom(5);
  i := 0;
  try
    while Checked(i) >= 0 do
      Inc(i);
  except
    on E: Exception do
      Writeln('raised: ' + E.Message);
  end;
end.
