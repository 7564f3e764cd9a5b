program ArraysOpen;
uses SysUtils;
type
  TInts = array of Integer;
var
  s3: array[0..2] of Integer;
  d, e: TInts;
  names: array of String;
  i: Integer;

procedure Fill(var a: array of Integer; start: Integer);
var k: Integer;
begin
  Writeln('fill high ' + IntToStr(High(a)) + ' length ' + IntToStr(Length(a)));
  for k := 0 to High(a) do a[k] := start + k;
end;

procedure Bump(var a: array of Integer);
var k: Integer;
begin
  for k := Low(a) to High(a) do Inc(a[k], 100);
end;

procedure Clear(out a: array of Integer);
begin
  Writeln('out high ' + IntToStr(High(a)) + ' length ' + IntToStr(Length(a)));
  if Length(a) > 0 then a[0] := -1;
end;

procedure Scratch(a: array of Integer);
var k: Integer;
begin
  for k := 0 to High(a) do a[k] := 0;
  Writeln('scratch sees ' + IntToStr(Length(a)) + ' zeros');
end;

function Total(const a: array of Integer): Integer;
var k: Integer;
begin
  Result := 0;
  for k := 0 to High(a) do Result := Result + a[k];
end;

function TotalOf(a: array of Integer): Integer;
begin
  Result := Total(a);
end;

function TotalVar(var a: array of Integer): Integer;
begin
  Result := Total(a) + TotalOf(a);
end;

procedure Upper(var a: array of String);
var k: Integer;
begin
  Writeln('names high ' + IntToStr(High(a)));
  for k := 0 to High(a) do a[k] := UpperCase(a[k]);
end;

procedure Nothing(var a: array of String);
begin
  Writeln('no names: ' + IntToStr(High(a)) + ' ' + IntToStr(Length(a)));
end;

procedure Show(const title: String; const a: array of Integer);
var k: Integer; t: String;
begin
  t := title + ':';
  for k := 0 to High(a) do t := t + ' ' + IntToStr(a[k]);
  Writeln(t);
end;

procedure Twice(var a: array of Integer; var b: array of Integer; n: Integer);
begin
  Writeln('twice ' + IntToStr(High(a)) + ' ' + IntToStr(High(b)) + ' ' + IntToStr(n));
  if Length(a) > 0 then a[0] := n;
  if Length(b) > 0 then b[High(b)] := n;
end;

begin
  Fill(s3, 10);
  Show('static', s3);
  SetLength(d, 4);
  Fill(d, 20);
  Show('dynamic', d);
  Bump(s3);
  Bump(d);
  Show('bumped static', s3);
  Show('bumped dynamic', d);
  Scratch(s3);
  Scratch(d);
  Show('after scratch static', s3);
  Show('after scratch dynamic', d);
  Writeln('totals ' + IntToStr(TotalOf(s3)) + ' ' + IntToStr(TotalOf(d)) + ' ' + IntToStr(TotalVar(d)));
  Clear(d);
  Show('after out', d);
  e := nil;
  Fill(e, 1);
  Bump(e);
  Clear(e);
  Show('empty', e);
  Writeln('empty total ' + IntToStr(TotalVar(e)));
  Twice(e, d, 7);
  Twice(d, s3, 8);
  Show('twice d', d);
  Show('twice s3', s3);
  SetLength(d, 0);
  Fill(d, 5);
  Show('emptied', d);
  Nothing(names);
  Upper(names);
  SetLength(names, 2);
  names[0] := 'ab';
  names[1] := 'cd';
  Upper(names);
  Writeln(names[0] + names[1]);
  SetLength(names, 0);
  Upper(names);
  SetLength(d, 3);
  for i := 0 to 2 do d[i] := i * i;
  e := Copy(d);
  e[0] := 42;
  Show('copy', e);
  Show('original', d);
  Show('literal', [3, 1, 4]);
  Writeln('literal total ' + IntToStr(TotalOf([1, 2, 3])));
end.
