// Classes declared in scripts as the engine alone judges them: objects used
// after Free, abstract calls and declaration errors end in script errors,
// never in a crash, and objects left alive go with the program.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

const char* const kNode =
    "type\n"
    "  TNode = class\n"
    "    FName: String;\n"
    "    constructor Create(const AName: String);\n"
    "    function Name: String; virtual;\n"
    "    procedure Changed(Sender: TObject);\n"
    "    property Title: String read FName write FName;\n"
    "  end;\n"
    "constructor TNode.Create(const AName: String); begin FName := AName; end;\n"
    "function TNode.Name: String; begin Result := FName; end;\n"
    "procedure TNode.Changed(Sender: TObject); begin Writeln('changed ' + FName); end;\n"
    "var n, m: TNode; l: TStringList; turn: Integer;\n"
    "  h: procedure(Sender: TObject) of object;\n";

struct AfterFreeCase {
  const char* name;
  const char* statement;     // n has been freed
  const char* between = "";  // run between Free and the statement
};

class AfterFreeTest : public testing::TestWithParam<AfterFreeCase> {};

TEST_P(AfterFreeTest, IsAnAccessViolationTheScriptCanCatch) {
  ScriptHost host;
  std::string body = std::string("begin\n  n := TNode.Create('a');\n  m := n;\n  n.Free;\n") +
                     GetParam().between + "  try\n    " + GetParam().statement +
                     ";\n    Writeln('no error');\n"
                     "  except\n    on E: EAccessViolation do Writeln(E.ClassName + ': ' + "
                     "E.Message);\n  end;\nend.";
  EXPECT_EQ(host.run(kNode + body), "EAccessViolation: Access violation\n");
}

const std::vector<AfterFreeCase> kAfterFree = {
    {"FieldRead", "Writeln(m.FName)"},
    {"FieldWrite", "m.FName := 'b'"},
    {"VirtualCall", "Writeln(m.Name)"},
    {"Property", "Writeln(m.Title)"},
    {"NilField", "n := nil; Writeln(n.FName)"},
    {"InAList", "l := TStringList.Create; l.AddObject('a', m); Writeln(TNode(l.Objects[0]).Name)"},
    {"Is", "if m is TNode then Writeln('node')"},
    {"As", "Writeln((m as TNode).FName)"},
    {"HostMethod", "Writeln(m.ClassName)"},
    {"HostArgument", "l := TStringList.Create; l.AddStrings(TStrings(TObject(m)))"},
    {"MethodPointer", "h := m.Changed; h(nil)"},
    {"Raise", "raise m"}};

// The same, after so many other objects came and went that the memory n
// had has been through reuse.
std::vector<AfterFreeCase> afterManyFrees(std::vector<AfterFreeCase> cases) {
  for (AfterFreeCase& c : cases)
    c.between = "  for turn := 1 to 70000 do TNode.Create('x').Free;\n";
  return cases;
}

std::string caseName(const testing::TestParamInfo<AfterFreeCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Classes, AfterFreeTest, testing::ValuesIn(kAfterFree), caseName);
INSTANTIATE_TEST_SUITE_P(LongAfterFree, AfterFreeTest,
                         testing::ValuesIn(afterManyFrees(kAfterFree)), caseName);

// Once its memory holds an object of another class, a reference kept past
// Free finds that object, as it would in Delphi, but reaches it only as
// what it is: never through the fields or virtual methods of the class it
// was declared with.
TEST(Classes, AReferenceKeptPastFreeNeverReachesAnotherClassAsItsOwn) {
  ScriptHost host;
  std::string source = std::string(kNode) +
                       "type TOther = class FCount: Integer; end;\n"
                       "var a: array of TObject;\n"
                       "begin\n"
                       "  n := TNode.Create('a'); m := n; n.Free;\n"
                       // Frees enough to take m's memory out of quarantine,
                       // then makes objects of another class that reuse it.
                       "  SetLength(a, 66000);\n"
                       "  for turn := 0 to High(a) do a[turn] := TNode.Create('x');\n"
                       "  for turn := 0 to High(a) do a[turn].Free;\n"
                       "  for turn := 0 to High(a) do a[turn] := TOther.Create;\n"
                       "  Writeln(m.ClassName);\n"
                       "  if m is TNode then Writeln('a node') else Writeln('not a node');\n"
                       "  try Writeln(m.FName); except on E: Exception do Writeln('field: ' + "
                       "E.Message); end;\n"
                       "  try Writeln(m.Name); except on E: Exception do Writeln('virtual: ' + "
                       "E.Message); end;\n"
                       "  for turn := 0 to High(a) do a[turn].Free;\n"
                       "end.";
  EXPECT_EQ(host.run(source),
            "TOther\nnot a node\nfield: Access violation\nvirtual: Access violation\n");
}

// An integer kept as an object (TObject(5), the Objects[] idiom) is no
// object: using it as one is an access violation, as in Delphi, and never
// reaches memory.
INSTANTIATE_TEST_SUITE_P(
    IntegerAsObject, AfterFreeTest,
    testing::Values(AfterFreeCase{"VirtualCall", "Writeln(TNode(TObject(5)).Name)"},
                    AfterFreeCase{"Field", "Writeln(TNode(TObject(5)).FName)"},
                    AfterFreeCase{"Is", "if TObject(5) is TNode then Writeln('node')"},
                    AfterFreeCase{"As", "Writeln((TObject(5) as TNode).FName)"},
                    AfterFreeCase{"ClassName", "Writeln(TObject(-3).ClassName)"},
                    AfterFreeCase{"HostMethod", "TStringList(TObject(5)).Add('x')"},
                    AfterFreeCase{"HostArgument",
                                  "l := TStringList.Create; l.AddStrings(TStrings(TObject(5)))"},
                    AfterFreeCase{"Raise", "raise TObject(5)"},
                    AfterFreeCase{"Free", "TObject(5).Free"}),
    caseName);

TEST(Classes, AbstractCallEndsTheRunWithAbstractError) {
  ScriptHost host;
  EXPECT_EQ(host.run("type\n"
                     "  TBase = class\n"
                     "    procedure Run; virtual; abstract;\n"
                     "  end;\n"
                     "var b: TBase;\n"
                     "begin\n"
                     "  b := TBase.Create;\n"
                     "  b.Run;\n"
                     "end."),
            "error: Abstract Error");
  EXPECT_EQ(host.engine.runtimeError().row, 8);
}

// The object is destroyed on the way out, and the error still points at
// the raise inside the constructor, not at the call.
TEST(Classes, AnExceptionLeavingAConstructorIsReportedWhereItWasRaised) {
  ScriptHost host;
  EXPECT_EQ(host.run("type\n"
                     "  TPart = class\n"
                     "    constructor Create;\n"
                     "    destructor Destroy; override;\n"
                     "  end;\n"
                     "constructor TPart.Create;\n"
                     "begin raise Exception.Create('boom'); end;\n"
                     "destructor TPart.Destroy;\n"
                     "begin Writeln('destroyed'); inherited; end;\n"
                     "var p: TPart;\n"
                     "begin\n"
                     "  p := TPart.Create;\n"
                     "end."),
            "destroyed\nerror: boom");
  EXPECT_EQ(host.engine.runtimeError().row, 7);
}

// Run under the leak checker: strings in fields, objects that refer to each
// other and objects of an exception class are all left for the engine.
TEST(Classes, ObjectsAliveAtTheEndGoWithTheProgram) {
  ScriptHost host;
  std::string source = std::string(kNode) +
                       "type EOwn = class(Exception) FExtra: String; end;\n"
                       "var k: Integer; e: EOwn;\n"
                       "begin\n"
                       "  for k := 1 to 100 do begin\n"
                       "    n := TNode.Create('node ' + IntToStr(k));\n"
                       "    m := TNode.Create(n.Name + ' copy');\n"
                       "  end;\n"
                       "  e := EOwn.Create('kept');\n"
                       "  e.FExtra := e.Message + ' too';\n"
                       "  Writeln(m.Name + ' ' + e.FExtra);\n"
                       "end.";
  EXPECT_EQ(host.run(source), "node 100 copy kept too\n");
  EXPECT_EQ(host.run(source), "node 100 copy kept too\n");
}

struct DeclarationErrorCase {
  const char* name;
  const char* source;
  const char* message;
};

class DeclarationErrorTest : public testing::TestWithParam<DeclarationErrorCase> {};

TEST_P(DeclarationErrorTest, IsReportedWhereItIs) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, DeclarationErrorTest,
    testing::Values(
        DeclarationErrorCase{
            "OverrideWithoutVirtual",
            "type TA = class procedure P; end;\n"
            "  TB = class(TA) procedure P; override; end;\n"
            "procedure TA.P; begin end;\nprocedure TB.P; begin end;\nbegin end.",
            "[Error] (2:31): There is no method in an ancestor class to be overridden"},
        DeclarationErrorCase{"InheritedAbstract",
                             "type TA = class procedure P; virtual; abstract; end;\n"
                             "  TB = class(TA) procedure P; override; end;\n"
                             "procedure TB.P; begin inherited; end;\nbegin end.",
                             "[Error] (3:32): Abstract methods cannot be called directly"},
        DeclarationErrorCase{"UndeclaredMethod",
                             "type TA = class end;\nprocedure TA.Q; begin end;\nbegin end.",
                             "[Error] (2:14): Method identifier expected"},
        DeclarationErrorCase{"MissingBody", "type TA = class procedure P; end;\nbegin end.",
                             "[Error] (1:27): Unsatisfied forward or external declaration: 'TA.P'"},
        DeclarationErrorCase{"ForwardNeverDeclared",
                             "type TA = class;\n  TB = class end;\nvar a: TA;\nbegin end.",
                             "[Error] (2:17): Type 'TA' is not yet completely defined"},
        DeclarationErrorCase{"InheritedOutsideMethods", "begin inherited; end.",
                             "[Error] (1:7): 'inherited' is only allowed in methods"},
        DeclarationErrorCase{"LocalClass",
                             "procedure P; type TL = class end; begin end;\nbegin end.",
                             "[Error] (1:24): Classes can only be declared as global types"}),
    [](const testing::TestParamInfo<DeclarationErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vx::pascal::test
