program ClassesVirtual;
uses SysUtils;

type
  TShape = class;
  TShapeClass = class of TShape;

  TShape = class(TObject)
  private
    FName: String;
  protected
    function Kind: String; virtual;
  public
    constructor Create(const AName: String); virtual;
    function Area: Double; virtual; abstract;
    function Describe: String;
    class function Sides: Integer; virtual;
    class function Family: String;
  end;

  TSquare = class(TShape)
  public
    Side: Double;
    function Area: Double; override;
    function Kind: String; override;
    class function Sides: Integer; override;
  end;

  TCircle = class(TShape)
    Radius: Double;
    constructor Create(const AName: String); override;
    function Area: Double; override;
  end;

  TOdd = class(TShape)
    function Kind: String; reintroduce;
  end;

constructor TShape.Create(const AName: String);
begin
  FName := AName;
end;

function TShape.Kind: String;
begin
  Result := 'shape';
end;

function TShape.Describe: String;
begin
  Result := FName + ' (' + Kind + ', ' + ClassName + '): ' + FormatFloat('0.00', Area);
end;

class function TShape.Sides: Integer;
begin
  Result := 0;
end;

class function TShape.Family: String;
begin
  Result := 'shapes';
end;

function TSquare.Area: Double;
begin
  Result := Side * Side;
end;

function TSquare.Kind: String;
begin
  Result := 'square, ' + inherited Kind;
end;

class function TSquare.Sides: Integer;
begin
  Result := 4;
end;

constructor TCircle.Create(const AName: String);
begin
  inherited Create(AName);
  Radius := 1;
end;

function TCircle.Area: Double;
begin
  Result := 3.14159 * Radius * Radius;
end;

function TOdd.Kind: String;
begin
  Result := 'odd';
end;

function Make(C: TShapeClass; const AName: String): TShape;
begin
  Result := C.Create(AName);
end;

var
  shapes: array of TShape;
  s: TShape;
  sq: TSquare;
  cls: TShapeClass;
  i: Integer;
begin
  sq := TSquare.Create('sq');
  sq.Side := 3;
  SetLength(shapes, 3);
  shapes[0] := sq;
  shapes[1] := Make(TCircle, 'c');
  shapes[2] := TOdd.Create('odd');
  for i := 0 to 1 do Writeln(shapes[i].Describe);
  Writeln(IntToStr(TSquare.Sides) + ' ' + IntToStr(TShape.Sides) + ' ' + TSquare.Family);
  cls := TSquare;
  Writeln(IntToStr(cls.Sides) + ' ' + cls.ClassName);
  s := shapes[1];
  Writeln(FormatFloat('0.000', TCircle(s).Radius));
  Writeln(s.ClassType.ClassName);
  if s.ClassType = TCircle then Writeln('ClassType is TCircle');
  if s is TCircle then Writeln('s is TCircle');
  try
    Writeln(shapes[2].Describe);
  except
    on E: EAbstractError do Writeln('caught ' + E.ClassName);
  end;
  try
    sq := s as TSquare;
    Writeln('no error');
  except
    on E: EInvalidCast do Writeln('EInvalidCast');
  end;
  for i := 0 to 2 do shapes[i].Free;
end.
