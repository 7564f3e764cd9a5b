{ Pointers between frames, heap blocks and globals: a heap block holding a
  pointer to a local of a returned routine, records read through pointers
  to integers, a with block over a value disposed inside it, New of a value
  beyond the memory budget, @ of elements with run-time indices. }
program adv;
uses SysUtils;
type
  PInt = ^Integer;
  PPInt = ^PInt;
  TRec = record n: Integer; s: String; end;
  PRec = ^TRec;
  TPair = record a, b: Integer; end;
  TPairs = array[1..3, 1..2] of TPair;
  PPair = ^TPair;
  THuge = array[0..100000000] of Integer;
  PHuge = ^THuge;
  PNode = ^TNode;
  TNode = record v: Integer; link: PPInt; next: PNode; end;
var
  gl: PNode;
  pairs: TPairs;
  p: PInt;
  r: PRec;
  h: PHuge;
  ints: array[0..3] of Integer;
  raw: Pointer;
  i, j: Integer;
  pp: PPInt;
  k: Integer;

procedure Chain(depth: Integer);
var local: Integer; n: PNode;
begin
  local := depth;
  New(n);
  New(n^.link);
  n^.link^ := @local;
  n^.v := depth;
  n^.next := gl;
  gl := n;
  if depth > 0 then Chain(depth - 1);
end;

procedure Check(const what: String; n: Integer);
begin
  try
    case n of
      1: begin Chain(5); Writeln(IntToStr(gl^.link^^)); end;
      2: begin raw := @ints; Writeln(PRec(raw)^.s); end;
      3: begin New(r); with r^ do begin Dispose(r); s := 'after'; n := 3; end; end;
      4: New(h);
      5: begin for i := 1 to 3 do for j := 1 to 2 do begin raw := @pairs[i, j].b; PInt(raw)^ := i * 10 + j; end; Writeln(IntToStr(pairs[3, 2].b)); end;
      6: begin raw := @pairs[2]; PPair(raw)^.a := 5; Writeln(IntToStr(pairs[2, 1].a)); end;
      7: begin i := 4; raw := @pairs[i]; end;
      8: Dispose(PInt(@ints[1]));
      9: begin New(pp); pp^ := @ints[2]; pp^^ := 42; Writeln(IntToStr(ints[2])); Dispose(pp); end;
      10: begin raw := @ints[3]; Writeln(IntToStr(PPair(raw)^.b)); end;
    end;
    Writeln(what + ': ok');
  except
    on E: Exception do Writeln(what + ': ' + E.ClassName + ' ' + E.Message);
  end;
end;

begin
  for k := 1 to 10 do Check(IntToStr(k), k);
end.
