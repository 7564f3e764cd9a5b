program SysUtilsExceptions;
uses SysUtils, Classes;
var
  e: Exception;

procedure Show(x: Exception);
begin
  Writeln(x.ClassName + ' [' + x.Message + '] ' + IntToStr(x.HelpContext));
end;

begin
  e := Exception.CreateFmt('x=%d y=%s', [5, 'a']);
  Show(e);
  e.Free;
  e := Exception.CreateHelp('help', 42);
  Show(e);
  e.HelpContext := 7;
  Writeln(IntToStr(e.HelpContext));
  e.Free;
  try
    raise EConvertError.CreateFmtHelp('value %d of %s', [7, 'x'], 9);
  except
    on x: EConvertError do Show(x);
  end;
  try
    raise EOverflow.CreateFmt('%.1f%%', [12.25]);
  except
    on x: EMathError do Show(x);
  end;
  try
    Abort;
  except
    on x: EAbort do Show(x);
  end;
  try
    StrToInt('z');
  except
    on x: Exception do Writeln(x.ClassName + ' ' + IntToStr(x.HelpContext));
  end;
  Writeln(BoolToStr(EUnderflow.InheritsFrom(EMathError), True) + ' ' + BoolToStr(EReadError.InheritsFrom(EStreamError), True) + ' ' + BoolToStr(EOSError.InheritsFrom(Exception), True));
end.
