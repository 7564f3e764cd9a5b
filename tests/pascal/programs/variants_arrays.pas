program VariantsArrays;
{ Variant arrays: creation, element access in one and two dimensions,
  element types, copy on assignment, bounds, resizing and their errors. }
uses SysUtils, Variants;
var
  v, w, m: Variant;
  i, j: Integer;
  p: Pointer;

procedure Fails(const what: String; const E: Exception);
begin
  Writeln(what + ': ' + E.ClassName);
end;

function Describe(const a: Variant): String;
var d: Integer;
begin
  Result := VarTypeAsText(VarType(a)) + ' dims ' + IntToStr(VarArrayDimCount(a));
  for d := 1 to VarArrayDimCount(a) do
    Result := Result + ' [' + IntToStr(VarArrayLowBound(a, d)) + '..' + IntToStr(VarArrayHighBound(a, d)) + ']';
end;

begin
  v := VarArrayCreate([0, 4], varInteger);
  Writeln(IntToStr(VarType(v)) + ' ' + Describe(v) + ' ' + BoolToStr(VarIsArray(v), True));
  Writeln('fresh element: ' + IntToStr(VarType(v[0])) + ' ' + VarToStr(v[0]));
  for i := 0 to 4 do v[i] := i * i;
  { Elements take the array's type. }
  v[1] := '7';
  v[2] := 2.6;
  Writeln(VarToStr(v[1]) + ' ' + VarToStr(v[2]) + ' ' + IntToStr(VarType(v[2])) + ' ' + VarToStr(v[3] + v[4]));

  { Assignment copies: writing one leaves the other alone. }
  w := v;
  w[0] := 100;
  Writeln(VarToStr(v[0]) + ' ' + VarToStr(w[0]));

  m := VarArrayCreate([1, 2, 0, 2], varVariant);
  Writeln(IntToStr(VarType(m)) + ' ' + Describe(m) + ' ' + IntToStr(VarType(m[1, 0])));
  for i := 1 to 2 do
    for j := 0 to 2 do m[i, j] := IntToStr(i) + ':' + IntToStr(j);
  m[2, 2] := 3.5;
  Writeln(VarToStr(m[1, 2]) + ' ' + VarToStr(m[2, 2]) + ' ' + VarToStr(m[2, 0]) + ' ' + IntToStr(VarType(m[2, 2])));
  Writeln(VarToStr(VarArrayGet(m, [2, 1])));
  VarArrayPut(m, 'put', [2, 1]);
  Writeln(VarToStr(m[2, 1]) + ' ' + VarToStr(m[1, 1]));

  v := VarArrayOf([1, 'two', 3.5, True]);
  Writeln(Describe(v) + ' ' + VarToStr(v[1]) + ' ' + VarToStr(v[2]) + ' ' + IntToStr(VarType(v[3])));
  v := VarArrayOf([]);
  Writeln(Describe(v));

  { Nested: an element may itself be an array. }
  v := VarArrayCreate([0, 1], varVariant);
  v[0] := VarArrayOf([5, 6]);
  Writeln(VarToStr(v[0][1]) + ' ' + IntToStr(VarType(v[0])) + ' ' + BoolToStr(VarIsEmpty(v[1]), True));

  w := VarArrayCreate([0, 1], varInteger);
  w[1] := 11;
  VarArrayRedim(w, 3);
  Writeln(Describe(w) + ' ' + VarToStr(w[1]) + ' ' + VarToStr(w[3]));
  VarArrayRedim(w, 0);
  Writeln(Describe(w));

  v := VarArrayCreate([0, 1], varOleStr);
  v[0] := 12;
  Writeln(IntToStr(VarType(v[0])) + ' ' + VarToStr(v[0]) + ' ' + IntToStr(VarType(v[1])) + ' [' + VarToStr(v[1]) + ']');
  v := VarArrayCreate([0, 1], varBoolean);
  Writeln(VarToStr(v[0]) + ' ' + IntToStr(VarType(v[0])));
  v := VarArrayCreate([0, 2], varDouble);
  p := VarArrayLock(v);
  VarArrayUnlock(v);
  Writeln(BoolToStr(p <> nil, True) + ' ' + Describe(v) + ' ' + VarTypeAsText(varArray or varOleStr));
  Writeln(IntToStr(VarArrayDimCount(1)) + ' ' + BoolToStr(VarIsArray(1), True));

  try Writeln(VarToStr(m)); except on E: EVariantError do Writeln('as text: EVariantError'); end;
  try i := m; except on E: EVariantError do Writeln('as integer: EVariantError'); end;
  try Writeln(VarToStr(w[5])); except on E: Exception do Fails('index', E); end;
  try w[-1] := 1; except on E: Exception do Fails('index on write', E); end;
  try Writeln(VarToStr(m[1])); except on E: Exception do Fails('index count', E); end;
  try Writeln(IntToStr(VarArrayHighBound(m, 3))); except on E: Exception do Fails('dimension', E); end;
  try Writeln(IntToStr(VarArrayHighBound(1, 1))); except on E: Exception do Fails('not an array', E); end;
  try v := VarArrayCreate([0, 1], varString); except on E: Exception do Fails('string elements', E); end;
  try v := VarArrayCreate([0, 1, 2], varInteger); except on E: Exception do Fails('odd bounds', E); end;
  try v := m + 1; except on E: Exception do Fails('arithmetic', E); end;
end.
