type
  TNotify = procedure(Sender: TObject) of object;
  TA = class
    F: Integer;
    procedure Tick(Sender: TObject); virtual;
  end;
procedure TA.Tick(Sender: TObject); begin Inc(F); end;
var a: TA; h: TNotify;
begin
  a := TA.Create;
  h := a.Tick;
  h(a);
  a.Free;
  try h(nil); except end;
  h := a.Tick;
end.
