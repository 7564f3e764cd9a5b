var l: TStringList; o: TObject;
begin
  l := TStringList.Create;
  l.AddObject('a', TObject(5));
  l.Objects[0] := TObject(Integer(l.Objects[0]) + 1);
  o := l.Objects[0];
  try Writeln(o.ClassName); except end;
  try if o is TStringList then Writeln('list'); except end;
  try TStringList(o).Add('x'); except end;
  try raise o; except end;
  l.Free;
end.
