program ClassesMemberScope;
uses SysUtils;

type
  TShape = class
    Val: Integer;
    Str: String;
    Length: Double;
    constructor Create(AVal: Integer);
    constructor CreateDefault;
    destructor Destroy; override;
    procedure Inc;
    function Copy: String;
    procedure Show;
    procedure Reset;
    class function Kind: String; virtual;
    class function Describe: String;
  end;

  TSquare = class(TShape)
    class function Kind: String; override;
  end;

  TShapeClass = class of TShape;

var
  s: TShape;
  cls: TShapeClass;

// Outside the class the names are the System routines again.
function Chars(const S: String): String;
begin
  Result := IntToStr(Length(S)) + ' ' + Copy(S, 1, 2);
end;

constructor TShape.Create(AVal: Integer);
begin
  inherited Create;
  Val := AVal;
  Str := 'shape';
  Length := AVal / 2;
end;

// Another constructor called as a method of the object being made.
constructor TShape.CreateDefault;
begin
  Create(7);
  Str := Str + ' by default';
end;

destructor TShape.Destroy;
begin
  Writeln('destroy ' + IntToStr(Val));
  inherited Destroy;
end;

procedure TShape.Inc;
begin
  Val := Val + 10;
end;

function TShape.Copy: String;
begin
  Result := Str + '!';
end;

// Fields and methods named like System routines win inside methods.
procedure TShape.Show;
begin
  Inc;
  Writeln(IntToStr(Val) + ' ' + Str + ' ' + FloatToStr(Length) + ' ' + Copy);
  Writeln(Chars(Str));
  Writeln(Str);
end;

procedure TShape.Reset;
begin
  Writeln('reset ' + IntToStr(Val));
  Free;
end;

class function TShape.Kind: String;
begin
  Result := 'shape';
end;

class function TShape.Describe: String;
begin
  Result := Self.ClassName + ' is a ' + Kind + ' (' + Self.Kind + ')';
end;

class function TSquare.Kind: String;
begin
  Result := 'square';
end;

begin
  s := TShape.Create(3);
  s.Show;
  s.Reset;
  s := TShape.CreateDefault;
  s.Show;
  s.Free;
  Writeln(TShape.Describe);
  Writeln(TSquare.Describe);
  cls := TSquare;
  Writeln(cls.Describe);
  s := TSquare.Create(1);
  Writeln(s.Describe);
  s.Free;
end.
