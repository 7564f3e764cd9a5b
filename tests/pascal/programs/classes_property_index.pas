program classes_property_index;
uses SysUtils;
type
  TBounds = class
  private
    FCoords: array[0..3] of Integer;
    FNames: array[0..1] of String;
    function GetCoord(Index: Integer): Integer;
    procedure SetCoord(Index: Integer; Value: Integer);
    function GetName(Index: Integer): String;
    procedure SetName(Index: Integer; const Value: String);
    function GetCell(Row, Index: Integer): Integer;
  public
    property Left: Integer index 0 read GetCoord write SetCoord;
    property Top: Integer index 1 read GetCoord write SetCoord;
    property Right: Integer index 2 read GetCoord write SetCoord;
    property Bottom: Integer index 3 read GetCoord;
    property First: String index 0 read GetName write SetName;
    property Last: String index 1 read GetName write SetName;
    property Cells[Row: Integer]: Integer index 10 read GetCell;
  end;

function TBounds.GetCoord(Index: Integer): Integer;
begin
  Result := FCoords[Index];
end;

procedure TBounds.SetCoord(Index: Integer; Value: Integer);
begin
  FCoords[Index] := Value;
  if Index = 2 then FCoords[3] := Value * 2;
end;

function TBounds.GetName(Index: Integer): String;
begin
  Result := FNames[Index];
end;

procedure TBounds.SetName(Index: Integer; const Value: String);
begin
  FNames[Index] := Value + '!';
end;

function TBounds.GetCell(Row, Index: Integer): Integer;
begin
  Result := Row * 100 + Index;
end;

var
  B: TBounds;
begin
  B := TBounds.Create;
  B.Left := 5;
  B.Top := 7;
  B.Right := 20;
  Writeln(IntToStr(B.Left) + ' ' + IntToStr(B.Top) + ' ' + IntToStr(B.Right) + ' ' + IntToStr(B.Bottom));
  B.First := 'alpha';
  B.Last := 'omega';
  Writeln(B.First + ' ' + B.Last);
  Writeln(IntToStr(B.Cells[3]));
  with B do
  begin
    Left := Left + 1;
    Writeln(IntToStr(Left));
  end;
  B.Free;
end.
