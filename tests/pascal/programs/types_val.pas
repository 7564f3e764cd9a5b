program TypesVal;
uses SysUtils;
var
  b: Byte;
  si: ShortInt;
  w: Word;
  sm: SmallInt;
  c: Cardinal;
  i64: Int64;
  i, k, code: Integer;
  line: String;

procedure Add(const What: String; V: Int64; Code: Integer);
begin
  line := line + ' ' + What + '=' + IntToStr(V) + '/' + IntToStr(Code);
end;

// Texts every reader takes alike; out-of-range values keep their low bits.
const
  Texts: array[0..13] of String = ('255', '256', '127', '128', '-128', '$FF', '$100', '65535', '65536',
    '-32768', '12x', ' 7', '', '7 ');
begin
  for k := 0 to High(Texts) do begin
    line := '[' + Texts[k] + ']';
    Val(Texts[k], si, code); Add('shortint', si, code);
    Val(Texts[k], sm, code); Add('smallint', sm, code);
    Val(Texts[k], i, code); Add('integer', i, code);
    if (Length(Texts[k]) = 0) or (Texts[k][1] <> '-') then begin
      Val(Texts[k], b, code); Add('byte', b, code);
      Val(Texts[k], w, code); Add('word', w, code);
      Val(Texts[k], c, code); Add('cardinal', c, code);
    end;
    Val(Texts[k], i64, code); Add('int64', i64, code);
    Writeln(line);
  end;
  line := 'int64';
  Val('9223372036854775807', i64, code); Add('max', i64, code);
  Val('9223372036854775808', i64, code); Add('over', i64, code);
  Val('-9223372036854775808', i64, code); Add('min', i64, code);
  Val('$FFFFFFFFFFFFFFFF', i64, code); Add('hex', i64, code);
  Val('$1FFFFFFFFFFFFFFFF', i64, code); Add('hexover', i64, code);
  Writeln(line);
  line := 'cardinal';
  Val('$FFFFFFFF', c, code); Add('hex', c, code);
  Val('2147483647', c, code); Add('maxint', c, code);
  Writeln(line);
end.
