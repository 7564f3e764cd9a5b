type
  TInner = packed record b: Byte; i: Integer; w: Word; end;
  TOuter = record b: Byte; inner: TInner; s: set of 0..39; case Integer of 0: (d: Double); 1: (c: Char); end;
  TCells = packed array[0..2] of TOuter;
var
  c: TCells;
begin
  c[1].inner.i := SizeOf(TInner);
  Writeln(IntToStr(SizeOf(TOuter) + SizeOf(c) + c[1].inner.i));
end.
