program RecordsVariant;
uses SysUtils;

// The variants of a record share its storage. Here a field takes whole
// slots, so what one variant writes shows through another only where both
// are 8-byte values (Double, Int64, Currency, set in the same place), as
// below; fields smaller than 8 bytes (Integer, Byte, Char, Boolean, Single)
// and Extended overlaying others of another kind read back differently
// than in Free Pascal and are not shown. SizeOf follows Free Pascal's
// layout of records that are not packed.

type
  TKind = (skRect, skCircle, skRaw);

  TShape = record
    Id: Integer;
    case Kind: TKind of
      skRect: (Width, Height: Double);
      skCircle: (Radius: Double);
      skRaw: (Bits, More: Int64);
  end;

  TOverlay = record
    case Integer of
      0: (D: Double);
      1: (I: Int64);
      2: (C: Currency);
  end;

  TSmallFirst = record
    Flag: Byte;
    case Integer of
      0: (B: Byte);
      1: (X: Double);
  end;

  TNested = packed record
    Head: Int64;
    case Tag: Byte of
      0, 1: (P: Int64;
             case Boolean of
               False: (Q: Int64);
               True: (Z: Double));
      2: (E: Int64);
  end;

  TLetter = record
    case Ch: Char of
      'a': (Count: Int64);
      'b': ();
  end;

function Area(const S: TShape): Double;
begin
  case S.Kind of
    skRect: Result := S.Width * S.Height;
    skCircle: Result := 3 * S.Radius * S.Radius;
  else
    Result := -1;
  end;
end;

procedure Grow(var S: TShape; By: Double);
begin
  if S.Kind = skCircle then
    S.Radius := S.Radius + By
  else
    S.Width := S.Width + By;
end;

function Circle(R: Double): TShape;
begin
  Result.Id := 7;
  Result.Kind := skCircle;
  Result.Radius := R;
end;

var
  s, t: TShape;
  shapes: array[1..3] of TShape;
  dyn: array of TShape;
  o: TOverlay;
  n: TNested;
  l: TLetter;
  k: Integer;
  total: Double;

begin
  Writeln('sizes: ' + IntToStr(SizeOf(TShape)) + ' ' + IntToStr(SizeOf(TOverlay)) + ' ' +
    IntToStr(SizeOf(TSmallFirst)) + ' ' + IntToStr(SizeOf(TLetter)));

  o.D := 1.5;
  Writeln('double bits: ' + IntToStr(o.I));
  o.I := 4614253070214989087;
  Writeln('int64 as double: ' + FloatToStr(o.D));
  o.C := 12.5;
  Writeln('currency bits: ' + IntToStr(o.I));

  s.Id := 1;
  s.Kind := skRect;
  s.Width := 2;
  s.Height := 3;
  Writeln('rect: ' + FloatToStr(Area(s)) + ' radius ' + FloatToStr(s.Radius));
  Writeln('raw: ' + IntToStr(s.Bits) + ' ' + IntToStr(s.More));
  s.Kind := skCircle;
  Writeln('as circle: ' + FloatToStr(Area(s)));

  t := s;
  t.Radius := 10;
  Writeln('copy: ' + FloatToStr(s.Radius) + ' ' + FloatToStr(t.Radius) + ' ' + IntToStr(t.Id));
  Grow(t, 1);
  Writeln('var parameter: ' + FloatToStr(t.Radius));

  shapes[1] := Circle(1);
  shapes[2] := s;
  shapes[3].Kind := skRect;
  shapes[3].Width := 4;
  shapes[3].Height := 0.5;
  total := 0;
  for k := 1 to 3 do
    total := total + Area(shapes[k]);
  Writeln('array total: ' + FloatToStr(total) + ' id ' + IntToStr(shapes[1].Id));

  SetLength(dyn, 2);
  dyn[0] := Circle(2);
  dyn[1] := dyn[0];
  Grow(dyn[1], 1);
  Writeln('dynamic: ' + FloatToStr(dyn[0].Radius) + ' ' + FloatToStr(dyn[1].Radius));

  with s do
  begin
    Kind := skRaw;
    Bits := 42;
  end;
  Writeln('with: ' + IntToStr(s.Bits) + ' ' + FloatToStr(Area(s)));

  n.Head := 1;
  n.Tag := 1;
  n.P := 5;
  n.Z := 2.5;
  Writeln('nested: ' + IntToStr(n.E) + ' ' + IntToStr(n.Q) + ' ' + IntToStr(n.Tag));

  l.Ch := 'a';
  l.Count := 3;
  Writeln('char tag: ' + l.Ch + IntToStr(l.Count));
end.
