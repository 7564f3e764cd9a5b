program classes_tobject_class_methods;
uses SysUtils, Classes;
type
  TAnimal = class
  end;
  TDog = class(TAnimal)
  end;
  TPuppy = class(TDog)
  end;
  TAnimalClass = class of TAnimal;

procedure Show(C: TClass);
begin
  Write(C.ClassName);
  C := C.ClassParent;
  while C <> nil do
  begin
    Write(' < ', C.ClassName);
    C := C.ClassParent;
  end;
  Writeln;
end;

var
  A: TAnimal;
  K: TAnimalClass;
  L: TStringList;
begin
  A := TPuppy.Create;
  Show(A.ClassType);
  Show(TDog);
  Writeln(A.ClassName, ' ', A.ClassParent.ClassName, ' ', A.ClassType.ClassName);
  Writeln(A.InheritsFrom(TDog), ' ', A.InheritsFrom(TAnimal), ' ', TDog.InheritsFrom(TPuppy));
  Writeln(A.ClassNameIs('tpuppy'), ' ', A.ClassNameIs('TDog'), ' ', TDog.ClassNameIs('TDOG'));
  K := TDog;
  Writeln(K.ClassName, ' ', K.ClassParent.ClassName, ' ', K.InheritsFrom(TAnimal));
  Writeln(TObject.ClassParent = nil, ' ', TAnimal.ClassParent = TObject);
  Writeln(A.ClassType = TPuppy, ' ', A.ClassType.ClassParent = TDog);
  L := TStringList.Create;
  Writeln(L.InheritsFrom(TStrings), ' ', L.ClassNameIs('TStringList'));
  L.Free;
  A.Free;
end.
