{ A constant index of Low(Int64) into a static array whose low bound is 1:
  Compiler::indexValue (compile_expr.cpp:1627) computes idx - arrLow before
  the bounds check, a signed overflow (UBSan). The compile should report
  "Constant expression violates subrange bounds" without it. }
var a: array[1..2] of Integer;
begin
  a[Low(Int64)] := 0;
end.
