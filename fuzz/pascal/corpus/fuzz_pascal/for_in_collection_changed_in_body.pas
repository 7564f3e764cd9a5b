{ A for-in loop holds the string or dynamic array it walks: the body may
  resize, clear or reassign the variable, free the list or raise, and the
  loop neither reads freed memory nor leaks its hold. }
uses SysUtils, Classes;
type
  TRow = array[1..3] of Integer;
  TBox = class
    Row: TRow;
  end;
var
  a: array of Integer;
  rows: array of TRow;
  s, t: String;
  c: Char;
  k: Integer;
  sl: TStringList;
  b: TBox;
begin
  SetLength(a, 3);
  for k in a do SetLength(a, 0);
  SetLength(a, 2);
  for k in a do a := nil;
  s := 'abc';
  for c in s do s := s + s;
  SetLength(rows, 2);
  for k in rows[1] do SetLength(rows, 0);
  b := TBox.Create;
  for k in b.Row do b.Free;
  sl := TStringList.Create;
  sl.Add('x');
  sl.Add('y');
  for t in sl do sl.Clear;
  try
    for t in sl do ;
    sl.Add('z');
    for t in sl do sl.Free;
  except
  end;
  try
    SetLength(a, 5);
    for k in a do raise Exception.Create('out');
  except
  end;
  for k in [0, 255] do Inc(k);
end.
