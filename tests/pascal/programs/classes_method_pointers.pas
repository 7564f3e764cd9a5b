program ClassesMethodPointers;
uses SysUtils;

type
  TNotify = procedure(Sender: TObject) of object;
  TFormat = function(N: Integer): String of object;
  TMake = function: String of object;

  TWatcher = class
    FName: String;
    FCount: Integer;
    constructor Create(const AName: String);
    procedure Handler(Sender: TObject);
    function Show(N: Integer): String; virtual;
    class function Kind: String;
  end;

  TLoudWatcher = class(TWatcher)
    function Show(N: Integer): String; override;
  end;

  TTrigger = class
    FOnFire: TNotify;
    procedure Fire;
    property OnFire: TNotify read FOnFire write FOnFire;
  end;

var
  w: TWatcher;
  loud: TLoudWatcher;
  t: TTrigger;
  h: TNotify;
  f: TFormat;
  k: TMake;

constructor TWatcher.Create(const AName: String);
begin
  inherited Create;
  FName := AName;
end;

procedure TWatcher.Handler(Sender: TObject);
begin
  Inc(FCount);
  if Sender = nil then
    Writeln(FName + ' handled nil ' + IntToStr(FCount))
  else
    Writeln(FName + ' handled ' + Sender.ClassName + ' ' + IntToStr(FCount));
end;

function TWatcher.Show(N: Integer): String;
begin
  Result := FName + ':' + IntToStr(N);
end;

class function TWatcher.Kind: String;
begin
  Result := 'kind of ' + ClassName;
end;

function TLoudWatcher.Show(N: Integer): String;
begin
  Result := UpperCase(FName) + '!' + IntToStr(N * 10);
end;

procedure TTrigger.Fire;
begin
  if Assigned(FOnFire) then FOnFire(Self) else Writeln('nobody listens');
end;

procedure Call(Handler: TNotify; Sender: TObject);
begin
  Handler(Sender);
end;

begin
  w := TWatcher.Create('w');
  loud := TLoudWatcher.Create('loud');
  h := w.Handler;
  h(nil);
  h(w);
  Call(w.Handler, loud);
  Call(loud.Handler, nil);

  // Virtual methods are bound to the class of the instance when taken.
  f := w.Show;
  Writeln(f(1));
  f := loud.Show;
  Writeln(f(2));
  w.Free;
  w := loud;
  f := w.Show;
  Writeln(f(3));

  k := TWatcher.Kind;
  Writeln(k());
  k := loud.Kind;
  Writeln(k());

  t := TTrigger.Create;
  t.Fire;
  t.OnFire := loud.Handler;
  t.Fire;
  t.FOnFire := nil;
  if not Assigned(t.OnFire) then Writeln('cleared');
  t.Fire;
  h := loud.Handler;
  if Assigned(h) then h(t);
  h := nil;
  if not Assigned(h) then Writeln('nil again');
  t.Free;
  loud.Free;
end.
