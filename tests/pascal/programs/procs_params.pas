program ProcsParams;
uses SysUtils, Classes, Variants;
type
  TInts = array of Integer;
var
  s, g: String;
  w: WideString;
  d: TInts;
  v: Variant;
  names: array of String;
  list: TStringList;
  n: Integer;

procedure Capital(var t: String);
begin
  t[1] := 'H';
  t[Length(t)] := UpCase(t[Length(t)]);
end;

procedure CapitalGlobal;
begin
  g[1] := 'G';
end;

procedure WideCapital(var t: WideString);
begin
  t[1] := 'W';
end;

procedure Nested(var t: String);
  procedure Inner;
  begin
    t[2] := 'E';
  end;
begin
  Inner;
end;

procedure TakeString(out t: String);
begin
  Writeln('out string on entry: "' + t + '"');
  t := t + 'set';
end;

procedure TakeArray(out a: TInts);
begin
  Writeln('out array on entry: ' + IntToStr(Length(a)));
  SetLength(a, 1);
  a[0] := 5;
end;

procedure TakeVariant(out x: Variant);
begin
  if VarIsEmpty(x) then Writeln('out variant on entry: empty')
  else Writeln('out variant on entry: ' + VarToStr(x));
  x := 3;
end;

procedure TakeNames(out a: array of String);
var k: Integer;
  t: String;
begin
  t := 'out names on entry:';
  for k := 0 to High(a) do t := t + ' "' + a[k] + '"';
  Writeln(t);
  if Length(a) > 0 then a[0] := 'first';
end;

function FindFirst(const a: array of Integer; x: Integer): Integer;
var k: Integer;
begin
  for k := 0 to High(a) do
    try
      if a[k] = x then Exit(k);
    finally
      Writeln('checked ' + IntToStr(k));
    end;
  Result := -1;
end;

function Deep(n: Integer): String;
var i, j: Integer;
begin
  Result := 'none';
  for i := 1 to 3 do
    while True do
    begin
      for j := 1 to 3 do
        if i * j = n then
          Exit(IntToStr(i) + 'x' + IntToStr(j));
      Break;
    end;
end;

function Guarded(n: Integer): Integer;
begin
  try
    try
      if n > 0 then Exit(n * 2);
      raise Exception.Create('neg');
    except
      on E: Exception do Exit(-1);
    end;
  finally
    Writeln('guarded ' + IntToStr(n));
  end;
end;

begin
  s := 'hello';
  Capital(s);
  Writeln(s);
  g := 'global';
  CapitalGlobal;
  Writeln(g);
  w := 'wide';
  WideCapital(w);
  Writeln(w);
  s := 'test';
  Nested(s);
  Writeln(s);
  s := 'old';
  TakeString(s);
  Writeln(s);
  SetLength(d, 3);
  TakeArray(d);
  Writeln(IntToStr(Length(d)) + ' ' + IntToStr(d[0]));
  v := 'before';
  TakeVariant(v);
  Writeln(VarToStr(v));
  SetLength(names, 2);
  names[0] := 'a';
  names[1] := 'b';
  TakeNames(names);
  Writeln(names[0] + ',' + names[1]);
  Writeln(IntToStr(FindFirst([4, 5, 6], 5)));
  Writeln(IntToStr(FindFirst([4, 5, 6], 9)));
  Writeln(Deep(6) + ' ' + Deep(7));
  Writeln(IntToStr(Guarded(4)) + ' ' + IntToStr(Guarded(-4)));
  list := TStringList.Create;
  list.Add('x');
  with list do
  begin
    n := Count;
    Free;
  end;
  Writeln('freed a list of ' + IntToStr(n));
  list := TStringList.Create;
  with list do Free;
  Writeln('freed again');
end.
