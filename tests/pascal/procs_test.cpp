// Procedural values, class references and host calls as a host sees them:
// classes handed to native routines, virtual constructors, method pointers
// to host methods, and script routines called with every parameter kind.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

// Host-side object built by the TShape and TCircle constructors. kind records which constructor
// ran, and size records what that constructor computed from its argument.
struct Shape : Object {
  std::string kind;
  int64_t size = 0;
};

// Casts Self to Shape. The property getters cast without checking, so this only fits objects made
// by the constructors below.
Shape* shape(Call& k) { return static_cast<Shape*>(k.self()); }

// TShape.Create makes a plain shape; TCircle registers its own constructor
// of the same parameters, which a `class of TShape` reference must reach.
void declareShapes(Engine& e) {
  // The two properties are registered with true and a getter alone, unlike OnClick, which has
  // false and a setter. They read back kind and size, so a script can tell which constructor a
  // class reference reached.
  e.addClass("TShape", "TObject")
      .method("constructor Create(Size: Integer);",
              [](Call& k) {
                auto* s = new Shape;
                s->kind = "shape";
                // Size is argument 0 of the constructor.
                s->size = k.ordinal(0);
                k.returnObject(s);
              })
      .property("Kind", "String", true, [](Call& k) { k.returnString(shape(k)->kind); })
      .property("Size", "Integer", true, [](Call& k) { k.returnOrdinal(shape(k)->size); });
  // Takes the same parameters as TShape.Create but sets kind to "circle" and size to ten times the
  // argument. So c := TCircle; c.Create(2) printing "circle 20" shows that a call through a
  // TShapeClass reference reached TCircle's own constructor.
  e.addClass("TCircle", "TShape").method("constructor Create(Size: Integer);", [](Call& k) {
    auto* s = new Shape;
    s->kind = "circle";
    s->size = k.ordinal(0) * 10;
    k.returnObject(s);
  });
  // The class-reference type that the native routines below take and return.
  e.addType("TShapeClass", "class of TShape");
  e.addFunction("function ClassInfo(C: TShapeClass): String;", [](Call& k) {
    // classRef(0) is null when the script passes nil, which gives "nil". Otherwise the result is
    // the class name, followed by " is a shape" when the class inherits from TShape. The test
    // expects TShape itself to count, so classInherits accepts the class itself.
    const ClassInfo* c = k.classRef(0);
    const ClassInfo* base = k.engine().findClass("TShape");
    k.returnString(c ? classNameOf(c) + (classInherits(c, base) ? " is a shape" : "") : "nil");
  });
  // Returns TCircle as a reference, so Favourite.Create(1) builds a circle.
  e.addFunction("function Favourite: TShapeClass;",
                [](Call& k) { k.returnClassRef(k.engine().findClass("TCircle")); });
}

TEST(PascalProcs, ClassReferencesReachHostRoutinesAndVirtualConstructors) {
  ScriptHost host;
  // Set before run, so the shape classes exist when the script compiles.
  host.extraDeclarations = declareShapes;
  // In the second line, c := TShape gives a plain shape of size 3. s.ClassType, cast to
  // TShapeClass, passes the runtime class, TShape.
  EXPECT_EQ(
      host.run("var c: TShapeClass; s: TShape;\n"
               "begin\n"
               "  c := TCircle;\n"
               "  s := c.Create(2);\n"
               "  Writeln(s.Kind + ' ' + IntToStr(s.Size) + ' ' + s.ClassName);\n"
               "  s.Free;\n"
               "  c := TShape; s := c.Create(3);\n"
               "  Writeln(s.Kind + ' ' + IntToStr(s.Size) + ' ' + s.ClassName);\n"
               "  Writeln(ClassInfo(TCircle) + ', ' + ClassInfo(TShapeClass(s.ClassType)) + ', ' + "
               "ClassInfo(nil));\n"
               "  s.Free;\n"
               "  s := Favourite.Create(1);\n"
               "  Writeln(s.Kind);\n"
               "end."),
      "circle 20 TCircle\nshape 3 TShape\nTCircle is a shape, TShape is a shape, nil\ncircle\n");
}

// Enumerations are numbered from zero, so in a TShiftState value bit 0 is ssShift, bit 1 is ssAlt
// and bit 2 is ssCtrl. Records travel as items in field order.
void declareInputTypes(Engine& e) {
  e.addType("TMouseButton", "(mbLeft, mbRight, mbMiddle)");
  e.addType("TShiftKind", "(ssShift, ssAlt, ssCtrl)");
  e.addType("TShiftState", "set of TShiftKind");
  e.addType("TPoint", "record X, Y: Integer; end");
  e.addType("TRect", "record Left, Top, Right, Bottom: Integer; end");
}

// A TPoint as the host builds it: items in field order, X then Y.
ScriptValue point(int64_t x, int64_t y) {
  return ScriptValue::ofItems({ScriptValue::ofOrdinal(x), ScriptValue::ofOrdinal(y)});
}

TEST(PascalProcs, HostCallsScriptRoutinesWithEveryParameterKind) {
  ScriptHost host;
  host.extraDeclarations = declareInputTypes;
  // The main block is empty, so the run only compiles the routines for the host to call afterwards
  // through invoke. ASSERT is used because nothing below works if this step fails.
  ASSERT_EQ(
      host.run(
          "procedure KeyPress(Sender: TObject; var Key: Char);\n"
          "begin\n"
          "  if Key = 'a' then Key := 'A' else Key := #0;\n"
          "end;\n"
          "procedure MouseDown(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: "
          "Integer);\n"
          "begin\n"
          "  if (Button = mbRight) and (ssCtrl in Shift) and not (ssAlt in Shift) then\n"
          "    Writeln(Sender.ClassName + ' ' + IntToStr(X) + ',' + IntToStr(Y));\n"
          "end;\n"
          "procedure SelectCell(Sender: TObject; ACol, ARow: Integer; var CanSelect: Boolean);\n"
          "begin\n"
          "  CanSelect := ACol <> ARow;\n"
          "end;\n"
          "procedure Mixed(const Name: String; Scale: Double; var P: TPoint; var Note: String;\n"
          "  R: TRect; var S: TShiftState; out Count: Int64);\n"
          "begin\n"
          "  P.X := P.X * 2 + R.Right; P.Y := Round(P.Y * Scale);\n"
          "  Note := Note + Name;\n"
          "  S := S + [ssAlt] - [ssShift];\n"
          "  Count := Int64(1) shl 40;\n"
          "end;\n"
          "procedure Fail(Divisor: Integer);\n"
          "begin\n"
          "  Writeln(IntToStr(10 div Divisor));\n"
          "end;\n"
          "begin end.\n"),
      "");
  Engine& e = host.engine;
  // A bare host object. Setting scriptClass to TObject is what lets Sender.ClassName print
  // "TObject".
  Object sender;
  sender.scriptClass = e.findClass("TObject");

  // Key is a var parameter, so invoke writes its new value back into this vector. 'a' becomes 'A',
  // and on the second call 'z' becomes #0.
  std::vector<ScriptValue> key{ScriptValue::ofObject(&sender), ScriptValue::ofOrdinal('a')};
  ASSERT_TRUE(e.invoke(e.findProc("KeyPress"), key));
  EXPECT_EQ(key[1].ordinal, 'A');
  key[1].ordinal = 'z';
  ASSERT_TRUE(e.invoke(e.findProc("KeyPress"), key));
  EXPECT_EQ(key[1].ordinal, 0);

  // Sets bits 0 and 2, in the numbering of declareInputTypes.
  ScriptValue shift;
  shift.set.set(0).set(2);  // ssShift, ssCtrl
  // Ordinal 1 is mbRight. With ssCtrl in the set and ssAlt out, the condition holds, and MouseDown
  // prints the sender's class and -5,7.
  std::vector<ScriptValue> mouse{ScriptValue::ofObject(&sender), ScriptValue::ofOrdinal(1), shift,
                                 ScriptValue::ofOrdinal(-5), ScriptValue::ofOrdinal(7)};
  ASSERT_TRUE(e.invoke(e.findProc("MouseDown"), mouse));
  // output collects each Writeln line without its newline, so the vector holds exactly the one
  // line MouseDown printed.
  EXPECT_EQ(host.output, std::vector<std::string>{"TObject -5,7"});

  // CanSelect := ACol <> ARow with ARow fixed at 2. Column 1 writes true and column 2 writes
  // false, each overwriting the initial ordinal 1.
  for (int col : {1, 2}) {
    std::vector<ScriptValue> cell{ScriptValue::ofObject(nullptr), ScriptValue::ofOrdinal(col),
                                  ScriptValue::ofOrdinal(2), ScriptValue::ofOrdinal(1)};
    ASSERT_TRUE(e.invoke(e.findProc("SelectCell"), cell));
    EXPECT_EQ(cell[3].ordinal, col != 2);
  }

  // TRect items are Left, Top, Right and Bottom, so Right is 100.
  ScriptValue rect = ScriptValue::ofItems({ScriptValue::ofOrdinal(0), ScriptValue::ofOrdinal(0),
                                           ScriptValue::ofOrdinal(100), ScriptValue::ofOrdinal(0)});
  // Worked through Mixed: P.X = 3 * 2 + 100 = 106 and P.Y = Round(4 * 1.5) = 6, while Note becomes
  // 'hello world'. S goes from {ssShift, ssCtrl}, plus [ssAlt], minus [ssShift], to {ssAlt,
  // ssCtrl}. The out parameter starts as an empty ScriptValue and receives 1 shl 40.
  std::vector<ScriptValue> mixed{ScriptValue::ofString("world"),
                                 ScriptValue::ofReal(1.5),
                                 point(3, 4),
                                 ScriptValue::ofString("hello "),
                                 rect,
                                 shift,
                                 ScriptValue{}};
  ASSERT_TRUE(e.invoke(e.findProc("Mixed"), mixed));
  EXPECT_EQ(mixed[2].items[0].ordinal, 106);
  EXPECT_EQ(mixed[2].items[1].ordinal, 6);
  EXPECT_EQ(mixed[3].string, "hello world");
  // std::bitset's string form puts the highest bit first, so "110" sets bits 2 and 1.
  EXPECT_EQ(mixed[5].set, std::bitset<256>("110"));  // ssAlt, ssCtrl
  EXPECT_EQ(mixed[6].ordinal, int64_t(1) << 40);

  // Wrong argument counts are refused; a run-time error is reported.
  std::vector<ScriptValue> none;
  // Fail takes one argument, so an empty list is refused and invoke returns false.
  EXPECT_FALSE(e.invoke(e.findProc("Fail"), none));
  std::vector<ScriptValue> zero{ScriptValue::ofOrdinal(0)};
  // A divisor of 0 raises inside the script: invoke returns false and keeps the message in
  // runtimeError.
  EXPECT_FALSE(e.invoke(e.findProc("Fail"), zero));
  EXPECT_EQ(e.runtimeError().message, "Division by zero");
  zero[0].ordinal = 5;
  // With a valid divisor the same routine succeeds, so an earlier failed invoke leaves the routine
  // usable.
  EXPECT_TRUE(e.invoke(e.findProc("Fail"), zero));
}

TEST(PascalProcs, NativeRoutinesTakeAndReturnRecords) {
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    declareInputTypes(e);
    e.addType("TLabel", "record Text: String; At: TPoint; end");
    // Builds a TRect as four items, in field order, from the ordinal arguments.
    e.addFunction("function Rect(L, T, R, B: Integer): TRect;", [](Call& k) {
      ScriptValue r;
      for (int i = 0; i < 4; ++i) r.items.push_back(ScriptValue::ofOrdinal(k.ordinal(i)));
      k.returnValue(r);
    });
    e.addFunction("function Area(const R: TRect): Integer;", [](Call& k) {
      // The area of Rect(1, 2, 11, 7) is (11 - 1) * (7 - 2) = 50, and that of Rect(0, 0, 2, 3) is
      // 6.
      ScriptValue r = k.value(0);
      k.returnOrdinal((r.items[2].ordinal - r.items[0].ordinal) *
                      (r.items[3].ordinal - r.items[1].ordinal));
    });
    e.addFunction("procedure Offset(var P: TPoint; DX, DY: Integer);", [](Call& k) {
      // value(0) is read into a local copy, and only setValue writes the result back to the
      // script's var argument. So p goes from (1, 2) to (11, 22).
      ScriptValue p = k.value(0);
      k.setValue(0, point(p.items[0].ordinal + k.ordinal(1), p.items[1].ordinal + k.ordinal(2)));
    });
    e.addFunction("function SumX(const Pts: array of TPoint): Integer;", [](Call& k) {
      int64_t sum = 0;
      // Open-array elements are read one at a time by index. pts holds X values 1, 20 and 11,
      // giving 32, and [p, p] gives 22.
      for (int i = 0; i < k.arrayLength(0); ++i) sum += k.arrayValue(0, i).items[0].ordinal;
      k.returnOrdinal(sum);
    });
    e.addFunction("procedure Rename(var L: TLabel);", [](Call& k) {
      // items[1] is the nested TPoint At, and its items[1] is Y. The whole record is read, edited
      // and written back with setValue, which gives "name!" and 11,9.
      ScriptValue l = k.value(0);
      l.items[0].string += "!";
      l.items[1].items[1].ordinal = 9;
      k.setValue(0, l);
    });
  };
  EXPECT_EQ(host.run("var r: TRect; p: TPoint; pts: array of TPoint; l: TLabel;\n"
                     "begin\n"
                     "  r := Rect(1, 2, 11, 7);\n"
                     "  Writeln(IntToStr(r.Right) + ' ' + IntToStr(Area(r)) + ' ' + "
                     "IntToStr(Area(Rect(0, 0, 2, 3))));\n"
                     "  p.X := 1; p.Y := 2;\n"
                     "  Offset(p, 10, 20);\n"
                     "  Writeln(IntToStr(p.X) + ',' + IntToStr(p.Y));\n"
                     "  SetLength(pts, 3);\n"
                     "  pts[0].X := 1; pts[1].X := 20; pts[2] := p;\n"
                     "  Writeln(IntToStr(SumX(pts)) + ' ' + IntToStr(SumX([p, p])));\n"
                     "  l.Text := 'name'; l.At := p;\n"
                     "  Rename(l);\n"
                     "  Writeln(l.Text + ' ' + IntToStr(l.At.X) + ',' + IntToStr(l.At.Y));\n"
                     "end."),
            "11 50 6\n11,22\n32 22\nname! 11,9\n");
}

// Host control. onClick is whatever the OnClick setter stored, and tests invoke it directly after
// a run.
struct Button : Object {
  ScriptProc onClick;
};

// Records the Sender of each Notify call, in order.
struct Logger : Object {
  std::vector<Object*> senders;
};

void declareButtons(Engine& e) {
  // "of object" makes TNotifyEvent a method pointer, so it carries a Self as well as a routine.
  e.addType("TNotifyEvent", "procedure(Sender: TObject) of object");
  e.addClass("TButton", "TObject")
      .method("constructor Create;", [](Call& k) { k.returnObject(new Button); })
      .property(
          "OnClick", "TNotifyEvent", false,
          [](Call& k) {
            // The getter wraps the stored handler in a ScriptValue's proc field. The setter stores
            // argument 0 as given, whether it is a host method or a script routine.
            ScriptValue v;
            v.proc = static_cast<Button*>(k.self())->onClick;
            k.returnValue(v);
          },
          [](Call& k) { static_cast<Button*>(k.self())->onClick = k.proc(0); });
  // Fail throws ScriptException, which reaches the host as a failed invoke with the message
  // "refused".
  e.addClass("TLogger", "TObject")
      .method("procedure Notify(Sender: TObject);",
              [](Call& k) { static_cast<Logger*>(k.self())->senders.push_back(k.object(0)); })
      .method("procedure Fail(Sender: TObject);", [](Call&) { throw ScriptException("refused"); });
  // The variables are only declared here; each test binds them to its own host objects in
  // onExecute.
  e.addVariable("Button1", "TButton");
  e.addVariable("Button2", "TButton");
  e.addVariable("Log", "TLogger");
}

TEST(PascalProcs, EventPropertiesTakeHostMethodsAndScriptRoutines) {
  ScriptHost host;
  Button button1, button2;
  Logger log;
  host.extraDeclarations = declareButtons;
  // Binding happens in onExecute, so the names refer to the objects in this test's scope.
  host.engine.onExecute = [&](Engine& e) {
    e.bindObject("Button1", &button1);
    e.bindObject("Button2", &button2);
    e.bindObject("Log", &log);
  };
  // Button1 gets Log.Notify, a host method whose Self is log, and Button2 gets the script routine
  // Clicked. ev(Log) prints "clicked TLogger". Button1.OnClick(Button2) calls Notify, which
  // records button2.
  EXPECT_EQ(
      host.run("var ev: TNotifyEvent;\n"
               "procedure Clicked(Sender: TObject);\n"
               "begin\n"
               "  Writeln('clicked ' + Sender.ClassName);\n"
               "end;\n"
               "begin\n"
               "  Button1.OnClick := Log.Notify;\n"
               "  Button2.OnClick := Clicked;\n"
               "  ev := Button2.OnClick;\n"
               "  ev(Log);\n"
               "  Button1.OnClick(Button2);\n"
               "  if Assigned(Button1.OnClick) then Writeln('assigned');\n"
               "  ev := nil;\n"
               "  if ev = nil then Writeln('cleared');\n"
               "  if (Button1 is TButton) and not (Log is TButton) then Writeln(Log.ClassName);\n"
               "end."),
      "clicked TLogger\nassigned\ncleared\nTLogger\n");
  // Only the Button1.OnClick(Button2) call reached Notify during the run.
  EXPECT_EQ(log.senders, std::vector<Object*>{&button2});
  // The host fires both events after the run: a host method and a script
  // routine.
  ASSERT_TRUE(button1.onClick && button2.onClick);
  // The stored method pointer keeps log as its self.
  EXPECT_EQ(button1.onClick.self, &log);
  // The third argument acts as the sender: the log then records button1, and Clicked prints
  // "clicked TButton".
  EXPECT_TRUE(host.engine.invoke(button1.onClick, {}, &button1));
  EXPECT_TRUE(host.engine.invoke(button2.onClick, {}, &button1));
  EXPECT_EQ(log.senders, (std::vector<Object*>{&button2, &button1}));
  EXPECT_EQ(host.output.back(), "clicked TButton");
}

// A handler the host kept belongs to the program it came from: after the
// engine compiled another (whose routines sit at other indices), invoking
// it runs nothing, and a script reading it sees nil.
TEST(PascalProcs, HandlersOfAReplacedProgramRunNothing) {
  ScriptHost host;
  Button button1, button2;
  Logger log;
  host.extraDeclarations = declareButtons;
  host.engine.onExecute = [&](Engine& e) {
    e.bindObject("Button1", &button1);
    e.bindObject("Button2", &button2);
    e.bindObject("Log", &log);
  };
  // Program A stores a script handler in Button1 and a host-method handler in Button2.
  ASSERT_EQ(host.run("procedure Clicked(Sender: TObject);\n"
                     "begin Writeln('A clicked'); end;\n"
                     "begin\n"
                     "  Button1.OnClick := Clicked;\n"
                     "  Button2.OnClick := Log.Notify;\n"
                     "end."),
            "");
  // Copies the host keeps past the next compile.
  const ScriptProc scriptHandler = button1.onClick, hostHandler = button2.onClick;
  ASSERT_TRUE(scriptHandler && hostHandler);
  // Program B declares Wrong before Clicked, so its routines sit at other indices. Reading
  // Button1.OnClick gives nil, so Wrong is not called, and B's own Clicked runs.
  EXPECT_EQ(host.run("procedure Wrong(Sender: TObject);\n"
                     "begin Writeln('B wrong'); end;\n"
                     "procedure Clicked(Sender: TObject);\n"
                     "begin Writeln('B clicked'); end;\n"
                     "begin\n"
                     "  if Assigned(Button1.OnClick) then Wrong(nil) else Writeln('nil');\n"
                     "  Clicked(nil);\n"
                     "end."),
            "nil\nB clicked\n");
  host.output.clear();
  std::vector<ScriptValue> args{ScriptValue::ofObject(&button1)};
  // Preset to 7 to show that the stale handler writes no result.
  ScriptValue result = ScriptValue::ofOrdinal(7);
  // Both stale handlers return true yet run nothing: there is no output and no logged sender, the
  // result is untouched and no runtime error is recorded.
  EXPECT_TRUE(host.engine.invoke(scriptHandler, args, &result));
  EXPECT_TRUE(host.engine.invoke(hostHandler, {}, &button1));
  EXPECT_TRUE(host.output.empty());
  EXPECT_TRUE(log.senders.empty());
  EXPECT_EQ(result.ordinal, 7);
  EXPECT_TRUE(host.engine.runtimeError().message.empty());
  // A failed compile replaces the program too.
  EXPECT_TRUE(host.engine.invoke(host.engine.findProc("Clicked")));
  EXPECT_EQ(host.output, std::vector<std::string>{"B clicked"});
  const ScriptProc fromB = host.engine.findProc("Clicked");
  // x is undeclared, so the compile fails, and the handler found in B stops running all the same.
  EXPECT_FALSE(host.compile("begin x := 1; end."));
  host.output.clear();
  // Reports success while running nothing, like the stale handlers above.
  EXPECT_TRUE(host.engine.invoke(fromB));
  EXPECT_TRUE(host.output.empty());
}

// The usual form: a method of a script object handles a host control's
// event, with Self bound; the handler of an object freed since meets an
// access violation, not freed memory.
TEST(PascalProcs, EventPropertiesTakeMethodsOfScriptObjects) {
  ScriptHost host;
  Button button1, button2;
  host.extraDeclarations = declareButtons;
  host.engine.onExecute = [&](Engine& e) {
    e.bindObject("Button1", &button1);
    e.bindObject("Button2", &button2);
  };
  // form.ButtonClick binds Self to form, so the first click prints "TForm TButton 1". gone.Free
  // frees the object behind Button2's handler, so calling that handler raises EAccessViolation,
  // which is caught and printed; TGone's 'gone' line never appears.
  EXPECT_EQ(host.run("type\n"
                     "  TForm = class\n"
                     "    FClicks: Integer;\n"
                     "    procedure ButtonClick(Sender: TObject); virtual;\n"
                     "  end;\n"
                     "  TGone = class(TForm)\n"
                     "    procedure ButtonClick(Sender: TObject); override;\n"
                     "  end;\n"
                     "var form: TForm; gone: TGone;\n"
                     "procedure TForm.ButtonClick(Sender: TObject);\n"
                     "begin\n"
                     "  Inc(FClicks);\n"
                     "  Writeln(ClassName + ' ' + Sender.ClassName + ' ' + IntToStr(FClicks));\n"
                     "end;\n"
                     "procedure TGone.ButtonClick(Sender: TObject);\n"
                     "begin\n"
                     "  Writeln('gone');\n"
                     "end;\n"
                     "begin\n"
                     "  form := TForm.Create;\n"
                     "  gone := TGone.Create;\n"
                     "  Button1.OnClick := form.ButtonClick;\n"
                     "  Button2.OnClick := gone.ButtonClick;\n"
                     "  Button1.OnClick(Button2);\n"
                     "  gone.Free;\n"
                     "  try Button2.OnClick(nil);\n"
                     "  except on E: EAccessViolation do Writeln(E.Message); end;\n"
                     "end."),
            "TForm TButton 1\nAccess violation\n");
  ASSERT_TRUE(button1.onClick && button2.onClick);
  // form is still alive after the run, so its FClicks counts on from 1 to 2.
  EXPECT_TRUE(host.engine.invoke(button1.onClick, {}, &button1));
  EXPECT_EQ(host.output.back(), "TForm TButton 2");
  // The handler of the freed object fails through invoke in the same way, with "Access violation"
  // in runtimeError.
  EXPECT_FALSE(host.engine.invoke(button2.onClick, {}, &button2));
  EXPECT_EQ(host.engine.runtimeError().message, "Access violation");
}

TEST(PascalProcs, HostMethodErrorsThroughInvokeAreReported) {
  ScriptHost host;
  Button button;
  Logger log;
  host.extraDeclarations = declareButtons;
  host.engine.onExecute = [&](Engine& e) {
    e.bindObject("Button1", &button);
    e.bindObject("Log", &log);
  };
  // Assigning Log.Fail raises nothing; only calling it does.
  EXPECT_EQ(host.run("begin Button1.OnClick := Log.Fail; end."), "");
  EXPECT_FALSE(host.engine.invoke(button.onClick, {}, &button));
  EXPECT_EQ(host.engine.runtimeError().message, "refused");
}

TEST(PascalProcs, MethodOfNilIsAnAccessViolation) {
  ScriptHost host;
  host.extraDeclarations = declareButtons;
  // l is nil. Taking l.Notify raises nothing, and calling it raises EAccessViolation, which the
  // try catches. The direct call is outside any try, so the run ends with "error: Access
  // violation", the form the host gives an uncaught error, with no newline.
  EXPECT_EQ(host.run("var l: TLogger; ev: TNotifyEvent;\n"
                     "begin\n"
                     "  ev := l.Notify;\n"
                     "  try ev(nil); except on E: EAccessViolation do Writeln(E.Message); end;\n"
                     "  l.Notify(nil);\n"
                     "end."),
            "Access violation\nerror: Access violation");
}

// A routine may resize or clear the very array it was handed as an open
// array: the call holds the elements it started with, so reads and writes
// through the parameter stay in bounds of live memory (Delphi would read
// freed memory here).
TEST(PascalProcs, OpenArrayOutlivesItsVariableBeingCleared) {
  ScriptHost host;
  // g starts with three elements and g[2] = 7. P clears g, yet a keeps all three, so a[2] reads 7
  // and High(a) is 2 while Length(g) is 0. t holds 'kept0' because g was cleared by then, and Q
  // sets t to nil but still reads a[0].
  EXPECT_EQ(
      host.run("var g: array of Integer; t: array of String;\n"
               "procedure P(var a: array of Integer);\n"
               "begin\n"
               "  SetLength(g, 0);\n"
               "  a[1] := 5;\n"
               "  Writeln(IntToStr(a[2]) + ' ' + IntToStr(High(a)) + ' ' + IntToStr(Length(g)));\n"
               "end;\n"
               "procedure Q(const a: array of String);\n"
               "begin\n"
               "  t := nil;\n"
               "  Writeln(a[0]);\n"
               "end;\n"
               "begin\n"
               "  SetLength(g, 3); g[2] := 7;\n"
               "  P(g);\n"
               "  SetLength(t, 1); t[0] := 'kept' + IntToStr(Length(g));\n"
               "  Q(t);\n"
               "end."),
      "7 2 0\nkept0\n");
}

// An address taken into an array element or an object's fields before a
// call that drops the array or frees the object (on the left of `:=`, in
// an operand read before the call, as a var argument, in `with`) keeps
// its block alive to the end of the statement: what is written through it
// goes with the old block, and nothing reaches freed memory (Delphi's
// behaviour here is undefined).
struct DroppedUnderAddressCase {
  const char* name;
  const char* source;
  const char* output;
};

class DroppedUnderAddressTest : public testing::TestWithParam<DroppedUnderAddressCase> {};

// Common prefix: a has five records, sa and ia three elements each, n is a live TN, i = 1 and
// a[1].y = 2. Grow replaces a's block, DropAll drops all three arrays, and Kill frees n. SetInt
// and SetStr drop the arrays and free n before writing their var argument.
TEST_P(DroppedUnderAddressTest, NeverReachesFreedMemory) {
  ScriptHost host;
  std::string source =
      std::string(
          "type TB = record x, y: Double; end;\n"
          "  TN = class FV: Integer; FS: String; end;\n"
          "var a: array of TB; sa: array of String; ia: array of Integer;\n"
          "  n: TN; i: Integer;\n"
          "function Grow(k: Integer): Integer;\n"
          "begin SetLength(a, Length(a) + k); Result := k; end;\n"
          "function DropAll: String;\n"
          "begin a := nil; sa := nil; ia := nil; Result := 'new'; end;\n"
          "function Kill: Integer; begin n.Free; Result := 3; end;\n"
          "procedure SetInt(var x: Integer); begin DropAll; n.Free; x := 5; end;\n"
          "procedure SetStr(var s: String); begin DropAll; n.Free; s := 'set'; end;\n"
          "begin\n"
          "  SetLength(a, 5); SetLength(sa, 3); SetLength(ia, 3);\n"
          "  n := TN.Create; i := 1; a[1].y := 2;\n  ") +
      GetParam().source + "\nend.";
  EXPECT_EQ(host.run(source), GetParam().output);
}

// RecordFieldAssigned prints 2: Grow moves a to a new block before the store, the store lands in
// the old block, and the new a[1].y keeps its copied 2. RecordFieldRead reads a[1].y = 2 before
// the call and adds 3, giving 5. In the array cases the write goes to the dropped block, so Length
// reads 0; the object cases only need to finish.
INSTANTIATE_TEST_SUITE_P(
    PascalProcs, DroppedUnderAddressTest,
    testing::Values(
        DroppedUnderAddressCase{"RecordFieldAssigned",
                                "a[i].y := Grow(3); Writeln(FloatToStr(a[i].y))", "2\n"},
        DroppedUnderAddressCase{"RecordFieldRead", "Writeln(FloatToStr(a[i].y + Grow(3)))", "5\n"},
        DroppedUnderAddressCase{"StringElementAssigned",
                                "sa[i] := DropAll; Writeln(IntToStr(Length(sa)))", "0\n"},
        DroppedUnderAddressCase{"ElementAsVarArgument",
                                "SetInt(ia[i]); Writeln(IntToStr(Length(ia)))", "0\n"},
        DroppedUnderAddressCase{"StringElementAsVarArgument",
                                "SetStr(sa[i]); Writeln(IntToStr(Length(sa)))", "0\n"},
        DroppedUnderAddressCase{"WithElement",
                                "with a[i] do begin SetLength(a, 0); y := 5; x := y + 1; end;"
                                " Writeln(IntToStr(Length(a)))",
                                "0\n"},
        DroppedUnderAddressCase{"ObjectFieldAssigned", "n.FV := Kill; Writeln('done')", "done\n"},
        DroppedUnderAddressCase{"ObjectFieldAsVarArgument", "SetInt(n.FV); Writeln('done')",
                                "done\n"},
        DroppedUnderAddressCase{"ObjectStringFieldAsVarArgument", "SetStr(n.FS); Writeln('done')",
                                "done\n"}),
    [](const testing::TestParamInfo<DroppedUnderAddressCase>& info) { return info.param.name; });

// The source to compile and the exact first message, including the (line:column) of the offending
// spot.
struct ProcMessageCase {
  const char* source;
  const char* message;
};

class ProcSignatureTest : public testing::TestWithParam<ProcMessageCase> {};

// The compile alone must fail, and only the first message is compared.
TEST_P(ProcSignatureTest, MismatchedRoutinesAreRejectedWhereTheyAreStored) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
}

// clang-format off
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
        ProcMessageCase{"procedure P(var a: array of Integer); begin end;\nbegin\n  P([1, 2]);\nend.",
                        "[Error] (3:5): Variable required"},
        ProcMessageCase{"type TP = procedure(var a: array of Integer);\nprocedure P(var a: array of Integer); begin end;\n"
                        "var f: TP;\nbegin\n  f := P;\n  f([1]);\nend.",
                        "[Error] (6:5): Variable required"},
        ProcMessageCase{"type TP = procedure(a: Integer);\nprocedure Outer;\n  procedure Inner(a: Integer); begin end;\n"
                        "var p: TP;\nbegin\n  p := Inner;\nend;\nbegin end.",
                        "[Error] (6:13): Local procedure/function 'Inner' assigned to procedure variable"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ClassReferences, ProcSignatureTest,
    testing::Values(
        ProcMessageCase{"type TListClass = class of TStringList;\nvar c: TListClass;\nbegin\n  c.Clear;\nend.",
                        "[Error] (4:5): This form of method call only allowed for class methods"},
        ProcMessageCase{"type TExcClass = class of Exception;\nvar c: TExcClass;\nbegin\n  c := TStringList;\nend.",
                        "[Error] (4:5): Type mismatch"},
        ProcMessageCase{"var c: TClass; o: TObject;\nbegin\n  o := c;\nend.", "[Error] (3:5): Type mismatch"}));
// clang-format on

}  // namespace
}  // namespace vx::pascal::test
