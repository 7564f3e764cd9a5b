{ Assigning nil to a dynamic array that holds elements leaks them: the block
  from allocArray (value.cpp), made by setArrayLength for SetLength, is never
  released (LeakSanitizer: direct leak, allocArray <- setArrayLength <-
  VM::execute <- VM::runMain). `d := nil` should release it like
  SetLength(d, 0). }
var d: array of Integer;
begin
  SetLength(d, 4);
  d := nil;
end.
