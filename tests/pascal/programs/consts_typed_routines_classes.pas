program consts_typed_routines_classes;
type
  TFunc = function(X: Integer): Integer;
  TAnimal = class
    class function Sound: String; virtual;
  end;
  TDog = class(TAnimal)
    class function Sound: String; override;
  end;
  TAnimalClass = class of TAnimal;
  TProps = record
    Name: String;
    F: TFunc;
  end;

class function TAnimal.Sound: String; begin Result := '...'; end;
class function TDog.Sound: String; begin Result := 'Woof'; end;

function Twice(X: Integer): Integer; begin Result := X * 2; end;
function Square(X: Integer): Integer; begin Result := X * X; end;

const
  Op: TFunc = Twice;
  Ops: array[0..1] of TFunc = (Twice, Square);
  NoOp: TFunc = nil;
  Kind: TAnimalClass = TDog;
  Kinds: array[0..1] of TAnimalClass = (TAnimal, TDog);
  P: TProps = (Name: 'sq'; F: Square);
var
  I: Integer;
begin
  Writeln(Op(5));
  for I := 0 to 1 do Writeln(Ops[I](7));
  Writeln(Assigned(NoOp));
  Writeln(Kind.Sound, ' ', Kind.ClassName);
  for I := 0 to 1 do Writeln(Kinds[I].Sound);
  Writeln(P.Name, ' ', P.F(9));
end.
