program Exceptions;
uses SysUtils;
var
  i, n: Integer;
  log: String;

procedure Fail(const msg: String);
begin
  raise Exception.Create(msg);
end;

function Guarded(k: Integer): String;
begin
  Result := 'start';
  try
    if k = 1 then Exit;
    if k = 2 then Fail('two');
    Result := Result + '-body';
  finally
    Result := Result + '-finally';
  end;
end;

begin
  try
    Fail('first');
  except
    on E: Exception do Writeln('caught: ' + E.Message);
  end;
  try
    n := 0;
    i := 10 div n;
    Writeln('not reached');
  except
    on E: EConvertError do Writeln('wrong handler');
    on E: EDivByZero do Writeln('div: ' + E.Message);
  end;
  try
    i := StrToInt('abc');
  except
    on E: EConvertError do Writeln('convert error');
  end;
  Writeln(Guarded(0));
  Writeln(Guarded(1));
  try
    Writeln(Guarded(2));
  except
    on E: Exception do Writeln('after finally: ' + E.Message);
  end;
  try
    try
      Fail('inner');
    except
      on E: Exception do
      begin
        Writeln('handling ' + E.Message);
        raise;
      end;
    end;
  except
    on E: Exception do Writeln('re-raised ' + E.Message);
  end;
  log := '';
  for i := 1 to 5 do
  begin
    try
      if i = 2 then Continue;
      if i = 4 then Break;
      log := log + IntToStr(i);
    finally
      log := log + 'f';
    end;
  end;
  Writeln(log);
  try
    raise EConvertError.Create('custom');
  except
    on E: EDivByZero do Writeln('no');
    else Writeln('else branch');
  end;
  try
    Fail('plain');
  except
    Writeln('plain except');
  end;
  Writeln('end');
end.
