program TypesWideString;
{$R+}
uses SysUtils, Variants;
type
  TEntry = record
    Key: WideString;
    Count: Integer;
  end;
var
  w, w2: WideString;
  s: String;
  c: WideChar;
  ch: Char;
  i: Integer;
  entries: array of TEntry;
  fixed: array[0..1] of WideString;
  v: Variant;

function Codes(const W: WideString): String;
var k: Integer;
begin
  Result := IntToStr(Length(W)) + ':';
  for k := 1 to Length(W) do Result := Result + ' ' + IntToStr(Ord(W[k]));
end;

function Shout(W: WideString): WideString;
begin
  W := W + '!';
  Result := UpperCase(W);
end;

procedure Grow(var W: WideString; const Tail: WideString);
begin
  W := W + Tail;
end;

begin
  w := 'Hello';
  s := w;
  Writeln(s + ' ' + IntToStr(Length(w)));
  w := w + ', ' + 'world' + WideChar(33);
  Writeln(w);
  c := WideChar($3042);
  w := 'a' + c + 'b';
  Writeln(Codes(w));
  w[3] := WideChar($FF76);
  w[1] := 'z';
  Writeln(Codes(w));
  Writeln(IntToStr(Ord(w[2])) + ' ' + IntToStr(Ord(c)) + ' ' + IntToStr(SizeOf(WideString)) + ' ' + IntToStr(SizeOf(WideChar)));
  c := #$30A2;
  w := 'a'#$3044'b'#13;
  Writeln(Codes(c) + ' ' + Codes(w) + ' ' + Codes(#$FF76));
  // Comparison goes by UTF-16 code unit.
  w := 'abc'; w2 := 'abd';
  Writeln(BoolToStr(w < w2, True) + ' ' + BoolToStr(w = 'abc', True) + ' ' + BoolToStr(w2 >= w, True) + ' ' +
    BoolToStr(w <> 'ABC', True));
  w := WideChar($3042); w2 := WideChar($FF76);
  Writeln(BoolToStr(w < w2, True) + ' ' + BoolToStr(w > 'z', True));
  s := 'abc';
  Writeln(BoolToStr(s = WideString('abc'), True));
  // Routines.
  w := '  Mixed Case Text  ';
  Writeln('[' + Trim(w) + '] [' + UpperCase(w) + '] [' + LowerCase(w) + ']');
  w := 'one two three';
  Writeln(IntToStr(Pos('two', w)) + ' ' + IntToStr(Pos(WideString('x'), w)) + ' ' + Copy(w, 5, 3) + ' ' + Copy(w, 9, 100));
  Delete(w, 4, 4);
  Writeln(w);
  Insert(' and', w, 4);
  Writeln(w);
  SetLength(w, 3);
  Writeln(w + ' ' + IntToStr(Length(w)));
  SetLength(w, 5);
  Writeln(IntToStr(Length(w)));
  w := 'x' + WideChar($3042) + 'y';
  Writeln(IntToStr(Pos(WideString(WideChar($3042)), w)) + ' ' + Codes(Copy(w, 2, 2)));
  // Parameters, records, arrays, variants.
  Writeln(Shout('hey'));
  w := 'ab';
  Grow(w, 'cd');
  Grow(w, WideChar($3044));
  Writeln(Codes(w));
  SetLength(entries, 2);
  entries[0].Key := 'first';
  entries[1].Key := entries[0].Key + WideChar($30A2);
  entries[1].Count := Length(entries[1].Key);
  Writeln(entries[0].Key + ' ' + Codes(entries[1].Key) + ' ' + IntToStr(entries[1].Count));
  fixed[0] := 'p'; fixed[1] := fixed[0] + fixed[0];
  Writeln(fixed[1]);
  v := WideString('wide');
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v));
  w := v;
  Writeln(w);
  w := 'left';
  Writeln(Format('%s|%s|%5s', [w, WideChar($41), WideString('r')]));
  ch := 'Q';
  w := ch;
  w := w + ch;
  Writeln(w);
  // Bounds are checked like String's.
  try
    w := 'abc';
    i := 4;
    c := w[i];
    Writeln('no error');
  except
    on E: Exception do Writeln(E.ClassName + ': ' + E.Message);
  end;
end.
