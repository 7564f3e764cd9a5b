program TypesShortString;
uses SysUtils;
type
  TName = string[5];
  TRec = record
    code: string[3];
    n: Integer;
  end;
var
  a: string[4];
  b: TName;
  r: TRec;
  s: String;
  i: Integer;
  x: Int64;
  names: array[1..2] of string[2];

procedure Show(t: TName);
begin
  Writeln('[' + t + '] ' + IntToStr(Length(t)));
end;

function Short: TName;
begin
  Result := 'abcdefgh';
end;

begin
  a := 'abcdefg';
  Writeln(a + ' ' + IntToStr(Length(a)));
  b := 'hello world';
  Writeln(b);
  s := 'longer text';
  b := s;
  Writeln(b);
  a := 'xy';
  Writeln(a + ' ' + IntToStr(Length(a)));
  a := a + 'zzzz';
  Writeln(a);
  r.code := 'ABCDEF';
  Writeln(r.code);
  Show('1234567');
  Writeln(Short);
  names[1] := 'abc';
  names[2] := 'q';
  Writeln(names[1] + names[2]);
  b := 'abc';
  b := b + b;
  Writeln(b);
  i := 1 shl 31;
  Writeln(IntToStr(i));
  x := Cardinal(1 shl 31);
  Writeln(IntToStr(x));
  x := Int64(1) shl 40;
  Writeln(IntToStr(x));
  i := 1 shl 30;
  Writeln(IntToStr(i));
  Writeln(IntToStr(1 shl 31 shr 31));
end.
