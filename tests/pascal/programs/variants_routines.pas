program VariantsRoutines;
{ The Variants unit's tests and conversions on simple values. }
uses SysUtils, Variants;
var
  v, n, e, one, half, s: Variant;
  t: TVarType;
  i: Integer;
  d: TDateTime;

function B(x: Boolean): String;
begin
  Result := BoolToStr(x, True);
end;

function Rel(r: TVariantRelationship): String;
begin
  case r of
    vrEqual: Result := 'eq';
    vrLessThan: Result := 'lt';
    vrGreaterThan: Result := 'gt';
  else
    Result := 'ne';
  end;
end;

begin
  n := Null;
  i := 1;
  one := i;
  half := 1.5;
  s := 'x';
  v := VarAsType('12', varInteger);
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v + 1));
  v := VarAsType(3.75, varString);
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v));
  v := VarAsType(one, varBoolean);
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v));
  v := VarAsType('2.5', varDouble);
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v));
  v := VarAsType(7, varInt64);
  Writeln(IntToStr(VarType(v)) + ' ' + VarToStr(v * 3));
  v := VarAsType(300, varByte);
  Writeln(IntToStr(VarType(v)) + ' ' + VarTypeAsText(VarType(v)) + ' ' + VarToStr(v));
  v := 5;
  VarClear(v);
  Writeln(B(VarIsEmpty(v)) + ' ' + B(VarIsClear(v)) + ' ' + IntToStr(VarType(v)));

  Writeln(Rel(VarCompareValue(1, 2)) + ' ' + Rel(VarCompareValue(2, 1)) + ' ' + Rel(VarCompareValue('a', 'a')) + ' ' +
    Rel(VarCompareValue(n, 1)) + ' ' + Rel(VarCompareValue(n, n)) + ' ' + Rel(VarCompareValue(e, 0)));
  d := EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 0, 0);
  v := VarFromDateTime(d);
  Writeln(IntToStr(VarType(v)) + ' ' + VarTypeAsText(VarType(v)) + ' ' + B(VarIsFloat(v)) + ' ' + B(VarIsNumeric(v)) + ' ' +
    FloatToStr(VarToDateTime(v)) + ' ' + FloatToStr(VarToDateTime(45000.5)) + ' ' + FloatToStr(VarToDateTime(one)));
  Writeln(B(VarInRange(5, 1, 10)) + ' ' + B(VarInRange(11, 1, 10)) + ' ' + B(VarInRange('b', 'a', 'c')));
  Writeln(B(VarIsByRef(v)) + ' ' + B(VarIsNull(n)) + ' ' + B(VarIsClear(n)) + ' ' + B(VarIsEmpty(n)));
  Writeln(B(VarIsFloat(half)) + ' ' + B(VarIsFloat(one)) + ' ' + B(VarIsNumeric(one)) + ' ' + B(VarIsNumeric(s)) + ' ' +
    B(VarIsNumeric(True)));
  Writeln(B(VarIsOrdinal(one)) + ' ' + B(VarIsOrdinal(half)) + ' ' + B(VarIsOrdinal(True)) + ' ' + B(VarIsStr(s)) + ' ' +
    B(VarIsStr(one)));
  Writeln(B(VarIsType(one, varInteger)) + ' ' + B(VarIsType(s, varString)) + ' ' + B(VarIsType(half, [varInteger, varDouble])) +
    ' ' + B(VarIsType(n, [varEmpty])));
  Writeln(B(VarSameValue(one, 1.0)) + ' ' + B(VarSameValue('a', 'A')) + ' ' + B(VarSameValue(n, n)) + ' ' +
    B(VarSameValue(n, 0)) + ' ' + B(VarSameValue('1', one)));
  Writeln(VarToStrDef(n, 'def') + ' [' + VarToStrDef(e, 'def') + '] ' + VarToStrDef(3, 'def'));
  t := VarType(half);
  Writeln(IntToStr(t) + ' ' + VarTypeAsText(t) + ' ' + VarTypeAsText(varEmpty) + ' ' + VarTypeAsText(varNull) + ' ' +
    VarTypeAsText(varBoolean) + ' ' + VarTypeAsText(varInt64) + ' ' + VarTypeAsText(varDate) + ' ' +
    VarTypeAsText(varCurrency) + ' ' + VarTypeAsText(varSingle) + ' ' + VarTypeAsText(varByte) + ' ' +
    VarTypeAsText(varVariant) + ' ' + VarTypeAsText(varSmallint) + ' ' + VarTypeAsText(varWord) + ' ' +
    VarTypeAsText(varLongWord) + ' ' + VarTypeAsText(varShortInt) + ' ' + VarTypeAsText(varString) + ' ' +
    VarTypeAsText(varOleStr) + ' ' + VarTypeAsText($FFF));
  Writeln(IntToStr(varArray) + ' ' + IntToStr(varTypeMask) + ' ' + IntToStr(varByRef) + ' ' + IntToStr(varOleStr) + ' ' +
    IntToStr(varVariant) + ' ' + IntToStr(varDate));
  try v := VarAsType('abc', varInteger); except on E: EVariantError do Writeln('cast: EVariantError'); end;
  try d := VarToDateTime(n); except on E: EVariantError do Writeln('null date: EVariantError'); end;
end.
