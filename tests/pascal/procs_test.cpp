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

}  // namespace
}  // namespace vx::pascal::test
