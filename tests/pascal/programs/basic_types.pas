program basic_types;
uses SysUtils, Types;

// The basic types of System, Windows and Types: typed pointers, handles,
// PChar, TPoint, TSize and TRect with Point, Rect and Bounds.
{$IFDEF FPC}
type
  HWND = LongWord;  // Free Pascal declares it on Windows only
{$ENDIF}

var
  p: TPoint;
  r, b: TRect;
  sz: TSize;
  pc: PChar;
  s: String;
  i: Integer;
  pint: PInteger;
  d: Double;
  pd: PDouble;
  by: Byte;
  pb: PByte;
  w: Word;
  pw: PWord;
  c: Cardinal;
  pcard: PCardinal;
  h: THandle;
  wnd: HWND;
  lw: LongWord;
  dw: DWORD;

function Describe(const R: TRect): String;
begin
  Result := IntToStr(R.Left) + ' ' + IntToStr(R.Top) + ' ' + IntToStr(R.Right) + ' ' +
    IntToStr(R.Bottom);
end;

function Shout(Text: PChar): String;
begin
  Result := UpperCase(Text) + '!';
end;

begin
  p := Point(3, -4);
  Writeln(IntToStr(p.X) + ',' + IntToStr(p.Y));
  r := Rect(1, 2, 30, 40);
  Writeln(Describe(r));
  Writeln(IntToStr(r.TopLeft.X) + ',' + IntToStr(r.TopLeft.Y) + ' ' +
    IntToStr(r.BottomRight.X) + ',' + IntToStr(r.BottomRight.Y));
  r.BottomRight := Point(7, 8);
  r.TopLeft.Y := 9;
  Writeln(Describe(r));
  b := Bounds(10, 20, 5, 6);
  Writeln(Describe(b));
  b := Bounds(MaxInt, 0, 1, 0);
  Writeln(Describe(b));
  sz.cx := 2;
  sz.cy := 3;
  Writeln(IntToStr(sz.cx * sz.cy));
  Writeln(IntToStr(SizeOf(TPoint)) + ' ' + IntToStr(SizeOf(TRect)) + ' ' + IntToStr(SizeOf(TSize)));

  i := 5;
  pint := @i;
  pint^ := pint^ * 2;
  d := 1.5;
  pd := @d;
  pd^ := pd^ + 1;
  by := 255;
  pb := @by;
  pb^ := pb^ + 1;
  w := 65535;
  pw := @w;
  pw^ := pw^ - 1;
  c := 4000000000;
  pcard := @c;
  Writeln(IntToStr(i) + ' ' + FloatToStr(d) + ' ' + IntToStr(by) + ' ' + IntToStr(w) + ' ' +
    IntToStr(pcard^));
  lw := $FFFFFFFF;
  dw := lw;
  h := dw;
  wnd := h;
  Writeln(IntToStr(wnd) + ' ' + IntToStr(SizeOf(DWORD)) + ' ' + IntToStr(SizeOf(LongWord)));

  s := 'hello';
  pc := PChar(s);
  Writeln(pc);
  s := pc;
  Writeln(s + ' ' + IntToStr(Length(pc)) + ' ' + Shout(pc) + ' ' + Shout('lit'));
  s := 'ab'#0'cd';
  pc := PChar(s);
  s := pc;
  Writeln(s + ' ' + IntToStr(Length(s)));
  pc := nil;
  if pc = nil then Writeln('nil');
  s := pc;
  Writeln('[' + s + ']');
  pc := 'literal';
  if pc <> nil then Writeln(pc);
end.
