program procs_values;
uses SysUtils, Classes;
type
  TIntFunc = function(X: Integer): Integer;
  TNotify = procedure(const S: String);
  TAdder = function(const S: String): Integer of object;
  TDeleter = procedure(Index: Integer) of object;
  TApplier = function(h: TIntFunc; X: Integer): Integer;
  TOp = record
    Name: String;
    F: TIntFunc;
  end;
var
  f, g: TIntFunc;
  n: TNotify;
  ops: array[0..1] of TOp;
  list: TStringList;
  add: TAdder;
  del: TDeleter;
  i: Integer;
  ap: TApplier;

function Twice(X: Integer): Integer;
begin
  Result := X * 2;
end;

function Square(X: Integer): Integer;
begin
  Result := X * X;
end;

procedure Say(const S: String);
begin
  Writeln('say ' + S);
end;

function Apply(h: TIntFunc; X: Integer): Integer;
begin
  if Assigned(h) then Result := h(X) else Result := -1;
end;

function Pick(Big: Boolean): TIntFunc;
begin
  if Big then Result := Square else Result := Twice;
end;

function Current: TIntFunc;
begin
  Result := Square;
end;

procedure Fill(a: TAdder);
begin
  a('one');
  a('two');
end;

begin
  f := Twice;
  Writeln(IntToStr(f(5)));
  f := @Square;
  Writeln(IntToStr(f(5)));
  g := f;
  if @g = @f then Writeln('same routine');
  g := Twice;
  if @g <> @f then Writeln('different routines');
  Writeln(IntToStr(Apply(Twice, 7)) + ' ' + IntToStr(Apply(f, 7)) + ' ' + IntToStr(Apply(nil, 7)));
  Writeln(IntToStr(Pick(True)(3)) + ' ' + IntToStr(Pick(False)(3)));
  ap := Apply;
  Writeln(IntToStr(ap(Square, 9)) + ' ' + IntToStr(ap(Current, 2)));
  g := Current;
  Writeln(IntToStr(g(6)));
  f := nil;
  if not Assigned(f) then Writeln('nil function');
  if @f = nil then Writeln('equals nil');
  n := Say;
  n('hello');
  ops[0].Name := 'twice'; ops[0].F := Twice;
  ops[1].Name := 'square'; ops[1].F := Square;
  for i := 0 to 1 do Writeln(ops[i].Name + ' ' + IntToStr(ops[i].F(i + 4)));

  list := TStringList.Create;
  add := list.Add;
  Writeln(IntToStr(add('first')));
  Fill(list.Add);
  Fill(add);
  Writeln(IntToStr(list.Count) + ' ' + list.CommaText);
  del := list.Delete;
  del(0);
  del(1);
  Writeln(list.CommaText);
  if Assigned(add) then Writeln('add assigned');
  add := nil;
  if not Assigned(add) then Writeln('add cleared');
  list.Free;
end.
