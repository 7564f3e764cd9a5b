program procs_shortcircuit;
uses SysUtils;
var n: Integer;
function F(b: Boolean): Boolean;
begin
  n := n + 1;
  Result := b;
end;
function G: Boolean;
begin
  n := n + 10;
  Result := True;
end;

begin
  n := 0;
  // A constant left operand that decides the result skips the right one.
  if True or F(False) then Writeln('true or') else Writeln('wrong');
  if False and F(True) then Writeln('wrong') else Writeln('false and');
  Writeln(IntToStr(n));
  // One that leaves it open yields the right operand.
  if False or F(False) then Writeln('wrong') else Writeln('false or');
  if True and F(True) then Writeln('true and') else Writeln('wrong');
  Writeln(IntToStr(n));
  if (False and (n > 0)) or (True and (n = 2)) then Writeln('mixed');
  if True or False then Writeln('consts');
  if F(True) or F(True) then Writeln(IntToStr(n));
  if F(False) and F(True) then Writeln('wrong') else Writeln(IntToStr(n));
  // Parameterless functions as operands.
  if G and F(False) then Writeln('wrong') else Writeln(IntToStr(n));
  if F(True) or G then Writeln(IntToStr(n));
  if False or G then Writeln(IntToStr(n));
  if False and G then Writeln('wrong') else Writeln(IntToStr(n));
end.
