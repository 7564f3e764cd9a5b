program ListsContnrs;
uses SysUtils, Classes, Contnrs;

type
  PInt = ^Integer;
  TNoisy = class
    Name: String;
    constructor Create(const AName: String);
    destructor Destroy; override;
  end;

constructor TNoisy.Create(const AName: String);
begin
  Name := AName;
end;

destructor TNoisy.Destroy;
begin
  Writeln('destroy ' + Name);
  inherited;
end;

var
  owning, keeping: TObjectList;
  a, b, c, d: TNoisy;
  s: TObjectStack;
  q: TObjectQueue;
  ps: TStack;
  pq: TQueue;
  n: array[0..2] of Integer;
  i: Integer;

function Names(l: TObjectList): String;
var
  i: Integer;
begin
  Result := '';
  for i := 0 to l.Count - 1 do Result := Result + TNoisy(l[i]).Name + ' ';
end;

begin
  owning := TObjectList.Create;
  Writeln('owns ' + BoolToStr(owning.OwnsObjects, True));
  for i := 1 to 4 do owning.Add(TNoisy.Create('o' + IntToStr(i)));
  Writeln(Names(owning));
  owning.Delete(1);
  a := TNoisy(owning[0]);
  Writeln('removed at ' + IntToStr(owning.Remove(a)));
  b := TNoisy(owning.Extract(owning.Last));
  Writeln('extracted ' + b.Name + ', left ' + Names(owning));
  owning[0] := b;
  Writeln('put ' + Names(owning));
  owning.Insert(0, TNoisy.Create('o5'));
  Writeln(IntToStr(owning.IndexOf(b)) + ' ' + TNoisy(owning.First).Name);
  owning.Clear;
  Writeln('cleared ' + IntToStr(owning.Count));
  owning.Add(TNoisy.Create('o6'));
  owning.Free;
  Writeln('freed owning');

  keeping := TObjectList.Create(False);
  c := TNoisy.Create('k1');
  d := TNoisy.Create('k2');
  keeping.Add(c);
  keeping.Add(d);
  keeping.Delete(0);
  keeping.Free;
  Writeln('kept ' + c.Name + ' ' + d.Name);
  keeping := TObjectList.Create;
  keeping.OwnsObjects := False;
  keeping.Add(c);
  keeping.OwnsObjects := True;
  keeping.Add(d);
  keeping.Free;

  s := TObjectStack.Create;
  q := TObjectQueue.Create;
  for i := 1 to 3 do
  begin
    s.Push(TNoisy.Create('s' + IntToStr(i)));
    q.Push(TNoisy.Create('q' + IntToStr(i)));
  end;
  Writeln(IntToStr(s.Count) + ' ' + BoolToStr(s.AtLeast(3), True) + ' ' + BoolToStr(q.AtLeast(4), True));
  Writeln('peek ' + TNoisy(s.Peek).Name + ' ' + TNoisy(q.Peek).Name);
  while s.Count > 0 do
  begin
    a := TNoisy(s.Pop);
    b := TNoisy(q.Pop);
    Writeln('pop ' + a.Name + ' ' + b.Name);
    a.Free;
    b.Free;
  end;
  s.Free;
  q.Free;

  for i := 0 to 2 do n[i] := 100 + i;
  ps := TStack.Create;
  pq := TQueue.Create;
  for i := 0 to 2 do
  begin
    ps.Push(@n[i]);
    pq.Push(@n[i]);
  end;
  while pq.Count > 0 do
    Writeln(IntToStr(PInt(ps.Pop)^) + ' ' + IntToStr(PInt(pq.Pop)^));
  ps.Free;
  pq.Free;
end.
