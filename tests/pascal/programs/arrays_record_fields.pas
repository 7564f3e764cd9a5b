program ArraysRecordFields;
{$R+}
uses SysUtils;

// Several fields of one element of a dynamic array of records in a single
// statement: the element is found once, and found again wherever the array,
// the index or the path to the code may have changed in between.

type
  TBody = record
    x, y, v: Double;
    n: Integer;
    s: String;
  end;
  TBodies = array of TBody;

var
  a, b: TBodies;
  i, j, k: Integer;
  t: Double;

function Show(const r: TBody): String;
begin
  Result := FloatToStr(r.x) + ' ' + FloatToStr(r.y) + ' ' + FloatToStr(r.v) + ' ' +
    IntToStr(r.n) + ' [' + r.s + ']';
end;

procedure Fill(var c: TBodies; count: Integer);
var
  m: Integer;
begin
  SetLength(c, count);
  for m := 0 to count - 1 do
  begin
    c[m].x := m;
    c[m].y := 10 * m;
    c[m].v := 0.5;
    c[m].n := m mod 3;
    c[m].s := IntToStr(m);
  end;
end;

// Grows the array its caller is indexing: the caller's element moves.
function Grow(extra: Integer): Integer;
begin
  SetLength(a, Length(a) + extra);
  Result := extra;
end;

function Next(var m: Integer): Integer;
begin
  Inc(m);
  Result := m;
end;

// The same statements in a routine, where the array is a local.
procedure Locals;
var
  c: TBodies;
  m, steps: Integer;
begin
  Fill(c, 4);
  for steps := 1 to 3 do
    for m := 0 to High(c) do
    begin
      c[m].x := c[m].x + c[m].v;
      c[m].y := c[m].y - c[m].x * c[m].v;
      if c[m].x > 2.0 then
      begin
        c[m].v := -c[m].v;
        c[m].n := c[m].n + 1;
      end;
    end;
  for m := 0 to High(c) do
    Writeln('local ' + IntToStr(m) + ': ' + Show(c[m]));
end;

begin
  Fill(a, 5);
  Fill(b, 5);
  i := 1;
  j := 2;
  a[i].x := a[i].x + a[i].y + a[i].v;
  Writeln('same element: ' + Show(a[i]));
  a[i].y := a[j].x + a[i].x + b[i].x * 2;
  Writeln('other index and array: ' + Show(a[i]));
  // A call between two reads may change the index or move the elements.
  t := a[i].x * 0 + Next(i) + a[i].x;
  Writeln('index changed by a call: ' + IntToStr(i) + ' ' + FloatToStr(t));
  t := a[i].y * 2 + Grow(3) + a[i].y;
  Writeln('array grown by a call: ' + IntToStr(Length(a)) + ' ' + FloatToStr(t));
  if (a[i].n = 0) or (a[j].n > 0) and (a[i].x > 1) then
    Writeln('short-circuit: taken')
  else
    Writeln('short-circuit: not taken');
  if (a[j].n = 5) and (a[j].x > 100) then
    Writeln('and: taken')
  else if (a[i].n <> 5) and (a[i].x < 100) then
    Writeln('and: second taken');
  with a[i] do
    x := x + a[i].v + y;
  Writeln('with: ' + Show(a[i]));
  a[i].s := a[i].s + '-' + a[i].s;
  Writeln('managed field: ' + Show(a[i]));
  while a[i].x < 40 do
    a[i].x := a[i].x + a[i].v * 4;
  Writeln('while: ' + Show(a[i]));
  repeat
    a[j].y := a[j].y - a[j].v - a[j].x;
  until a[j].y < a[j].x;
  Writeln('repeat: ' + Show(a[j]));
  a[a[i].n].v := a[a[i].n].v + a[i].v;
  Writeln('index from a field: ' + Show(a[a[i].n]));
  a[i] := a[j];
  a[i].x := a[i].x + a[j].x;
  Writeln('after a copy: ' + Show(a[i]) + ' / ' + Show(a[j]));
  i := a[i].n + a[i].n + 1;
  Writeln('index assigned from its element: ' + IntToStr(i));
  for k := 0 to High(a) do
    a[k].v := a[k].v * k + a[k].n;
  t := 0;
  for k := 0 to High(a) do
    t := t + a[k].v + a[k].x;
  Writeln('loop: ' + FloatToStr(t));
  k := Length(a);
  try
    a[k].x := a[k].x + 1;
    Writeln('no error');
  except
    on E: ERangeError do
      Writeln('out of range: ' + E.Message);
  end;
  Locals;
end.
