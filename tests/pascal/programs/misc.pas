program Misc;
uses SysUtils;
type
  TIntFunc = function(x: Integer): Integer;
  TPair = record
    Key: String;
    Value: Integer;
  end;
const
  Names: array[0..2] of String = ('zero', 'one', 'two');
  Origin: TPair = (Key: 'origin'; Value: 0);
  Limit = 3 * 4 + 1;
  Greeting = 'hi' + '!';
var
  f: TIntFunc;
  i: Integer;
  s: String;
  p: TPair;

function Double(x: Integer): Integer;
begin
  Result := x * 2;
end;

function Square(x: Integer): Integer;
begin
  Result := x * x;
end;

function Apply(g: TIntFunc; v: Integer): Integer;
begin
  Result := g(v);
end;

procedure Stop(depth: Integer);
var s: String;
begin
  s := 'halting';
  if depth = 0 then
  begin
    Writeln(s);
    Halt;
  end;
  Stop(depth - 1);
end;

begin
  f := @Double;
  Writeln(IntToStr(f(21)) + ' ' + IntToStr(Apply(@Square, 7)));
  f := Square;
  Writeln(IntToStr(f(5)));
  for i := Low(Names) to High(Names) do Writeln(Names[i]);
  Writeln(Origin.Key + IntToStr(Origin.Value) + ' ' + IntToStr(Limit) + ' ' + Greeting);
  p := Origin;
  p.Value := Limit;
  with p do Writeln(Key + '=' + IntToStr(Value));
  s := '';
  i := 0;
  repeat
    Inc(i);
    if i mod 2 = 0 then Continue;
    s := s + IntToStr(i);
  until i >= 9;
  Writeln(s);
  Writeln(IntToStr(Ord(High(Char))));
  Stop(3);
  Writeln('not reached');
end.
