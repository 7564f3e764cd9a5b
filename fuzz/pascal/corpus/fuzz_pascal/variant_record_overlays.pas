{ The variants of a record share its slots: each kind of value written
  through one variant and read through another, copied, passed and held
  in arrays, reads back without fault. }
uses SysUtils;
type
  TKind = (kA, kB, kC);
  TAll = record
    Head: Int64;
    case Tag: TKind of
      kA: (D: Double; S: Single; E: Extended);
      kB: (I: Int64; B: Boolean; Ch: Char; W: WideChar; St: set of Byte);
      kC: (Cu: Currency; En: TKind;
           case Boolean of
             False: (Arr: array[0..2] of Byte);
             True: (Inner: record X, Y: Integer end));
  end;
var
  r, q: TAll;
  list: array of TAll;
  x: Extended;
  n: Int64;
  ok: Boolean;
begin
  r.D := 1e300;
  r.E := -1.5;
  x := r.E + r.D + r.S;
  n := r.I + Ord(r.B) + Ord(r.Ch) + Ord(r.W) + Ord(r.En) + r.Inner.X + r.Arr[2];
  ok := 5 in r.St;
  r.I := -1;
  if r.B then n := n + 1;
  try
    x := r.Cu + r.D;
  except
  end;
  q := r;
  SetLength(list, 3);
  list[1] := q;
  list[2].Tag := kC;
  list[2].Arr[1] := 7;
  n := n + list[2].Inner.X + SizeOf(TAll);
end.
