program procs_classrefs;
uses SysUtils, Classes;
type
  TExcClass = class of Exception;
  TEntry = record
    Name: String;
    Cls: TExcClass;
  end;
var
  cls, other: TExcClass;
  any: TClass;
  e: Exception;
  o: TObject;
  entries: array[0..2] of TEntry;
  i: Integer;

function Describe(c: TClass): String;
begin
  if c = nil then Result := 'nil' else Result := c.ClassName;
end;

function Make(c: TExcClass; const msg: String): Exception;
begin
  Result := c.Create(msg);
end;

begin
  cls := EConvertError;
  Writeln(cls.ClassName);
  e := cls.Create('made');
  Writeln(e.ClassName + ' ' + e.Message);
  if e is EConvertError then Writeln('is EConvertError');
  if e is cls then Writeln('is cls');
  other := EDivByZero;
  if not (e is other) then Writeln('not other');
  any := e.ClassType;
  Writeln(Describe(any));
  if any = EConvertError then Writeln('same class');
  if any <> cls then Writeln('wrong') else Writeln('equal refs');
  if cls.InheritsFrom(Exception) then Writeln('inherits Exception');
  if not cls.InheritsFrom(EIntError) then Writeln('not EIntError');
  if other.InheritsFrom(EIntError) then Writeln('EDivByZero inherits EIntError');
  if e.InheritsFrom(Exception) then Writeln('instance inherits');
  e.Free;
  o := TStringList.Create;
  any := o.ClassType;
  Writeln(Describe(any) + ' ' + o.ClassName);
  o.Free;
  any := nil;
  Writeln(Describe(any));
  if not Assigned(any) then Writeln('unassigned');

  entries[0].Name := 'convert'; entries[0].Cls := EConvertError;
  entries[1].Name := 'range'; entries[1].Cls := ERangeError;
  entries[2].Name := 'plain'; entries[2].Cls := Exception;
  for i := 0 to 2 do
  begin
    try
      raise entries[i].Cls.Create(entries[i].Name);
    except
      on x: EIntError do Writeln('int error ' + x.ClassName + ' ' + x.Message);
      on x: Exception do Writeln('other ' + x.ClassName + ' ' + x.Message);
    end;
  end;
  try
    raise Make(EAbort, 'via function');
  except
    on x: EAbort do Writeln(x.ClassName + ': ' + x.Message);
  end;
  cls := TExcClass(any);
  if cls = nil then Writeln('cast nil');
end.
