program ListsTList;
uses SysUtils, Classes;

type
  PInt = ^Integer;
  TItem = class
    Name: String;
    constructor Create(const AName: String);
  end;

constructor TItem.Create(const AName: String);
begin
  Name := AName;
end;

var
  values: array[0..5] of Integer;
  l: TList;
  a, b, c: TItem;
  i: Integer;
  p: Pointer;

function ByValue(Item1, Item2: Pointer): Integer;
begin
  Result := PInt(Item1)^ - PInt(Item2)^;
end;

function ByName(Item1, Item2: Pointer): Integer;
begin
  Result := CompareText(TItem(Item1).Name, TItem(Item2).Name);
end;

procedure Show(const Title: String);
var
  i: Integer;
  s: String;
begin
  s := Title + ' (' + IntToStr(l.Count) + '):';
  for i := 0 to l.Count - 1 do
    if l[i] = nil then s := s + ' nil' else s := s + ' ' + IntToStr(PInt(l[i])^);
  Writeln(s);
end;

procedure ShowItems(const Title: String);
var
  i: Integer;
  s: String;
begin
  s := Title + ':';
  for i := 0 to l.Count - 1 do s := s + ' ' + TItem(l.Items[i]).Name;
  Writeln(s);
end;

begin
  for i := 0 to 5 do values[i] := (i * 7) mod 6 + 10 * i;
  l := TList.Create;
  try
    for i := 0 to 3 do Writeln(IntToStr(l.Add(@values[i])));
    Show('added');
    l.Insert(1, @values[4]);
    l.Insert(l.Count, @values[5]);
    Show('inserted');
    Writeln(IntToStr(l.IndexOf(@values[4])) + ' ' + IntToStr(l.IndexOf(@i)));
    l.Delete(0);
    Show('deleted');
    Writeln(IntToStr(l.Remove(@values[2])) + ' ' + IntToStr(l.Remove(@values[2])));
    Show('removed');
    l.Exchange(0, l.Count - 1);
    Show('exchanged');
    l.Move(0, 2);
    Show('moved');
    l.Sort(ByValue);
    Show('sorted');
    Writeln(IntToStr(PInt(l.First)^) + ' ' + IntToStr(PInt(l.Last)^));
    p := l.Extract(@values[3]);
    Writeln(IntToStr(PInt(p)^) + ' ' + IntToStr(l.Count));
    if l.Extract(@values[3]) = nil then Writeln('extracted nothing');
    l.Add(nil);
    l.Insert(0, nil);
    l.Add(@values[0]);
    Show('with nils');
    l.Pack;
    Show('packed');
    l.Count := 5;
    Show('count 5');
    l.Count := 2;
    Show('count 2');
    l.Capacity := 20;
    Writeln(IntToStr(l.Capacity) + ' ' + IntToStr(l.Count));
    l[1] := @values[5];
    Show('put');
    l.Clear;
    Writeln(IntToStr(l.Count));

    a := TItem.Create('pear');
    b := TItem.Create('apple');
    c := TItem.Create('fig');
    l.Add(a);
    l.Add(b);
    l.Add(c);
    l.Sort(ByName);
    ShowItems('by name');
    Writeln(TItem(l.First).Name + ' ' + TItem(l.Last).Name + ' ' + IntToStr(l.IndexOf(c)));
    a.Free;
    b.Free;
    c.Free;
  finally
    l.Free;
  end;
end.
