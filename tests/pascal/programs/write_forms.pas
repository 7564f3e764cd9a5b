program write_forms;
{ Write and Writeln with several arguments of every simple type, widths
  and decimals, and lines built up by Write. }
type
  TBox = class
    FTotal: Integer;
    procedure Report(const Caption: String);
    property Total: Integer read FTotal write FTotal;
  end;

procedure TBox.Report(const Caption: String);
begin
  Write(Caption, ': ');
  Writeln(Total:4, '|');
end;

procedure Row(const Name: String; Value: Double);
var
  I: Integer;
begin
  Write(Name:-6);
  for I := 1 to 3 do Write(I:3);
  Writeln(' ', Value:8:3);
end;

var
  d, neg: Double;
  s: Single;
  e: Extended;
  c: Currency;
  v: Variant;
  b: Boolean;
  i: Integer;
  q: Int64;
  w: Word;
  ch: Char;
  st: String;
  ws: WideString;
  box: TBox;
  k: Integer;
begin
  d := 1.5; neg := -2.75; s := 0.1; e := 1234.5678; c := 12.5;
  b := True; i := -42; q := 1234567890123; w := 65535; ch := 'x'; st := 'abc'; ws := 'wide';
  Writeln(d);
  Writeln(neg);
  Writeln(s);
  Writeln(d:10, '|', d:3, '|', d:0, '|', d:30, '|', neg:-1, '|');
  Writeln(s:12, '|', e:12, '|', neg:11, '|');
  Writeln(d:10:3, '|', d:0:2, '|', neg:8:0, '|', e:12:1, '|', s:6:2);
  Writeln(c:10:2, '|', c:12, '|', c:0:0, '|', c:0);
  Writeln(b, ' ', not b, b:7, (i < 0):6);
  Writeln(i, q, i:6, w:7, ch, ch:3, st:6, st:2, '|', ws, ws:6);
  Writeln('sum = ', i + 50, ', half = ', i / 4:0:2, ', ', i * 2);
  k := 7;
  Writeln(k:k, '|', 'r':k - 5, '|', d:k + 3:k - 5);
  v := 3; Write(v, ' ');
  v := 'hi'; Write(v:4, ' ');
  v := 2.5; Write(v, ' ');
  v := False; Writeln(v:8);
  Write('a'); Write('b', 1); Writeln;
  Writeln;
  Write('');
  Writeln('after empty');
  Row('one', 3.14159);
  Row('two', -10);
  box := TBox.Create;
  box.Total := 12;
  box.Report('total');
  box.Free;
  Writeln('done');
end.
