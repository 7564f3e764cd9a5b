var
  a: array of Integer;
  i, n, seed: Integer;

procedure QuickSort(lo, hi: Integer);
var
  i, j, pivot, t: Integer;
begin
  i := lo;
  j := hi;
  pivot := a[(lo + hi) div 2];
  while i <= j do
  begin
    while a[i] < pivot do Inc(i);
    while a[j] > pivot do Dec(j);
    if i <= j then
    begin
      t := a[i]; a[i] := a[j]; a[j] := t;
      Inc(i);
      Dec(j);
    end;
  end;
  if lo < j then QuickSort(lo, j);
  if i < hi then QuickSort(i, hi);
end;

begin
  n := 1000000;
  SetLength(a, n);
  seed := 12345;
  for i := 0 to n - 1 do
  begin
    seed := (seed * 1103 + 12345) mod 65536;
    a[i] := seed;
  end;
  QuickSort(0, n - 1);
  for i := 1 to n - 1 do
    if a[i - 1] > a[i] then Writeln('unsorted');
  Writeln(IntToStr(a[0]) + ' ' + IntToStr(a[n div 2]) + ' ' + IntToStr(a[n - 1]));
end.
