program ClassesDemo;
uses SysUtils, Classes;
var
  sl, other: TStringList;
  ms: TStringStream;
  i, idx: Integer;
  s: String;
begin
  sl := TStringList.Create;
  try
    sl.Add('banana');
    sl.Add('apple');
    sl.Add('cherry');
    Writeln(IntToStr(sl.Count) + ' ' + sl[0] + ' ' + sl.Strings[2]);
    sl.Sort;
    Writeln(sl.CommaText);
    sl.Sorted := True;
    if sl.Find('banana', idx) then Writeln('found at ' + IntToStr(idx));
    Writeln(IntToStr(sl.IndexOf('cherry')) + ' ' + IntToStr(sl.IndexOf('kiwi')));
    sl.Sorted := False;
    sl.Delete(0);
    sl.Insert(0, 'first');
    sl[1] := 'second';
    s := '';
    for i := 0 to sl.Count - 1 do s := s + sl[i] + ';';
    Writeln(s);
    sl.Clear;
    sl.CommaText := 'a=1,b=2,"c d=3"';
    Writeln(sl.Names[1] + ' ' + sl.Values['a'] + ' ' + sl.Values['c d'] + ' ' + IntToStr(sl.Count));
    sl.Values['b'] := '20';
    Writeln(sl.Text);
    other := TStringList.Create;
    other.Add('x');
    other.AddStrings(sl);
    Writeln(IntToStr(other.Count) + ' ' + other[3]);
    other.Free;
    ms := TStringStream.Create('hello world');
    Writeln(IntToStr(ms.Size) + ' ' + ms.ReadString(5));
    ms.Free;
  finally
    sl.Free;
  end;
end.
