program ForIn;
uses SysUtils, Classes;

type
  TColor = (clRed, clGreen, clBlue, clGray);
  TColors = set of TColor;
  TPoint2 = record
    X, Y: Integer;
  end;
  TRow = array[1..3] of Integer;
  TIntArray = array of Integer;
  TCounter = class
    Items: array[0..2] of String;
  end;

const
  Primes: array[1..5] of Integer = (2, 3, 5, 7, 11);
  Names: array[TColor] of String = ('red', 'green', 'blue', 'gray');

var
  Calls: Integer;
  Log: String;

function Numbers: TIntArray;
begin
  Inc(Calls);
  SetLength(Result, 3);
  Result[0] := 10;
  Result[1] := 20;
  Result[2] := 30;
end;

function SumOpen(const Values: array of Double): Double;
var
  v: Double;
begin
  Result := 0;
  for v in Values do
    Result := Result + v;
end;

function FirstAbove(const Values: array of Integer; Limit: Integer): Integer;
var
  v: Integer;
begin
  for v in Values do
    if v > Limit then
    begin
      Result := v;
      Exit;
    end;
  Result := -1;
end;

procedure Arrays;
var
  dyn: array of Integer;
  words: array of String;
  rows: array of TRow;
  row: TRow;
  pts: array[0..1] of TPoint2;
  pt: TPoint2;
  i, k: Integer;
  big: Int64;
  d: Double;
  w: String;
begin
  SetLength(dyn, 4);
  for i := 0 to 3 do
    dyn[i] := i * i;
  Log := '';
  for k in dyn do
    Log := Log + IntToStr(k) + ' ';
  Writeln('dynamic: ' + Log);
  // The array's elements are shared, not copied: writes in the body show.
  Log := '';
  for k in dyn do
  begin
    dyn[3] := 99;
    Log := Log + IntToStr(k) + ' ';
  end;
  Writeln('shared elements: ' + Log);
  Log := '';
  for big in Primes do
    Log := Log + IntToStr(big * 1000000000) + ' ';
  Writeln('constant into Int64: ' + Log);
  d := 0;
  for d in dyn do ;
  Writeln('last as Double: ' + FloatToStr(d));
  Log := '';
  for w in Names do
    Log := Log + w + ',';
  Writeln('enum-indexed: ' + Log);
  SetLength(words, 3);
  words[0] := 'alpha';
  words[1] := 'beta';
  words[2] := 'gamma';
  Log := '';
  for w in words do
    Log := Log + UpperCase(w) + ' ';
  Writeln('strings: ' + Log);
  pts[0].X := 1;
  pts[0].Y := 2;
  pts[1].X := 3;
  pts[1].Y := 4;
  Log := '';
  for pt in pts do
    Log := Log + IntToStr(pt.X * 10 + pt.Y) + ' ';
  Writeln('records: ' + Log);
  SetLength(rows, 2);
  for i := 1 to 3 do
  begin
    rows[0][i] := i;
    rows[1][i] := i * 10;
  end;
  Log := '';
  for row in rows do
    for k in row do
      Log := Log + IntToStr(k) + ' ';
  Writeln('nested: ' + Log);
  Log := '';
  for k in Numbers do
    Log := Log + IntToStr(k) + ' ';
  Writeln('function result: ' + Log + 'calls ' + IntToStr(Calls));
  SetLength(dyn, 0);
  Log := 'none';
  for k in dyn do
    Log := 'some';
  Writeln('empty: ' + Log);
end;

procedure StaticInPlace;
var
  st: TRow;
  k: Integer;
begin
  st[1] := 5;
  st[2] := 6;
  st[3] := 7;
  Log := '';
  for k in st do
  begin
    st[3] := 70;
    Log := Log + IntToStr(k) + ' ';
  end;
  Writeln('static in place: ' + Log);
end;

procedure Texts;
var
  s: String;
  ws: WideString;
  c: Char;
  wc: WideChar;
  n: Integer;
begin
  s := 'abc';
  Log := '';
  for c in s do
  begin
    s := 'zzzzzz';
    Log := Log + c + '.';
  end;
  Writeln('string held: ' + Log);
  Log := '';
  for c in 'xyz' do
    Log := c + Log;
  Writeln('literal: ' + Log);
  ws := 'wide';
  Log := '';
  for wc in ws do
    Log := Log + IntToStr(Ord(wc)) + ' ';
  Writeln('wide: ' + Log);
  n := 0;
  s := '';
  for c in s do
    Inc(n);
  Writeln('empty string: ' + IntToStr(n));
end;

procedure Sets;
var
  cs: TColors;
  c: TColor;
  i: Integer;
  ch: Char;
begin
  cs := [clGray, clRed, clBlue];
  Log := '';
  for c in cs do
    Log := Log + Names[c] + ' ';
  Writeln('set: ' + Log);
  Log := '';
  for i in [30, 2, 17, 255, 0] do
    Log := Log + IntToStr(i) + ' ';
  Writeln('constructor: ' + Log);
  Log := '';
  i := 3;
  for ch in ['d'..'f', 'a', Chr(Ord('a') + i)] do
    Log := Log + ch;
  Writeln('chars: ' + Log);
end;

procedure Lists;
var
  sl: TStringList;
  s: String;
begin
  sl := TStringList.Create;
  try
    sl.Add('x');
    sl.Add('y');
    Log := '';
    // Count is read before every round, as TStrings' enumerator does.
    for s in sl do
    begin
      Log := Log + s + ' ';
      if sl.Count < 4 then
        sl.Add(s + s);
    end;
    Writeln('list: ' + Log);
    Log := '';
    for s in sl do
    begin
      if s = 'y' then
        sl.Delete(sl.Count - 1);
      Log := Log + s + ' ';
    end;
    Writeln('shrinking: ' + Log);
  finally
    sl.Free;
  end;
end;

procedure Leaving;
var
  i, k: Integer;
begin
  Log := '';
  for k in Primes do
  begin
    if k = 3 then
      Continue;
    if k > 7 then
      Break;
    Log := Log + IntToStr(k) + ' ';
  end;
  Writeln('break and continue: ' + Log + IntToStr(k));
  Writeln('exit: ' + IntToStr(FirstAbove([4, 8, 15, 16], 9)) + ' ' +
    IntToStr(FirstAbove([1], 9)));
  Log := '';
  try
    for k in Primes do
    begin
      Log := Log + IntToStr(k) + ' ';
      if k = 5 then
        raise Exception.Create('stop at ' + IntToStr(k));
    end;
  except
    on E: Exception do
      Log := Log + E.Message;
  end;
  Writeln('exception: ' + Log);
  Log := '';
  for k in Primes do
    try
      if k = 3 then
        Continue;
      Log := Log + IntToStr(k) + ' ';
    finally
      Log := Log + '.';
    end;
  Writeln('through finally: ' + Log);
  i := 0;
  for k in Primes do
    for i in [1, 2] do
      if k = 2 then
        Break;
  Writeln('inner break: ' + IntToStr(i));
end;

procedure ObjectField;
var
  o: TCounter;
  s: String;
begin
  o := TCounter.Create;
  o.Items[0] := 'p';
  o.Items[1] := 'q';
  o.Items[2] := 'r';
  Log := '';
  for s in o.Items do
    Log := Log + s;
  o.Free;
  Writeln('field: ' + Log);
end;

begin
  Arrays;
  StaticInPlace;
  Texts;
  Sets;
  Lists;
  Leaving;
  ObjectField;
  Writeln('open: ' + FloatToStr(SumOpen([1.5, 2.25, 3])));
end.
