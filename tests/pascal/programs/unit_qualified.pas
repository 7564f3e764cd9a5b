program UnitQualified;
uses SysUtils, Classes, Math, StrUtils;

// Names a program declares hide the library's; a unit qualifier reaches
// the library's all the same.
type
  TText = class
    FText: String;
    constructor Create(const AText: String);
    function Copy(From, Count: Integer): String;
    function Length: Integer;
  end;

constructor TText.Create(const AText: String);
begin
  inherited Create;
  FText := AText;
end;

function TText.Copy(From, Count: Integer): String;
begin
  Result := '[' + System.Copy(FText, From, Count) + ']';
end;

function TText.Length: Integer;
begin
  Result := System.Length(FText) * 10;
end;

function IntToStr(n: Integer): String;
begin
  Result := 'own ' + SysUtils.IntToStr(n);
end;

function Max(a, b: Integer): Integer;
begin
  Result := Math.Min(a, b);
end;

procedure Inc(var n: Integer);
begin
  System.Inc(n, 100);
end;

var
  t: TText;
  i: System.LongInt;
  list: Classes.TStringList;
  d: System.Double;
begin
  t := TText.Create('abcdef');
  Writeln(t.Copy(2, 3));
  Writeln(SysUtils.IntToStr(t.Length));
  t.Free;
  Writeln(IntToStr(5));
  Writeln(SysUtils.IntToStr(Max(1, 2)) + ' ' + SysUtils.IntToStr(Math.Max(1, 2)));
  i := 1;
  Inc(i);
  System.Inc(i);
  Writeln(SysUtils.IntToStr(i));
  Writeln(StrUtils.LeftStr('qualified', 4) + StrUtils.RightStr('names', 2));
  d := System.Sqr(1.5);
  Writeln(FloatToStr(d));
  list := Classes.TStringList.Create;
  try
    list.Add('one');
    list.Add('two');
    Writeln(SysUtils.IntToStr(list.Count) + ' ' + list[1]);
    if list is Classes.TStringList then Writeln('is a TStringList');
  finally
    list.Free;
  end;
  try
    raise SysUtils.Exception.Create('qualified raise');
  except
    on E: SysUtils.Exception do Writeln(E.ClassName + ': ' + E.Message);
  end;
end.
