program StringListsCustomSort;
uses SysUtils, Classes;

var
  sl: TStringList;
  calls: Integer;

function ByLength(List: TStringList; Index1, Index2: Integer): Integer;
begin
  Inc(calls);
  Result := Length(List[Index1]) - Length(List[Index2]);
  if Result = 0 then Result := CompareStr(List[Index1], List[Index2]);
end;

function ByNumber(List: TStringList; Index1, Index2: Integer): Integer;
begin
  Result := StrToInt(List.Names[Index1]) - StrToInt(List.Names[Index2]);
  if Result = 0 then Result := CompareStr(List[Index1], List[Index2]);
end;

function Descending(List: TStringList; Index1, Index2: Integer): Integer;
begin
  Result := -AnsiCompareText(List[Index1], List[Index2]);
end;

function Failing(List: TStringList; Index1, Index2: Integer): Integer;
begin
  raise Exception.Create('cannot compare ' + List[Index1]);
end;

begin
  sl := TStringList.Create;
  try
    sl.CommaText := 'pear,fig,banana,kiwi,apple,date,plum';
    calls := 0;
    sl.CustomSort(ByLength);
    Writeln(sl.CommaText);
    if calls > 0 then Writeln('compared');
    sl.CommaText := '10=ten,2=two,33=thirty-three,1=one,2=again';
    sl.CustomSort(ByNumber);
    Writeln(sl.CommaText);
    sl.CustomSort(Descending);
    Writeln(sl.CommaText);
    sl.Sorted := True;
    sl.CustomSort(Descending);
    Writeln('sorted list stays ' + sl.CommaText);
    sl.Sorted := False;
    sl.Clear;
    sl.Add('only');
    sl.CustomSort(Failing);
    Writeln('one item needs no compare');
    sl.Add('two');
    try
      sl.CustomSort(Failing);
    except
      on E: Exception do Writeln('error: ' + E.Message);
    end;
  finally
    sl.Free;
  end;
end.
