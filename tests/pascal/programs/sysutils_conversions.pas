program SysUtilsConversions;
uses SysUtils;
var
  i: Integer;
  i64: Int64;
  b: Byte;
  e: Extended;
  d: Double;
  ok: Boolean;
  s: String;
begin
  // IntToHex shows an Integer as 32 bits and an Int64 as 64.
  i := -1; i64 := -1; b := 255;
  Writeln(IntToHex(i, 8) + ' ' + IntToHex(i64, 8) + ' ' + IntToHex(-1, 1) + ' ' + IntToHex(b, 1));
  Writeln(IntToHex(Int64(-2), 4) + ' ' + IntToHex(-255, 0) + ' ' + IntToHex(High(Int64), 1) + ' ' + IntToHex(Low(Integer), 1));
  Writeln(IntToHex(255, 4) + ' ' + IntToHex(0, 0));

  ok := TryStrToInt('  42', i);
  Writeln(BoolToStr(ok, True) + ' ' + IntToStr(i));
  ok := TryStrToInt('$1F', i);
  Writeln(BoolToStr(ok, True) + ' ' + IntToStr(i));
  Writeln(BoolToStr(TryStrToInt('12x', i), True) + ' ' + BoolToStr(TryStrToInt('', i), True) + ' ' + BoolToStr(TryStrToInt('0x10', i), True) + IntToStr(i));
  ok := TryStrToInt64('-9223372036854775808', i64);
  Writeln(BoolToStr(ok, True) + ' ' + IntToStr(i64));
  Writeln(BoolToStr(TryStrToInt64('9223372036854775808', i64), True));
  Writeln(IntToStr(StrToInt64Def('12345678901', 7)) + ' ' + IntToStr(StrToInt64Def('x', -7)) + ' ' + IntToStr(StrToIntDef('', 3)));

  ok := TryStrToFloat('1.5e3', e);
  Writeln(BoolToStr(ok, True) + ' ' + FloatToStr(e));
  ok := TryStrToFloat(' -0.25 ', d);
  Writeln(BoolToStr(ok, True) + ' ' + FloatToStr(d));
  Writeln(BoolToStr(TryStrToFloat('1,5', e), True) + ' ' + BoolToStr(TryStrToFloat('', e), True) + ' ' + BoolToStr(TryStrToFloat('1e', e), True));
  Writeln(FloatToStr(StrToFloatDef('2.5', 0)) + ' ' + FloatToStr(StrToFloatDef('abc', -1)));

  Writeln(FloatToStrF(1234.5678, ffFixed, 15, 2) + ' ' + FloatToStrF(1234.5678, ffNumber, 15, 1) + ' ' + FloatToStrF(1234.5678, ffGeneral, 3, 0));
  Writeln(FloatToStrF(1234.5678, ffExponent, 4, 2) + ' ' + FloatToStrF(0.000012345, ffGeneral, 15, 0));
  Writeln(FloatToStrF(2.5, ffFixed, 1, 0) + ' ' + FloatToStrF(1E20, ffFixed, 15, 2) + ' ' + FloatToStrF(-0.5, ffNumber, 15, 0));

  Writeln(BoolToStr(StrToBool('true'), True) + ' ' + BoolToStr(StrToBool('0'), True) + ' ' + BoolToStr(StrToBool('-3'), True));
  Writeln(BoolToStr(StrToBoolDef('maybe', True), True) + ' ' + BoolToStr(TryStrToBool('FALSE', ok), True) + ' ' + BoolToStr(ok, True));
  try
    StrToBool('yes');
  except
    on E: EConvertError do Writeln(E.ClassName);
  end;

  FmtStr(s, '%d-%s-%.2f', [7, 'x', 1.5]);
  Writeln(s);
end.
