program Arrays;
uses SysUtils;
type
  TPoint = record
    X, Y: Integer;
    Tag: String;
  end;
  TGrid = array[1..3, 1..4] of Integer;
var
  g: TGrid;
  d, e: array of Integer;
  pts: array of TPoint;
  p, q: TPoint;
  fixed: array[0..2] of TPoint;
  names: array of String;
  m: array of array of Integer;
  i, j: Integer;
  s: String;

function MakePoint(x, y: Integer; const tag: String): TPoint;
begin
  Result.X := x;
  Result.Y := y;
  Result.Tag := tag;
end;

procedure Shift(var p: TPoint; dx: Integer);
begin
  p.X := p.X + dx;
end;

begin
  for i := 1 to 3 do
    for j := 1 to 4 do
      g[i, j] := i * 10 + j;
  Writeln(IntToStr(g[2, 3]) + ' ' + IntToStr(g[3][4]) + ' ' + IntToStr(High(g)) + ' ' + IntToStr(Length(g[1])));
  SetLength(d, 3);
  d[0] := 5; d[1] := 6; d[2] := 7;
  e := d;
  e[0] := 50;
  Writeln(IntToStr(d[0]) + ' ' + IntToStr(Length(e)));
  SetLength(d, 5);
  Writeln(IntToStr(d[2]) + ' ' + IntToStr(d[4]) + ' ' + IntToStr(High(d)));
  e := Copy(d, 1, 2);
  Writeln(IntToStr(Length(e)) + ' ' + IntToStr(e[0]) + IntToStr(e[1]));
  p := MakePoint(1, 2, 'a');
  q := p;
  q.Tag := q.Tag + 'b';
  Shift(q, 10);
  Writeln(IntToStr(p.X) + p.Tag + ' ' + IntToStr(q.X) + q.Tag);
  SetLength(pts, 3);
  for i := 0 to 2 do pts[i] := MakePoint(i, i * i, 'p' + IntToStr(i));
  s := '';
  for i := 0 to High(pts) do s := s + pts[i].Tag + ':' + IntToStr(pts[i].Y) + ' ';
  Writeln(s);
  pts[1].Tag := 'changed';
  Shift(pts[2], 100);
  Writeln(pts[1].Tag + ' ' + IntToStr(pts[2].X));
  fixed[1] := p;
  fixed[1].X := 42;
  Writeln(IntToStr(fixed[1].X) + fixed[1].Tag + IntToStr(p.X));
  with fixed[2] do
  begin
    X := 7;
    Tag := 'with';
  end;
  Writeln(IntToStr(fixed[2].X) + fixed[2].Tag);
  SetLength(names, 2);
  names[0] := 'x';
  names[1] := names[0] + 'y';
  SetLength(names, 1);
  Writeln(names[0] + IntToStr(Length(names)));
  SetLength(d, 0);
  Writeln(IntToStr(Length(d)));
  SetLength(m, 3, 4);
  for i := 0 to 2 do
    for j := 0 to 3 do
      m[i][j] := i * j;
  SetLength(m[1], 2);
  Writeln(IntToStr(Length(m)) + ' ' + IntToStr(Length(m[0])) + ' ' + IntToStr(Length(m[1])) + ' ' + IntToStr(m[2, 3]));
end.
