var a: array[1..2] of Integer;
begin
  a[Low(Int64)] := 0;
end.
