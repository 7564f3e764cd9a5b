{ A String leaked: `dyn1 := nil` loaded nil as a plain zero into a managed
  temporary that still held the copy of s2 stored to pt1.Name, and that
  String was never released. nil now releases what the register held. }
type
  TColor = (clRed, clGreen, clBlue, clBlack);
  TColors = set of TColor;
  TPoint = record
    Name: String;
  end;
  TInts = array of Integer;
  TIntFunc = function(x: Integer): Integer;
var
  f1: TIntFunc;
  k1, k2, k3: Integer;
  i2: Integer;
  s1: String;
  s2: String;
  ok1: Boolean;
  pt1: TPoint;
  dyn1: TInts;
function Twice(x: Integer): Integer;
begin
end;
function MakePoint(x, y: Integer; const name: String): TPoint;
begin
end;
function MakeInts(n: Integer): TInts;
begin
end;
function Fn2: TColors;
begin
  begin
    try
      begin
        repeat
        until (k1 >= 20) or False;
      end;
      try
      except
        begin
        end;
      end;
    finally
    end;
  end;
end;
function Fn3(out p4: Integer; var p5: String): Word;
begin
  try
      try
      finally
        pt1.Name := s2;
      end;
  finally
    try
      try
        dyn1 := nil;
      except
      end;
    except
      on E: EIntError do
      begin
        try
        finally
        end;
      end;
      on E: Exception do
      begin
      end;
    end;
  end;
end;
begin
  if Assigned(f1) then
  begin
    begin
      if ok1 then
      begin
      end
      else
      try
      except
        begin
        end;
      end;
    end
  end
  else
    s2 := Format('%d-%s', [CompareStr(s2, s1), AnsiUpperCase('1e400')]);
  for k1 := 2 to (Fn3(i2, s1) shl 25) do
  try
  except
    begin
    end;
  end;
end.