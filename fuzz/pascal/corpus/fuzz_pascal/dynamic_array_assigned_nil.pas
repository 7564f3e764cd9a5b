{ Assigning nil to a dynamic array that held elements leaked them: nil was
  loaded as a plain zero over the reference instead of releasing it. It now
  releases the array as SetLength(d, 0) does. }
var d: array of Integer;
begin
  SetLength(d, 4);
  d := nil;
end.
