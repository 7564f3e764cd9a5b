program statements_parenthesized;
uses SysUtils;
type
  TShape = class
    function Name: String; virtual;
  end;
  TLabelBox = class(TShape)
    FLines: String;
    procedure AddLine(const S: String);
    function Name: String; override;
  end;
  TRec = record
    A: Integer;
  end;
  PRec = ^TRec;

function TShape.Name: String; begin Result := 'shape'; end;
function TLabelBox.Name: String; begin Result := 'box'; end;
procedure TLabelBox.AddLine(const S: String);
begin
  FLines := FLines + S + ';';
end;

var
  S: TShape;
  R: TRec;
  P: PRec;
begin
  S := TLabelBox.Create;
  (S as TLabelBox).AddLine('one');
  (S as TLabelBox).AddLine('two');
  TLabelBox(S).AddLine('three');
  Writeln((S as TLabelBox).FLines);
  Writeln((S).Name);
  (S as TLabelBox).FLines := 'reset';
  Writeln(TLabelBox(S).FLines);
  P := @R;
  (P)^.A := 41;
  Inc((P^).A);
  Writeln(IntToStr(R.A));
  S.Free;
end.
