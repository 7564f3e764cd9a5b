program ClassesProperties;
uses SysUtils;

type
  TBox = class
  private
    FWidth, FHeight: Integer;
    FItems: array of String;
    FLog: String;
    procedure SetWidth(Value: Integer);
    function GetArea: Integer;
    function GetItem(I: Integer): String;
    procedure SetItem(I: Integer; const Value: String);
    function GetCount: Integer;
  public
    property Width: Integer read FWidth write SetWidth;
    property Height: Integer read FHeight write FHeight;
    property Area: Integer read GetArea;
    property Log: String read FLog;
    property Count: Integer read GetCount;
    property Items[I: Integer]: String read GetItem write SetItem; default;
  end;

procedure TBox.SetWidth(Value: Integer);
begin
  if Value < 0 then Value := 0;
  FLog := FLog + 'w' + IntToStr(Value) + ';';
  FWidth := Value;
end;

function TBox.GetArea: Integer;
begin
  Result := Width * Height;
end;

function TBox.GetItem(I: Integer): String;
begin
  if I < Length(FItems) then Result := FItems[I] else Result := '?';
end;

procedure TBox.SetItem(I: Integer; const Value: String);
begin
  if I >= Length(FItems) then SetLength(FItems, I + 1);
  FItems[I] := Value;
end;

function TBox.GetCount: Integer;
begin
  Result := Length(FItems);
end;

var
  b: TBox;
  i: Integer;
begin
  b := TBox.Create;
  b.Width := 4;
  b.Height := 5;
  Writeln(IntToStr(b.Area));
  b.Width := -3;
  b.Height := b.Height + 1;
  Writeln(IntToStr(b.Width) + 'x' + IntToStr(b.Height));
  Writeln(b.Log);
  b[2] := 'two';
  b.Items[0] := 'zero';
  for i := 0 to b.Count - 1 do Writeln(IntToStr(i) + ': ' + b[i]);
  with b do
  begin
    Width := 7;
    Writeln(IntToStr(Area) + ' ' + Items[2]);
  end;
  b.Free;
end.
