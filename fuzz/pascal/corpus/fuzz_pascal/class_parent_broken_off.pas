type
  TA = class
    constructor C)x;
  end;
  TB = class(TA)
    n: Integer;
  end;
var b: TB;
begin
  b := TB.Create;
  b.n := 1;
end.
