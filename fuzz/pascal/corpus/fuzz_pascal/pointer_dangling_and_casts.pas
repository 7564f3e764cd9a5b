{ Typed pointers at their edges: a pointer to a local of a routine that has
  returned, a second Dispose, an Integer read as a String through a cast,
  a block disposed while a store into it is under way, a record pointing
  to itself. Each ends in a script error or a result, never a crash. }
program PointerFaults;
uses SysUtils;
type
  PInt = ^Integer;
  PStr = ^String;
  PRec = ^TRec;
  TRec = record n: Integer; s: String; next: PRec; end;
  TRow = array[1..3] of Integer;
var
  p, q: PInt;
  r, r2: PRec;
  x, i: Integer;
  row: TRow;
  raw: Pointer;

function Local: PInt;
var y: Integer;
begin
  y := 1;
  Result := @y;
end;

function Drop: String;
begin
  Dispose(r2);
  Result := 'late';
end;

begin
  try p := Local; p^ := 2; except on E: Exception do Writeln(E.Message); end;
  try New(p); q := p; Dispose(p); Dispose(q); except on E: Exception do Writeln(E.Message); end;
  try raw := @x; Writeln(PStr(raw)^); except on E: Exception do Writeln(E.Message); end;
  try New(r2); r2^.s := Drop; except on E: Exception do Writeln(E.Message); end;
  for i := 1 to 3 do begin q := @row[i]; q^ := i; end;
  New(r);
  r.next := r;
  r^.next^.s := 'loop';
  p := @r^.n;
  p^ := row[3];
  Writeln(r.s + IntToStr(r^.next^.n));
end.
