{ A method call through a reference to a freed host object. The native
  method casts the freed object (dynamic_cast in listOf, lib_classes.cpp:21;
  the same in asException, lib_exceptions.cpp:12, for Exception.Message):
  UBSan reports an invalid vptr, then SEGV in __dynamic_cast. A second Free
  is already caught; a call should end in a script error the same way. }
var sl: TStringList;
begin
  sl := TStringList.Create;
  sl.Free;
  sl.Add('x');
end.
