procedure Inner;
begin
  try
    raise Exception.Create('inner');
  except
    Writeln('inner handled');
  end;
end;
var i: Integer;
begin
  try
    try
      i := 0;
      i := 1 div i;
    finally
      Inner;
    end;
  except
    on E: EConvertError do Writeln('no');
  end;
end.
