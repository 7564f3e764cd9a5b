uses SysUtils, Variants;
var v, w: Variant; s: String; c: Char; i: Integer; d: Double;
begin
  v := 42; c := 'x';
  s := String(v) + String(c) + string('abc');
  Writeln(s);
  w := Variant(s);
  i := Integer(v) + 1;
  d := Double(v) / 8;
  Writeln(VarToStr(w) + ' ' + IntToStr(i) + ' ' + FloatToStr(d));
end.
