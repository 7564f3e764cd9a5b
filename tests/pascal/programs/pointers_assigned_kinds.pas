program pointers_assigned_kinds;
uses SysUtils;
type
  TProc = procedure(X: Integer);
  TFunc = function: Integer;
  TNotify = procedure(Sender: TObject) of object;
  PInt = ^Integer;
  TRec = record
    A, B: Integer;
  end;
  PRec = ^TRec;
  TThing = class
    procedure Hit(Sender: TObject);
  end;

procedure TThing.Hit(Sender: TObject);
begin
end;

procedure Say(X: Integer);
begin
  Writeln('say ' + IntToStr(X));
end;

function Seven: Integer;
begin
  Result := 7;
end;

var
  I, Sum: Integer;
  R: TRec;
  P: PInt;
  PR: PRec;
  Ptr: Pointer;
  Pr1: TProc;
  F: TFunc;
  N: TNotify;
  T: TThing;
  O: TObject;
  C: TClass;
begin
  P := nil; PR := nil; Ptr := nil; Pr1 := nil; F := nil; N := nil; O := nil; C := nil;
  Writeln(BoolToStr(Assigned(P), True) + ' ' + BoolToStr(Assigned(PR), True) + ' ' +
    BoolToStr(Assigned(Ptr), True) + ' ' + BoolToStr(Assigned(Pr1), True) + ' ' +
    BoolToStr(Assigned(F), True) + ' ' + BoolToStr(Assigned(N), True) + ' ' +
    BoolToStr(Assigned(O), True) + ' ' + BoolToStr(Assigned(C), True));
  T := TThing.Create;
  P := @I; PR := @R; Ptr := @Sum; Pr1 := Say; F := Seven; N := T.Hit; O := T; C := TThing;
  Writeln(BoolToStr(Assigned(P), True) + ' ' + BoolToStr(Assigned(PR), True) + ' ' +
    BoolToStr(Assigned(Ptr), True) + ' ' + BoolToStr(Assigned(Pr1), True) + ' ' +
    BoolToStr(Assigned(F), True) + ' ' + BoolToStr(Assigned(N), True) + ' ' +
    BoolToStr(Assigned(O), True) + ' ' + BoolToStr(Assigned(C), True));
  if Assigned(Pr1) then Pr1(1);
  if Assigned(F) then Writeln(IntToStr(F()));
  T.Free;
end.
