program ClassesConstructorRaise;
uses SysUtils;

type
  TRes = class
    FName: String;
    constructor Create(const AName: String; Broken: Boolean);
    destructor Destroy; override;
  end;

  TChild = class(TRes)
    constructor Create(const AName: String);
    destructor Destroy; override;
  end;

  TOwner = class
    FPart: TRes;
    constructor Create;
    destructor Destroy; override;
  end;

var
  r: TRes;
  o: TOwner;

constructor TRes.Create(const AName: String; Broken: Boolean);
begin
  inherited Create;
  FName := AName;
  Writeln('create ' + AName);
  if Broken then raise Exception.Create('cannot make ' + AName);
  Writeln('made ' + AName);
end;

destructor TRes.Destroy;
begin
  Writeln('destroy ' + FName);
  inherited Destroy;
end;

constructor TChild.Create(const AName: String);
begin
  inherited Create(AName, AName = 'bad child');
  Writeln('child made');
end;

destructor TChild.Destroy;
begin
  Writeln('child destroy ' + FName);
  inherited Destroy;
end;

constructor TOwner.Create;
begin
  inherited Create;
  Writeln('owner');
  FPart := TRes.Create('part', True);
  Writeln('owner made');
end;

destructor TOwner.Destroy;
begin
  if FPart = nil then Writeln('owner destroy, no part') else Writeln('owner destroy');
  FPart.Free;
  inherited Destroy;
end;

function NameOf(const S: String): String;
begin
  if S = '' then raise Exception.Create('no name');
  Result := S;
end;

begin
  r := nil;
  try
    r := TRes.Create('bad', True);
  except
    on E: Exception do Writeln('caught: ' + E.Message);
  end;
  if r = nil then Writeln('r stays nil');
  try
    r := TChild.Create('bad child');
  except
    on E: Exception do Writeln('caught: ' + E.Message);
  end;
  // The arguments are read before the object exists: nothing to destroy.
  try
    r := TRes.Create(NameOf(''), False);
  except
    on E: Exception do Writeln('caught: ' + E.Message);
  end;
  try
    o := TOwner.Create;
  except
    on E: Exception do Writeln('caught: ' + E.Message);
  end;
  r := TChild.Create('good');
  r.Free;
end.
