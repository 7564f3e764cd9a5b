var sl: TStringList;
begin
  sl := TStringList.Create;
  sl.Free;
  sl.Add('x');
end.
