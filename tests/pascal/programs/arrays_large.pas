program ArraysLarge;
{ Static arrays and records too big for a routine's frame, used the ways a
  small one is: by value, const and var, as results, fields and constants. }
uses SysUtils;
type
  TBig = array[0..99999] of Integer;
  TTagged = record
    Tag: String;
    Data: TBig;
    Notes: array[1..5000] of String;
  end;
  TBigFunc = function(const a: TBig): Int64;
  TTaggedMaker = function(k: Integer): TTagged;
  TTaggedUser = function(t: TTagged): Int64;
  TGiant = array[0..2147483647] of Int64;
const
  Primes: array[0..9] of Integer = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29);
var
  g, h: TBig;
  t, u: TTagged;
  list: array of TBig;
  f: TBigFunc;
  maker: TTaggedMaker;
  user: TTaggedUser;

function SumV(a: TBig): Int64;
var k: Integer;
begin
  a[0] := 1000;
  Result := 0;
  for k := 0 to High(a) do Result := Result + a[k];
end;

function SumC(const a: TBig): Int64;
var k: Integer;
begin
  Result := 0;
  for k := 0 to High(a) do Result := Result + a[k];
end;

procedure Bump(var a: TBig);
begin
  Inc(a[99999], 77);
end;

function Make(base: Integer): TBig;
var k: Integer;
begin
  for k := 0 to High(Result) do Result[k] := base + k;
end;

function MakeByName(n: Integer): TBig;
var b: TBig;
begin
  b[1] := n;
  if n > 0 then Exit(b);
  MakeByName := b;
end;

function Tagged(const s: String; var src: TBig): TTagged;
begin
  Result.Tag := s;
  Result.Data := src;
  Result.Notes[5000] := s + '!';
end;

function Twice(a: TBig): TBig;
var k: Integer;
begin
  for k := 0 to High(a) do a[k] := a[k] * 2;
  Result := a;
end;

function MakeTagged(k: Integer): TTagged;
begin
  with Result do
  begin
    Tag := 'made' + IntToStr(k);
    Data[99999] := k * 2;
  end;
end;

{ A nested routine reaches its parent's by-value copy. }
function UseTagged(t: TTagged): Int64;
  function Inner: Int64;
  begin
    t.Data[0] := t.Data[0] + 100;
    Result := t.Data[0] + Length(t.Tag);
  end;
begin
  Result := Inner + t.Data[99999];
end;

function Outer: Int64;
var local: TBig;
  function Inner(a: TBig): Int64;
  begin
    local[3] := a[3] + 1;
    Result := SumC(local);
  end;
begin
  local := Make(0);
  Result := Inner(local) + local[3];
end;

begin
  g := Make(1);
  Writeln(IntToStr(g[0]) + ' ' + IntToStr(g[99999]));
  Writeln(IntToStr(SumV(g)) + ' ' + IntToStr(g[0]));
  Writeln(IntToStr(SumC(g)) + ' ' + IntToStr(SumC(Make(0))) + ' ' + IntToStr(SumV(Make(0))));
  Bump(g);
  h := g;
  h[1] := -1;
  Writeln(IntToStr(g[1]) + ' ' + IntToStr(h[1]) + ' ' + IntToStr(g[99999]));
  h := Twice(Twice(h));
  Writeln(IntToStr(h[2]) + ' ' + IntToStr(g[2]));
  Writeln(IntToStr(MakeByName(4)[1]) + ' ' + IntToStr(MakeByName(-3)[1]));

  t := Tagged('first', g);
  u := t;
  u.Tag := u.Tag + '+';
  u.Data[0] := 42;
  u.Notes[5000] := 'changed';
  Writeln(t.Tag + ' ' + u.Tag + ' ' + IntToStr(t.Data[0]) + ' ' + IntToStr(u.Data[0]) + ' ' + t.Notes[5000] + ' ' + u.Notes[5000]);
  t.Data := Make(7);
  Writeln(IntToStr(t.Data[0]) + ' ' + IntToStr(SizeOf(TTagged)));

  SetLength(list, 3);
  list[2] := g;
  list[1] := Make(5);
  Writeln(IntToStr(list[2][99999]) + ' ' + IntToStr(list[1][0]) + ' ' + IntToStr(SumC(list[1])));

  f := SumC;
  Writeln(IntToStr(f(g)) + ' ' + IntToStr(Outer));
  Writeln(IntToStr(Primes[9] + Primes[0]));

  maker := MakeTagged;
  user := UseTagged;
  u := maker(5);
  with u do Writeln(Tag + ' ' + IntToStr(Data[99999]));
  Writeln(IntToStr(user(u)) + ' ' + IntToStr(u.Data[0]) + ' ' + IntToStr(user(maker(7))));

  Writeln(IntToStr(SizeOf(TGiant)));
end.
