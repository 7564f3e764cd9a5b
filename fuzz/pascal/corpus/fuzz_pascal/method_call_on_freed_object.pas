{ A method called through a reference to an object the script freed once
  handed the freed object to the host's routine (a segmentation fault). It
  now ends in the script error "Access violation". }
var sl: TStringList;
begin
  sl := TStringList.Create;
  sl.Free;
  sl.Add('x');
end.
