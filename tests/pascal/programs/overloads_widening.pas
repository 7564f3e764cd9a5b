program overloads_widening;
uses SysUtils;

// Overloads that take an argument only after a conversion: the narrowest
// widening wins, and a constant is typed by its value.
function Pick(x: Integer): String; overload; begin Result := 'Integer'; end;
function Pick(x: Int64): String; overload; begin Result := 'Int64'; end;
function Pick(x: Double): String; overload; begin Result := 'Double'; end;

function Wide(x: Int64): String; overload; begin Result := 'Int64'; end;
function Wide(x: Extended): String; overload; begin Result := 'Extended'; end;
function Wide(x: Double): String; overload; begin Result := 'Double'; end;

function Two(a: Integer; b: Double): String; overload; begin Result := 'Integer,Double'; end;
function Two(a: Int64; b: Int64): String; overload; begin Result := 'Int64,Int64'; end;

var
  b: Byte;
  w: Word;
  si: ShortInt;
  c: Cardinal;
  q: Int64;
  s: Single;
  d: Double;
begin
  b := 1; w := 2; si := -3; c := 4; q := 5; s := 1.5; d := 2.5;
  Writeln('Byte ' + Pick(b));
  Writeln('Word ' + Pick(w));
  Writeln('ShortInt ' + Pick(si));
  Writeln('Cardinal ' + Pick(c));
  Writeln('Int64 ' + Pick(q));
  Writeln('Single ' + Pick(s));
  Writeln('Double ' + Pick(d));
  Writeln('7 ' + Pick(7));
  Writeln('$DEADBEEF ' + Pick($DEADBEEF));
  Writeln('Byte ' + Wide(b));
  Writeln('Single ' + Wide(s));
  Writeln('Byte,Byte ' + Two(b, b));
  Writeln('Cardinal,Byte ' + Two(c, b));
  Writeln(IntToHex(Int64(1) shl 62, 16));
  Writeln(IntToHex($DEADBEEF, 8));
end.
