// Procedural values, class references and host calls as a host sees them:
// classes handed to native routines, virtual constructors, method pointers
// to host methods, and script routines called with every parameter kind.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct Shape : Object {
  std::string kind;
  int64_t size = 0;
};

Shape* shape(Call& k) { return static_cast<Shape*>(k.self()); }

// TShape.Create makes a plain shape; TCircle registers its own constructor
// of the same parameters, which a `class of TShape` reference must reach.
void declareShapes(Engine& e) {
  e.addClass("TShape", "TObject")
      .method("constructor Create(Size: Integer);",
              [](Call& k) {
                auto* s = new Shape;
                s->kind = "shape";
                s->size = k.ordinal(0);
                k.returnObject(s);
              })
      .property("Kind", "String", true, [](Call& k) { k.returnString(shape(k)->kind); })
      .property("Size", "Integer", true, [](Call& k) { k.returnOrdinal(shape(k)->size); });
  e.addClass("TCircle", "TShape").method("constructor Create(Size: Integer);", [](Call& k) {
    auto* s = new Shape;
    s->kind = "circle";
    s->size = k.ordinal(0) * 10;
    k.returnObject(s);
  });
  e.addType("TShapeClass", "class of TShape");
  e.addFunction("function ClassInfo(C: TShapeClass): String;", [](Call& k) {
    const ClassInfo* c = k.classRef(0);
    const ClassInfo* base = k.engine().findClass("TShape");
    k.returnString(c ? classNameOf(c) + (classInherits(c, base) ? " is a shape" : "") : "nil");
  });
  e.addFunction("function Favourite: TShapeClass;",
                [](Call& k) { k.returnClassRef(k.engine().findClass("TCircle")); });
}

TEST(PascalProcs, ClassReferencesReachHostRoutinesAndVirtualConstructors) {
  ScriptHost host;
  host.extraDeclarations = declareShapes;
  EXPECT_EQ(host.run("var c: TShapeClass; s: TShape;\n"
                     "begin\n"
                     "  c := TCircle;\n"
                     "  s := c.Create(2);\n"
                     "  Writeln(s.Kind + ' ' + IntToStr(s.Size) + ' ' + s.ClassName);\n"
                     "  s.Free;\n"
                     "  c := TShape; s := c.Create(3);\n"
                     "  Writeln(s.Kind + ' ' + IntToStr(s.Size) + ' ' + s.ClassName);\n"
                     "  Writeln(ClassInfo(TCircle) + ', ' + ClassInfo(TShapeClass(s.ClassType)) + ', ' + ClassInfo(nil));\n"
                     "  s.Free;\n"
                     "  s := Favourite.Create(1);\n"
                     "  Writeln(s.Kind);\n"
                     "end."),
            "circle 20 TCircle\nshape 3 TShape\nTCircle is a shape, TShape is a shape, nil\ncircle\n");
}

struct ProcMessageCase {
  const char* source;
  const char* message;
};

class ProcSignatureTest : public testing::TestWithParam<ProcMessageCase> {};

TEST_P(ProcSignatureTest, MismatchedRoutinesAreRejectedWhereTheyAreStored) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ProcSignatureTest,
    testing::Values(
        ProcMessageCase{"type TP = procedure(a: Integer);\nprocedure P2(a: String); begin end;\nvar p: TP;\n"
                        "begin\n  p := P2;\nend.",
                        "[Error] (5:5): Incompatible types: 'Parameter lists differ'"},
        ProcMessageCase{"type TP = procedure(a: Integer);\nprocedure P2(a, b: Integer); begin end;\nvar p: TP;\n"
                        "begin\n  p := @P2;\nend.",
                        "[Error] (5:5): Incompatible types: 'Parameter lists differ'"},
        ProcMessageCase{"type TF = function(a: Integer): Integer;\nprocedure P1(a: Integer); begin end;\nvar f: TF;\n"
                        "begin\n  f := P1;\nend.",
                        "[Error] (5:5): Incompatible types: 'Result types differ'"},
        ProcMessageCase{"type TP = procedure(a: Integer);\nprocedure P1(var a: Integer); begin end;\n"
                        "procedure Take(p: TP); begin end;\nbegin\n  Take(nil); Take(P1);\nend.",
                        "[Error] (5:19): Incompatible types: 'Parameter lists differ'"},
        ProcMessageCase{"type TP = procedure(Index: Integer);\nvar p: TP; l: TStringList;\nbegin\n  p := l.Delete;\nend.",
                        "[Error] (4:5): Incompatible types: 'method pointer and regular procedure'"},
        ProcMessageCase{"type TP = procedure(a: Integer);\n  TE = procedure(a: Integer) of object;\nvar p: TP; e: TE;\n"
                        "begin\n  e := p;\nend.",
                        "[Error] (5:5): Incompatible types: 'regular procedure and method pointer'"},
        ProcMessageCase{"type TE = procedure(const S: String) of object;\nvar e: TE; l: TStringList;\n"
                        "begin\n  e := l.Add;\nend.",
                        "[Error] (4:5): Incompatible types: 'Result types differ'"},
        ProcMessageCase{"type TP = procedure(a: Integer);\nprocedure Outer;\n  procedure Inner(a: Integer); begin end;\n"
                        "var p: TP;\nbegin\n  p := Inner;\nend;\nbegin end.",
                        "[Error] (6:13): Local procedure/function 'Inner' assigned to procedure variable"}));

}  // namespace
}  // namespace vx::pascal::test
