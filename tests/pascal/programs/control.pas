program Control;
uses SysUtils;
type
  TColor = (Red, Green, Blue);
var
  i, j, n: Integer;
  s: String;
  col: TColor;

function Classify(n: Integer): String;
begin
  case n of
    0: Result := 'zero';
    1, 2, 3: Result := 'small';
    4..9: Result := 'medium';
    -5..-1: Result := 'negative';
  else
    Result := 'large';
  end;
end;

function ColorName(c: TColor): String;
begin
  case c of
    Red: ColorName := 'red';
    Green: ColorName := 'green';
  else
    ColorName := 'other';
  end;
end;

function FirstOver(limit: Integer): Integer;
var k: Integer;
begin
  Result := -1;
  for k := 1 to 100 do
    if k * k > limit then
    begin
      Result := k;
      Exit;
    end;
end;

begin
  Writeln(Classify(0) + ' ' + Classify(2) + ' ' + Classify(7) + ' ' + Classify(-3) + ' ' + Classify(99));
  Writeln(ColorName(Red) + ' ' + ColorName(Green) + ' ' + ColorName(Blue) + ' ' + IntToStr(Ord(Blue)));
  s := '';
  for col := Red to Blue do s := s + ColorName(col) + ';';
  Writeln(s);
  s := '';
  for i := 10 downto 7 do s := s + IntToStr(i);
  Writeln(s);
  n := 0;
  for i := 1 to 10 do
  begin
    if i = 3 then Continue;
    if i = 8 then Break;
    n := n + i;
  end;
  Writeln(IntToStr(n));
  i := 0;
  while True do
  begin
    Inc(i);
    if i >= 5 then Break;
  end;
  Writeln(IntToStr(i));
  j := 100;
  repeat
    j := j div 2;
  until j < 10;
  Writeln(IntToStr(j));
  n := 0;
  for i := 1 to 5 do
    for j := 1 to 5 do
    begin
      if j > i then Break;
      n := n + 1;
    end;
  Writeln(IntToStr(n));
  Writeln(IntToStr(FirstOver(50)));
  i := 5;
  if i > 3 then
    if i > 10 then Writeln('big') else Writeln('mid')
  else
    Writeln('small');
  case 'x' of
    'a'..'m': Writeln('first half');
    'n'..'z': Writeln('second half');
  end;
  for i := 5 to 1 do Writeln('never');
  Writeln('done');
end.
