program Pointers;
uses SysUtils, Variants;

type
  PInt = ^Integer;
  PPInt = ^PInt;
  PStr = ^String;

  // Pointer types to records declared further on in the same section.
  PNode = ^TNode;
  TNode = record
    Value: Integer;
    Name: String;
    Next: PNode;
  end;

  PTree = ^TTree;
  TTree = record
    Key: Integer;
    Tags: array of String;
    Extra: Variant;
    Left, Right: PTree;
  end;

  TPoint = record
    X, Y: Integer;
  end;
  PPoint = ^TPoint;

  TRow = array[1..4] of Integer;
  PRow = ^TRow;
  TGrid = array[1..3] of TRow;
  TIntArray = array of Integer;
  PIntArray = ^TIntArray;

var
  g: Integer;
  gp: PInt;
  grid: TGrid;
  pt: TPoint;
  pts: array[0..2] of TPoint;

function B(v: Boolean): String;
begin
  Result := BoolToStr(v, True);
end;

procedure Basics;
var
  x, y: Integer;
  p, q: PInt;
  pp: PPInt;
  raw: Pointer;
begin
  x := 5;
  y := 7;
  p := @x;
  p^ := p^ * 10;
  q := @y;
  Writeln(IntToStr(x) + ' ' + IntToStr(q^));
  Writeln(B(p = q) + ' ' + B(p <> q) + ' ' + B(p = @x) + ' ' + B(Assigned(p)));
  q := p;
  Writeln(B(p = q));
  pp := @p;
  pp^^ := 99;
  Writeln(IntToStr(x));
  pp^ := @y;
  Writeln(IntToStr(p^));
  raw := p;
  q := raw;
  Writeln(IntToStr(PInt(raw)^ + q^));
  p := nil;
  Writeln(B(p = nil) + ' ' + B(Assigned(p)));
end;

// Addresses of parts of globals: fields, elements, whole arrays.
procedure Parts;
var
  row: PRow;
  cell: PInt;
  at: PPoint;
  i, j: Integer;
begin
  for i := 1 to 3 do
    for j := 1 to 4 do
      grid[i][j] := i * 10 + j;
  row := @grid[2];
  Writeln(IntToStr(row^[3]));
  i := 3;
  cell := @grid[i][4];
  cell^ := -1;
  Writeln(IntToStr(grid[3][4]));
  cell := @grid[1, 2];
  Writeln(IntToStr(cell^));
  pt.X := 1;
  pt.Y := 2;
  cell := @pt.Y;
  cell^ := cell^ + 40;
  Writeln(IntToStr(pt.Y));
  for i := 0 to 2 do
  begin
    at := @pts[i];
    at^.X := i;
    at.Y := i * i;
  end;
  Writeln(IntToStr(pts[2].X) + ',' + IntToStr(pts[2].Y));
  cell := @pts[1].Y;
  Writeln(IntToStr(cell^));
  gp := @g;
  gp^ := 12;
  Writeln(IntToStr(g));
end;

// A callee writes through a pointer to its caller's local.
procedure Fill(p: PInt; v: Integer);
begin
  p^ := v;
end;

procedure Swap(a, b: PInt);
var
  t: Integer;
begin
  t := a^;
  a^ := b^;
  b^ := t;
end;

procedure Callers;
var
  u, w: Integer;
  s: String;
  ps: PStr;
begin
  Fill(@u, 3);
  w := 4;
  Swap(@u, @w);
  Writeln(IntToStr(u) + ' ' + IntToStr(w));
  s := 'abc';
  ps := @s;
  ps^ := ps^ + 'def';
  Writeln(s + ' ' + IntToStr(Length(ps^)));
end;

procedure List;
var
  head, n, next: PNode;
  i, sum: Integer;
  line: String;
begin
  head := nil;
  for i := 1 to 5 do
  begin
    New(n);
    n^.Value := i;
    n.Name := 'n' + IntToStr(i);
    n^.Next := head;
    head := n;
  end;
  line := '';
  sum := 0;
  n := head;
  while n <> nil do
  begin
    line := line + n^.Name + ' ';
    sum := sum + n.Value;
    n := n.Next;
  end;
  Writeln(line + IntToStr(sum));
  // Unlink the third node.
  n := head^.Next;
  next := n^.Next;
  n^.Next := next^.Next;
  Dispose(next);
  line := '';
  n := head;
  while Assigned(n) do
  begin
    with n^ do
      line := line + Name + ' ';
    n := n^.Next;
  end;
  Writeln(line);
  while head <> nil do
  begin
    n := head;
    head := head^.Next;
    Dispose(n);
  end;
  Writeln(B(head = nil));
end;

procedure Insert(var t: PTree; key: Integer);
begin
  if t = nil then
  begin
    // New initialises only the managed fields (Delphi leaves the others
    // undefined; the engine zeroes them).
    New(t);
    t^.Left := nil;
    t^.Right := nil;
    t^.Key := key;
    SetLength(t^.Tags, 1);
    t^.Tags[0] := 'k' + IntToStr(key);
    t^.Extra := key * 2;
  end
  else if key < t^.Key then
    Insert(t^.Left, key)
  else
    Insert(t^.Right, key);
end;

function InOrder(t: PTree): String;
begin
  if t = nil then
    Result := ''
  else
    Result := InOrder(t^.Left) + t^.Tags[0] + '/' + VarToStr(t.Extra) + ' ' + InOrder(t^.Right);
end;

function Depth(t: PTree): Integer;
var
  l, r: Integer;
begin
  if t = nil then
    Exit(0);
  l := Depth(t.Left);
  r := Depth(t.Right);
  if l > r then
    Result := l + 1
  else
    Result := r + 1;
end;

procedure FreeTree(var t: PTree);
begin
  if t = nil then
    Exit;
  FreeTree(t^.Left);
  FreeTree(t^.Right);
  Dispose(t);
  t := nil;
end;

procedure Tree;
const
  Keys: array[0..8] of Integer = (50, 30, 70, 20, 40, 60, 80, 35, 65);
var
  root: PTree;
  i: Integer;
begin
  root := nil;
  for i := Low(Keys) to High(Keys) do
    Insert(root, Keys[i]);
  Writeln(InOrder(root));
  Writeln(IntToStr(Depth(root)));
  FreeTree(root);
  Writeln(B(root = nil));
end;

// New and Dispose of plain values, and pointers to managed ones.
procedure PlainValues;
var
  p: PInt;
  s: PStr;
  a: PIntArray;
  i: Integer;
begin
  New(p);
  p^ := 41;
  Inc(p^);
  Writeln(IntToStr(p^));
  Dispose(p);
  New(s);
  s^ := 'text';
  s^ := s^ + '!';
  Writeln(s^);
  Dispose(s);
  New(a);
  SetLength(a^, 3);
  for i := 0 to 2 do
    a^[i] := i * 5;
  Writeln(IntToStr(Length(a^)) + ' ' + IntToStr(a^[2]));
  Dispose(a);
end;

procedure NilAccess;
var
  p: PNode;
begin
  p := nil;
  try
    p^.Value := 1;
    Writeln('no error');
  except
    on E: EAccessViolation do
      Writeln(E.ClassName);
  end;
end;

begin
  Basics;
  Parts;
  Callers;
  List;
  Tree;
  PlainValues;
  NilAccess;
end.
