program ClassesListObjects;
uses SysUtils, Classes;

type
  TItem = class
    FValue: Integer;
    constructor Create(AValue: Integer);
    destructor Destroy; override;
    function Describe: String; virtual;
  end;

  TBigItem = class(TItem)
    function Describe: String; override;
  end;

var
  L, Codes: TStringList;
  i: Integer;
  kept: TItem;

constructor TItem.Create(AValue: Integer);
begin
  inherited Create;
  FValue := AValue;
end;

destructor TItem.Destroy;
begin
  Writeln('destroy ' + IntToStr(FValue));
  inherited Destroy;
end;

function TItem.Describe: String;
begin
  Result := 'item ' + IntToStr(FValue);
end;

function TBigItem.Describe: String;
begin
  Result := 'big item ' + IntToStr(FValue);
end;

begin
  L := TStringList.Create;
  L.AddObject('one', TItem.Create(1));
  L.AddObject('two', TBigItem.Create(2));
  L.Add('none');
  for i := 0 to L.Count - 1 do
    if L.Objects[i] is TItem then
      Writeln(L[i] + ': ' + TItem(L.Objects[i]).Describe)
    else if L.Objects[i] = nil then
      Writeln(L[i] + ': nil');
  if L.Objects[1] is TBigItem then Writeln('two is big');
  if not (L.Objects[0] is TBigItem) then Writeln('one is not big');
  Writeln((L.Objects[1] as TItem).Describe);
  L.Objects[2] := TItem.Create(3);
  Writeln(TItem(L.Objects[2]).Describe);

  // Freeing the list leaves its objects alone.
  kept := TItem(L.Objects[0]);
  L.Free;
  Writeln(kept.Describe);
  // An object's address as a 64-bit integer makes its way back.
  Writeln(TItem(TObject(Int64(kept))).Describe);
  kept.Free;

  // Integers kept in Objects[] and read back.
  Codes := TStringList.Create;
  Codes.AddObject('red', TObject(255));
  Codes.AddObject('minus', TObject(-7));
  Codes.AddObject('zero', TObject(0));
  Codes.Objects[0] := TObject(Integer(Codes.Objects[0]) + 1);
  for i := 0 to Codes.Count - 1 do
    Writeln(Codes[i] + ' = ' + IntToStr(Integer(Codes.Objects[i])));
  if Codes.Objects[2] = nil then Writeln('zero is nil');
  Codes.Free;
end.
