program ClassesExceptions;
uses SysUtils;

type
  EAppError = class(Exception);

  ECodeError = class(EAppError)
  private
    FCode: Integer;
  public
    constructor Create(ACode: Integer; const Msg: String);
    property Code: Integer read FCode;
  end;

  TResource = class
    FName: String;
    constructor Create(const AName: String);
    destructor Destroy; override;
  end;

var
  Log: String;

constructor ECodeError.Create(ACode: Integer; const Msg: String);
begin
  inherited Create('E' + IntToStr(ACode) + ': ' + Msg);
  FCode := ACode;
end;

constructor TResource.Create(const AName: String);
begin
  inherited Create;
  FName := AName;
  Log := Log + 'open ' + AName + ';';
end;

destructor TResource.Destroy;
begin
  Log := Log + 'close ' + FName + ';';
  inherited;
end;

procedure Work(Fail: Integer);
var
  r: TResource;
begin
  r := TResource.Create('r' + IntToStr(Fail));
  try
    if Fail = 1 then raise EAppError.Create('plain app error');
    if Fail = 2 then raise ECodeError.Create(42, 'coded');
    if Fail = 3 then raise EAppError.CreateFmt('formatted %d', [Fail]);
  finally
    r.Free;
  end;
end;

var
  k: Integer;
begin
  for k := 0 to 3 do
  begin
    Log := '';
    try
      Work(k);
      Writeln('ok');
    except
      on E: ECodeError do Writeln('code ' + IntToStr(E.Code) + ' ' + E.Message + ' ' + E.ClassName);
      on E: EAppError do Writeln('app ' + E.Message + ' ' + E.ClassName);
    end;
    Writeln(Log);
  end;
  try
    raise ECodeError.Create(7, 'as Exception');
  except
    on E: Exception do
      if E is EAppError then Writeln('is EAppError: ' + E.Message);
  end;
end.
