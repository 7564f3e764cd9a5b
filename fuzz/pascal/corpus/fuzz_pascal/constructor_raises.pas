type
  TA = class
    S: String;
    constructor Create(N: Integer);
    destructor Destroy; override;
  end;
constructor TA.Create(N: Integer);
begin
  S := IntToStr(N);
  if N > 1 then raise Exception.Create(S);
  Create(N + 1);
end;
destructor TA.Destroy; begin S := ''; inherited Destroy; end;
var a: TA;
begin
  try a := TA.Create(0); except end;
  try a := TA.Create(StrToInt('x')); except end;
end.
