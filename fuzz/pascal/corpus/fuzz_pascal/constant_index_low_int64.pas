{ A constant index of Low(Int64) into a static array whose low bound is 1
  overflowed while its offset was taken, before the bounds were checked
  (undefined behaviour). It is now the compiler message "Constant
  expression violates subrange bounds". }
var a: array[1..2] of Integer;
begin
  a[Low(Int64)] := 0;
end.
