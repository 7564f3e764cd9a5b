program ClassesBasic;
uses SysUtils;

type
  TCounter = class
    FCount: Integer;
    FName: String;
    constructor Create(const AName: String);
    destructor Destroy; override;
    procedure Bump(By: Integer);
    function Describe: String;
    function Clone: TCounter;
  end;

  TStepCounter = class(TCounter)
    FStep: Integer;
    constructor Create(const AName: String; AStep: Integer);
    destructor Destroy; override;
    procedure Tick;
  end;

var
  Log: String;

constructor TCounter.Create(const AName: String);
begin
  inherited Create;
  FName := AName;
  FCount := 0;
end;

destructor TCounter.Destroy;
begin
  Log := Log + '[destroy ' + FName + ']';
  inherited;
end;

procedure TCounter.Bump(By: Integer);
begin
  FCount := FCount + By;
end;

function TCounter.Describe: String;
begin
  Result := FName + '=' + IntToStr(FCount);
end;

function TCounter.Clone: TCounter;
var
  FName: String;
begin
  FName := Self.FName + '+';
  Result := TCounter.Create(FName);
  Result.FCount := FCount;
end;

constructor TStepCounter.Create(const AName: String; AStep: Integer);
begin
  inherited Create(AName);
  FStep := AStep;
end;

destructor TStepCounter.Destroy;
begin
  Log := Log + '[step ' + IntToStr(FStep) + ']';
  inherited Destroy;
end;

procedure TStepCounter.Tick;
begin
  Bump(FStep);
  Self.Bump(1);
end;

var
  a: TCounter;
  b: TStepCounter;
  o: TObject;
  i: Integer;
begin
  a := TCounter.Create('a');
  a.Bump(3);
  a.Bump(4);
  Writeln(a.Describe);
  a.FCount := 100;
  Writeln(IntToStr(a.FCount));
  b := TStepCounter.Create('b', 5);
  for i := 1 to 3 do b.Tick;
  Writeln(b.Describe);
  a := b.Clone;
  Writeln(a.Describe + ' ' + a.ClassName);
  a.Free;
  Log := '';
  a := TCounter.Create('a');
  Writeln(b.ClassName);
  o := b;
  Writeln(o.ClassName);
  if o is TCounter then Writeln('o is TCounter');
  if not (a is TStepCounter) then Writeln('a is not TStepCounter');
  Writeln((o as TCounter).Describe);
  a.Free;
  Writeln(Log);
  Log := '';
  o.Free;
  Writeln(Log);
  Log := '';
  a := TStepCounter.Create('c', 2);
  FreeAndNil(a);
  if a = nil then Writeln('nil after FreeAndNil');
  Writeln(Log);
end.
