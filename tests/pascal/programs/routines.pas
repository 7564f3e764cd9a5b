program Routines;
uses SysUtils;
var
  a, b: Integer;
  s: String;

procedure Swap(var x, y: Integer);
var t: Integer;
begin
  t := x; x := y; y := t;
end;

procedure GetPair(out lo, hi: Integer);
begin
  lo := 1;
  hi := 99;
end;

procedure AppendTo(var s: String; const tail: String);
begin
  s := s + tail;
end;

function Total(const xs: array of Integer): Integer;
var i: Integer;
begin
  Result := 0;
  for i := Low(xs) to High(xs) do Result := Result + xs[i];
end;

function Fact(n: Integer): Int64;
begin
  if n <= 1 then Fact := 1 else Fact := n * Fact(n - 1);
end;

function IsEven(n: Integer): Boolean; forward;

function IsOdd(n: Integer): Boolean;
begin
  if n = 0 then Result := False else Result := IsEven(n - 1);
end;

function IsEven(n: Integer): Boolean;
begin
  if n = 0 then Result := True else Result := IsOdd(n - 1);
end;

function Counter(n: Integer): Integer;
var count: Integer;
  procedure Bump(by: Integer);
    procedure Twice;
    begin
      count := count + by;
      count := count + by;
    end;
  begin
    Twice;
  end;
var k: Integer;
begin
  count := 0;
  for k := 1 to n do Bump(k);
  Result := count;
end;

function Greet(const name: String; times: Integer = 2): String;
var k: Integer;
begin
  Result := '';
  for k := 1 to times do Result := Result + 'hi ' + name + ' ';
end;

procedure ModifyCopy(s: String);
begin
  s[1] := 'X';
  Writeln(s);
end;

begin
  a := 1; b := 2;
  Swap(a, b);
  Writeln(IntToStr(a) + IntToStr(b));
  GetPair(a, b);
  Writeln(IntToStr(a) + '-' + IntToStr(b));
  s := 'ab';
  AppendTo(s, 'cd');
  AppendTo(s, s);
  Writeln(s);
  Writeln(IntToStr(Total([1, 2, 3, 4])) + ' ' + IntToStr(Total([])));
  Writeln(IntToStr(Fact(20)));
  Writeln(BoolToStr(IsEven(10), True) + ' ' + BoolToStr(IsOdd(10), True));
  Writeln(IntToStr(Counter(4)));
  Writeln(Greet('bob') + '|' + Greet('al', 1));
  s := 'abc';
  ModifyCopy(s);
  Writeln(s);
end.
