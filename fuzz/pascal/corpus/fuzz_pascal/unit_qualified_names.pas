uses SysUtils, Math;
type
  TBox = class
    function Copy(a, b: Integer): String;
  end;
function TBox.Copy(a, b: Integer): String;
begin
  Result := System.Copy('abcdef', a, b);
end;
var
  i: System.LongInt;
  b: TBox;
begin
  System.Inc(i, Math.Max(2, 3));
  b := TBox.Create;
  try
    Writeln(b.Copy(i, 2) + SysUtils.IntToStr(System.Length('xy')));
    raise SysUtils.Exception.Create('x');
  except
    on E: SysUtils.Exception do Writeln(E.Message);
  end;
  b.Free;
end.
