// The registration interface as a host uses it: functions, types, variables
// and classes given as Pascal text with native routines behind them, variable
// binding, and script routines called back by the host after the run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "rtl/streams.h"
#include "rtl/string_list.h"
#include "script_host.h"

namespace vx::pascal::test {
namespace {

// Native object behind the script class TCounter: Add, Value and Twice work on value, the indexed
// Items property reads items, and OnChange keeps the script handler the host later invokes.
struct Counter : Object {
  // Starts at 0, so a fresh TCounter.Create sums only what the script adds; in the class test
  // 1+2+3+4 gives 10.
  int64_t value = 0;
  // Read by Items through at(), which checks the index against these three entries; c[1] gives
  // 'one' and c.Items[2] gives 'two'.
  std::vector<std::string> items{"zero", "one", "two"};
  // Stays empty until the script assigns OnChange; the class test checks it with a bool test
  // before invoking it.
  ScriptProc onChange;
};

// Assumes the receiver of the call is a Counter, as it is for objects made by TCounter.Create or
// bound through bindObject, the only TCounter objects these tests use.
Counter* self(Call& k) { return static_cast<Counter*>(k.self()); }

// Both callers add the TNotifyEvent type before calling this, because the OnChange property below
// is declared with that type name.
void declareCounter(Engine& e) {
  // Each method and property call returns the class builder, so the whole declaration is one
  // chained expression.
  e.addClass("TCounter", "TObject")
      .method("constructor Create;", [](Call& k) { k.returnObject(new Counter); })
      .method("procedure Add(n: Integer);", [](Call& k) { self(k)->value += k.ordinal(0); })
      .method("function Twice: Integer;", [](Call& k) { k.returnOrdinal(self(k)->value * 2); })
      .method("procedure Fill(var Total: Integer; out Name: String);",
              [](Call& k) {
                // Argument indices follow the declared parameters, so 0 is the var Total and 1 is
                // the out Name; with value 20 the script reads total 20 and name 'counter',
                // printing "counter20".
                k.setOrdinal(0, self(k)->value);
                k.setString(1, "counter");
              })
      .property(
          "Value", "Integer", false, [](Call& k) { k.returnOrdinal(self(k)->value); },
          [](Call& k) { self(k)->value = k.ordinal(0); })
      .property(
          "Items[Index: Integer]", "String", true,
          [](Call& k) { k.returnString(self(k)->items.at(size_t(k.ordinal(0)))); }, {}, true)
      .property(
          "OnChange", "TNotifyEvent", false,
          [](Call& k) { k.returnOrdinal(self(k)->onChange.function + 1); },
          [](Call& k) { self(k)->onChange = k.proc(0); });
}

// Covers an enumeration, a record, host routines with var and open array parameters, host
// variables and a constant, all seen by one script.
TEST(PascalHost, RegisteredFunctionsTypesAndVariables) {
  ScriptHost host;
  // These declarations must be in place when the script compiles, since its source refers to
  // TPair, Describe, Scale, Join, Limit, Greeting and Answer.
  host.extraDeclarations = [](Engine& e) {
    // The values take ordinals 0, 1 and 2, which Describe uses as indices.
    EXPECT_TRUE(e.addType("TMode", "(mdOff, mdOn, mdAuto)"));
    EXPECT_TRUE(e.addType("TPair", "record A: Integer; B: String; end"));
    EXPECT_TRUE(e.addFunction("function Describe(m: TMode): String;", [](Call& k) {
      // Must stay in the order of TMode's values: mdAuto has ordinal 2 and maps to "auto".
      static const char* const names[] = {"off", "on", "auto"};
      k.returnString(names[k.ordinal(0)]);
    }));
    // The var parameter is read and written back through index 0: d = 1.5 and factor p.A = 4 leave
    // d = 6, which FloatToStr prints as "6".
    EXPECT_TRUE(e.addFunction("procedure Scale(var x: Double; factor: Integer);", [](Call& k) {
      k.setReal(0, k.real(0) * (long double)k.ordinal(1));
    }));
    // Index 0 is the open array, read by length and element; index 1 is the Char separator, read
    // as a string.
    EXPECT_TRUE(e.addFunction("function Join(const Parts: array of String; Sep: Char): String;",
                              [](Call& k) {
                                std::string r;
                                // The separator goes before every element but the first: for ['a',
                                // 'b', 'hi'] and '-' this builds "a", then "a-b", then "a-b-hi".
                                for (int i = 0; i < k.arrayLength(0); ++i)
                                  r += (i ? k.string(1) : "") + k.arrayString(0, i);
                                k.returnString(r);
                              }));
    // Host variables hold values the host can set before the main block and read back after it.
    EXPECT_TRUE(e.addVariable("Limit", "Integer"));
    EXPECT_TRUE(e.addVariable("Greeting", "String"));
    // The value is given as an expression and is evaluated, so IntToStr(Answer) prints 42.
    EXPECT_TRUE(e.addConstant("Answer", "Integer", "6 * 7"));
    // A wrong declaration is left out without failing the compile.
    EXPECT_FALSE(e.addFunction("procedure Broken(x: NoSuchType);", [](Call&) {}));
    // An unknown class as a variable type is refused in the same way as an unknown parameter type.
    EXPECT_FALSE(e.addVariable("Button1", "TNoSuchClass"));
  };
  // Runs before the main block, so the script's first statement already sees Limit = 4 and
  // Greeting = 'hi'.
  host.engine.onExecute = [](Engine& e) {
    EXPECT_TRUE(e.setOrdinal("Limit", 4));
    EXPECT_TRUE(e.setString("Greeting", "hi"));
    // Setting a name no declaration made reports false and changes nothing.
    EXPECT_FALSE(e.setOrdinal("NoSuchVariable", 1));
  };
  std::string out = host.run(
      "var p: TPair; d: Double; i: Integer;\n"
      "begin\n"
      "  p.A := Limit; p.B := Greeting;\n"
      "  d := 1.5; Scale(d, p.A);\n"
      "  Writeln(Describe(mdAuto) + ' ' + p.B + ' ' + FloatToStr(d) + ' ' + IntToStr(Answer));\n"
      "  Writeln(Join(['a', 'b', Greeting], '-'));\n"
      "  Limit := Limit + 1;\n"
      "  Greeting := Greeting + '!';\n"
      "end.\n");
  // Trace: Describe(mdAuto) is 'auto', p.B is 'hi', d is 1.5 * 4 = 6 and Answer is 42; Join gives
  // 'a-b-hi'.
  EXPECT_EQ(out, "auto hi 6 42\na-b-hi\n");
  int64_t limit = 0;
  std::string greeting;
  // The script's last two statements changed the host variables, so the host reads 4 + 1 = 5 and
  // 'hi' + '!'.
  EXPECT_TRUE(host.engine.getOrdinal("Limit", limit));
  EXPECT_TRUE(host.engine.getString("Greeting", greeting));
  EXPECT_EQ(limit, 5);
  EXPECT_EQ(greeting, "hi!");
}

// The script's own declarations hide the host's and the system's names, as
// a program's hide a unit's in Delphi; the host still reaches its own.
TEST(PascalHost, ScriptNamesHideHostAndSystemNames) {
  // Shows that names are matched without regard to case: the script's 'limit' hides the host's
  // 'Limit', and its Val hides the system one.
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) { e.addVariable("Limit", "Integer"); };
  // The host still reaches its own Limit by name, though inside the script that name now means a
  // String.
  host.engine.onExecute = [](Engine& e) { EXPECT_TRUE(e.setOrdinal("Limit", 4)); };
  std::string out = host.run(
      "var limit: String;\n"
      "function Val(x: Integer): Integer; begin Result := x * 2; end;\n"
      "begin\n"
      "  limit := 'mine';\n"
      "  Writeln(limit + ' ' + IntToStr(Val(21)));\n"
      "end.\n");
  // 'mine' went to the script's variable, and Val(21) ran the script's version, 21 * 2 = 42.
  EXPECT_EQ(out, "mine 42\n");
  int64_t limit = 0;
  // The host variable still holds the 4 set before the run; the script never touched it.
  EXPECT_TRUE(host.engine.getOrdinal("Limit", limit));
  EXPECT_EQ(limit, 4);
  // Within the script's own names a second declaration is still an error.
  EXPECT_EQ(host.run("var x: Integer; x: String;\nbegin end.\n"),
            "compile: [Error] (1:17): Duplicate identifier 'x'");
}

// Covers a host class seen from the script: constructor, methods, var/out parameters, properties,
// is/as, with, Free, a host object bound to a variable, and an event the host fires later.
TEST(PascalHost, HostClassesMethodsPropertiesAndBoundObjects) {
  ScriptHost host;
  // Lives on the test's stack and must outlive both the run and the later invoke, because the
  // script works on it directly through Shared.
  Counter shared;
  host.extraDeclarations = [](Engine& e) {
    e.addType("TNotifyEvent", "procedure(Sender: TObject) of object");
    declareCounter(e);
    // Only declares the variable; the object behind it is attached in onExecute.
    e.addVariable("Shared", "TCounter");
  };
  // Captured by reference so the script's Shared refers to this very object, whose value the test
  // checks afterwards.
  host.engine.onExecute = [&](Engine& e) { EXPECT_TRUE(e.bindObject("Shared", &shared)); };
  std::string out = host.run(
      "var c: TCounter; o: TObject; i, total: Integer; name: String;\n"
      "procedure Changed(Sender: TObject);\n"
      "begin\n"
      "  Writeln('changed ' + IntToStr(TCounter(Sender).Value));\n"
      "end;\n"
      "begin\n"
      "  c := TCounter.Create;\n"
      "  for i := 1 to 4 do c.Add(i);\n"
      "  c.Value := c.Value * 2;\n"
      "  Writeln(IntToStr(c.Value) + ' ' + IntToStr(c.Twice) + ' ' + c[1] + ' ' + c.Items[2]);\n"
      "  c.Fill(total, name);\n"
      "  Writeln(name + IntToStr(total));\n"
      "  o := c;\n"
      "  if o is TCounter then Writeln('is counter');\n"
      "  if not (o is Exception) then Writeln('not exception');\n"
      "  Writeln(IntToStr((o as TCounter).Value));\n"
      "  with c do Add(1);\n"
      "  Writeln(IntToStr(c.Value));\n"
      "  c.Free;\n"
      "  Shared.Add(7);\n"
      "  Shared.OnChange := Changed;\n"
      "end.\n");
  // Trace: Add 1..4 gives 10, Value * 2 gives 20, Twice 40, then 'one' and 'two'; Fill prints
  // counter20; the as cast reads 20; with c do Add(1) leaves 21.
  EXPECT_EQ(out, "20 40 one two\ncounter20\nis counter\nnot exception\n20\n21\n");
  // Shared.Add(7) ran on the host's Counter, which started at 0.
  EXPECT_EQ(shared.value, 7);
  // The handler the script assigned fires after the main block ended.
  ASSERT_TRUE(shared.onChange);
  // Cleared so that only what the handler writes is compared.
  host.output.clear();
  // The handler prints "changed 7", so its Sender is the shared Counter passed here, whose value
  // the script set to 7.
  EXPECT_TRUE(host.engine.invoke(shared.onChange, {}, &shared));
  EXPECT_EQ(host.output, std::vector<std::string>{"changed 7"});
}

// Checks that the global n keeps its value from the main block across calls, and that names are
// looked up without regard to case.
TEST(PascalHost, ProceduresFoundByNameRunAfterTheMainBlock) {
  // run gives an empty string because the main block only sets n = 10 and writes nothing.
  ScriptHost host;
  ASSERT_EQ(host.run("var n: Integer;\n"
                     "procedure Bump(const tag: String; by: Integer);\n"
                     "begin\n"
                     "  n := n + by;\n"
                     "  Writeln(tag + IntToStr(n));\n"
                     "end;\n"
                     "begin n := 10; end.\n"),
            "");
  // Lowercase "bump" still finds the procedure declared as Bump.
  ScriptProc p = host.engine.findProc("bump");
  ASSERT_TRUE(p);
  // Arguments are given as text and taken as the declared String and Integer; n goes 10 + 5 = 15,
  // then 15 + 1 = 16 on the second call.
  EXPECT_TRUE(host.engine.invoke(p, {"a", "5"}));
  EXPECT_TRUE(host.engine.invoke(p, {"b", "1"}));
  EXPECT_EQ(host.output, (std::vector<std::string>{"a15", "b16"}));
  // An unknown name gives a ScriptProc that tests false.
  EXPECT_FALSE(host.engine.findProc("Missing"));
}

// A host routine named like a library routine joins its overloads: the one
// with the very same parameters is replaced, the others stay; a later host
// declaration of the same parameters replaces an earlier one, in a class too.
TEST(PascalHost, HostRoutinesJoinTheOverloadsOfTheirName) {
  // Shows which host declaration wins when names and parameter types collide, both for free
  // routines and for class methods.
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    // This overload takes only the 255 call ("host 255"); 2^62 and $DEADBEEF are still formatted
    // by the library's other overload, as the expected output shows.
    EXPECT_TRUE(
        e.addFunction("function IntToHex(Value: Integer; Digits: Integer): String;",
                      [](Call& k) { k.returnString("host " + std::to_string(k.ordinal(0))); }));
    // The third Twice below has the same parameter type as this one under another parameter name,
    // so it takes this one's place: Twice(4) is 4 * 20 = 80, not 8.
    EXPECT_TRUE(e.addFunction("function Twice(x: Integer): Integer;",
                              [](Call& k) { k.returnOrdinal(k.ordinal(0) * 2); }));
    // A different parameter type, so this overload stays: Twice('ab') is 'abab'.
    EXPECT_TRUE(e.addFunction("function Twice(const s: String): String;",
                              [](Call& k) { k.returnString(k.string(0) + k.string(0)); }));
    EXPECT_TRUE(e.addFunction("function Twice(y: Integer): Integer;",
                              [](Call& k) { k.returnOrdinal(k.ordinal(0) * 20); }));
    // The second parameterless Name replaces the first, giving "second", while Name(n) stays and
    // gives "numbered".
    e.addClass("TTally", "TObject")
        .method("constructor Create;", [](Call& k) { k.returnObject(new Counter); })
        .method("function Name: String;", [](Call& k) { k.returnString("first"); })
        .method("function Name(n: Integer): String;", [](Call& k) { k.returnString("numbered"); })
        .method("function Name: String;", [](Call& k) { k.returnString("second"); });
  };
  EXPECT_EQ(host.run("var q: Int64; t: TTally;\n"
                     "begin\n"
                     "  q := Int64(1) shl 62;\n"
                     "  Writeln(IntToHex(q, 16));\n"
                     "  Writeln(IntToHex($DEADBEEF, 8));\n"
                     "  Writeln(IntToHex(255, 4));\n"
                     "  Writeln(IntToStr(Twice(4)) + ' ' + Twice('ab'));\n"
                     "  t := TTally.Create;\n"
                     "  Writeln(t.Name + ' ' + t.Name(1));\n"
                     "  t.Free;\n"
                     "end.\n"),
            "4000000000000000\nDEADBEEF\nhost 255\n80 abab\nsecond numbered\n");
}

// Case on strings goes beyond Free Pascal's Delphi mode, so it is checked here.
TEST(PascalHost, CaseOnStrings) {
  // Trace: 'pear' matches the first label list, 'carrot' the second, and 'rock' neither, so it
  // falls to the else branch.
  ScriptHost host;
  EXPECT_EQ(
      host.run("function Kind(const s: String): String;\n"
               "begin\n"
               "  case s of\n"
               "    'apple', 'pear': Result := 'fruit';\n"
               "    'carrot': Result := 'vegetable';\n"
               "  else\n"
               "    Result := 'unknown';\n"
               "  end;\n"
               "end;\n"
               "begin Writeln(Kind('pear') + ' ' + Kind('carrot') + ' ' + Kind('rock')); end."),
      "fruit vegetable unknown\n");
}

TEST(PascalHost, VariantsConvertAndOperateByTheirValues) {
  // Trace: 5 + '7' adds as numbers to 12; 2.5 * 2 gives 5 and the Integer assignment gives 2; -w
  // gives -3. The last assignment has no try, so the run ends with the uncaught conversion error.
  ScriptHost host;
  EXPECT_EQ(
      host.run(
          "var v, w: Variant; i: Integer; s: String; d: Double;\n"
          "begin\n"
          "  v := 5; w := '7';\n"
          "  Writeln(VarToStr(v + w) + ' ' + IntToStr(VarType(v)) + ' ' + IntToStr(VarType(w)));\n"
          "  v := 'abc'; s := v + 'def'; Writeln(s);\n"
          "  v := 2.5; d := v * 2; i := v; Writeln(FloatToStr(d) + ' ' + IntToStr(i));\n"
          "  v := Null; if VarIsNull(v) then Writeln('null');\n"
          "  v := True; if v then Writeln('true');\n"
          "  w := 3; if w > 2 then Writeln('gt');\n"
          "  v := -w; Writeln(VarToStr(v));\n"
          "  v := Unassigned; if VarIsEmpty(v) then Writeln('empty');\n"
          "  v := 'x'; i := v;\n"
          "end."),
      "12 3 256\nabcdef\n5 2\nnull\ntrue\ngt\n-3\nempty\n"
      "error: Could not convert variant of type (String) into type (Integer)");
}

// A float variant beyond Int64 has no integer value: an overflow error the
// script can catch, as in Delphi, for a number and for a numeric string.
TEST(PascalHost, VariantsTooLargeForAnIntegerOverflow) {
  // -1e300 and the string '1e19' are both beyond Int64's range (about 9.22e18); 9.2e18 is below it
  // and converts exactly. The second handler catches EVariantError yet prints
  // EVariantOverflowError, so the raised class descends from it.
  ScriptHost host;
  EXPECT_EQ(
      host.run("var v: Variant; i: Int64;\n"
               "begin\n"
               "  v := -1e300;\n"
               "  try i := v; except on E: EVariantOverflowError do Writeln(E.Message); end;\n"
               "  v := '1e19';\n"
               "  try i := v; except on E: EVariantError do Writeln(E.ClassName); end;\n"
               "  v := 9.2e18; i := v; Writeln(IntToStr(i));\n"
               "end."),
      "Overflow while converting variant of type (Double) into type (Integer)\n"
      "EVariantOverflowError\n9200000000000000000\n");
}

TEST(PascalHost, NativeErrorsBecomeScriptExceptions) {
  // Checks a C++ ScriptException thrown by a host routine: caught, it becomes the named class with
  // its message; uncaught, it ends the run.
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    e.addFunction("procedure Check(ok: Boolean);", [](Call& k) {
      // The second argument names the script exception class, so the script's handler for
      // EConvertError catches it and E.Message is the first argument.
      if (!k.boolean(0)) throw ScriptException("check failed", "EConvertError");
    });
  };
  EXPECT_EQ(
      host.run(
          "begin\n"
          "  try Check(False); except on E: EConvertError do Writeln('caught ' + E.Message); end;\n"
          "  Check(False);\n"
          "end.\n"),
      "caught check failed\nerror: check failed");
}

// A reference kept after Free meets a script error, never the freed object:
// a method, a property, and a second Free (which does nothing).
TEST(PascalHost, UseAfterFreeIsAnAccessViolation) {
  // Expects no output and no error from the second Free; only the method and property uses raise
  // EAccessViolation.
  ScriptHost host;
  EXPECT_EQ(host.run("var sl: TStringList;\n"
                     "begin\n"
                     "  sl := TStringList.Create;\n"
                     "  sl.Free;\n"
                     "  sl.Free;\n"
                     "  try sl.Add('x'); except on E: EAccessViolation do Writeln('method: ' + "
                     "E.Message); end;\n"
                     "  try Writeln(sl.Text); except on E: EAccessViolation do Writeln('property: "
                     "' + E.Message); end;\n"
                     "end.\n"),
            "method: Access violation\nproperty: Access violation\n");
}

// Free lets go of what the object holds at once: a file stream's data is
// in the file when the script reads it back.
TEST(PascalHost, FreeClosesAFileStreamAtOnce) {
  // The process id in the name keeps test processes that run at the same time from sharing one
  // file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vx_free_" + std::to_string(::getpid()) + ".txt");
  ScriptHost host;
  // CopyFrom with a count of 0 copies the whole source stream. The output "hello\n\n" is l.Text's
  // line break followed by Writeln's own.
  EXPECT_EQ(host.run("var f: TFileStream; s: TStringStream; l: TStringList;\n"
                     "begin\n"
                     "  f := TFileStream.Create('" +
                     file.string() +
                     "', fmCreate);\n"
                     "  s := TStringStream.Create('hello');\n"
                     "  f.CopyFrom(s, 0);\n"
                     "  f.Free;\n"
                     "  l := TStringList.Create;\n"
                     "  l.LoadFromFile('" +
                     file.string() +
                     "');\n"
                     "  Writeln(l.Text);\n"
                     "end.\n"),
            "hello\n\n");
  // Runs even after a failed EXPECT_EQ, since EXPECT does not leave the test.
  std::filesystem::remove(file);
}

// Host routines take the engine's own streams and lists (the script sees
// what they did to them), hand back new ones the script owns, and get nil
// as nullptr.
TEST(PascalHost, HostRoutinesWorkOnTheEnginesStreamsAndLists) {
  // Host routines get the script's objects through k.stream and k.stringList, and give back
  // objects built with k.newStringList and k.newStream.
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    e.addFunction("procedure AppendBytes(S: TStream; const Bytes: String);", [](Call& k) {
      std::string bytes = k.string(1);
      // Writes at the stream's current position: 'abc' then 'de' make m 5 bytes long with Position
      // 5; in s, Position 1 makes 'yz' overwrite 'x', so s reads 'wyz'.
      k.stream(0)->writeBuffer(bytes.data(), int64_t(bytes.size()));
    });
    e.addFunction("function LineCount(L: TStrings): Integer;", [](Call& k) {
      // nil arrives as a null list, which returns -1; the two-item list returns 2.
      k.returnOrdinal(k.stringList(0) ? k.stringList(0)->count() : -1);
    });
    e.addFunction("function MakeList(const Items: String): TStringList;", [](Call& k) {
      rtl::StringList items;
      // 'p,q,r' gives three items, so the script sees Count 3 and l[2] = 'r'.
      items.setCommaText(k.string(0));
      // The list is moved into a new script TStringList that the script then owns and frees.
      k.returnObject(k.newStringList(std::move(items)));
    });
    e.addFunction("function MakeStream(const Bytes: String): TStream;", [](Call& k) {
      // The result's ClassName is TStringStream and its Size 5, so the script's `is` test passes
      // and it reads 'hello' back.
      k.returnObject(k.newStream(std::make_unique<rtl::StringStream>(k.string(0))));
    });
  };
  EXPECT_EQ(host.run("var m: TMemoryStream; s: TStringStream; l: TStringList; r: TStream;\n"
                     "begin\n"
                     "  m := TMemoryStream.Create; AppendBytes(m, 'abc'); AppendBytes(m, 'de');\n"
                     "  Writeln(IntToStr(m.Size) + ' ' + IntToStr(m.Position));\n"
                     "  s := TStringStream.Create('wx'); s.Position := 1; AppendBytes(s, 'yz'); "
                     "Writeln(s.DataString);\n"
                     "  l := TStringList.Create; l.Add('a'); l.Add('b');\n"
                     "  Writeln(IntToStr(LineCount(l)) + ' ' + IntToStr(LineCount(nil)));\n"
                     "  l := MakeList('p,q,r'); Writeln(l.ClassName + ' ' + IntToStr(l.Count) + ' "
                     "' + l[2]); l.Free;\n"
                     "  r := MakeStream('hello'); Writeln(r.ClassName + ' ' + IntToStr(r.Size));\n"
                     "  if r is TStringStream then Writeln(TStringStream(r).DataString);\n"
                     "end.\n"),
            "5 5\nwyz\n2 -1\nTStringList 3 r\nTStringStream 5\nhello\n");
}

// Another class, or an object already freed, is a script exception the
// script can catch, never a routine working on the wrong memory.
TEST(PascalHost, WrongOrFreedObjectsForAStreamOrListRaise) {
  // Expects wrong-class and freed objects to be caught by the accessors before count() or size()
  // run.
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    // No nil check here: every call passes an object, and the expected output has k.stringList
    // raise EInvalidCast or EAccessViolation instead of returning one.
    e.addFunction("function LineCount(L: TStrings): Integer;",
                  [](Call& k) { k.returnOrdinal(k.stringList(0)->count()); });
    e.addFunction("function StreamSize(S: TStream): Integer;",
                  [](Call& k) { k.returnOrdinal(k.stream(0)->size()); });
  };
  EXPECT_EQ(host.run("var l: TStringList; m: TMemoryStream; s: TStringStream;\n"
                     "begin\n"
                     "  m := TMemoryStream.Create; l := TStringList.Create;\n"
                     "  try LineCount(TStringList(m)); except on E: EInvalidCast do Writeln('list: "
                     "' + E.Message); end;\n"
                     "  try StreamSize(TMemoryStream(l)); except on E: EInvalidCast do "
                     "Writeln('stream: ' + E.Message); end;\n"
                     "  s := TStringStream.Create('x');\n"
                     "  try TMemoryStream(s).Clear; except on E: EInvalidCast do Writeln('method: "
                     "' + E.Message); end;\n"
                     "  l.Free; m.Free;\n"
                     "  try LineCount(l); except on E: EAccessViolation do Writeln('freed list: ' "
                     "+ E.Message); end;\n"
                     "  try StreamSize(m); except on E: EAccessViolation do Writeln('freed stream: "
                     "' + E.Message); end;\n"
                     "end.\n"),
            "list: Invalid class typecast\nstream: Invalid class typecast\nmethod: Invalid class "
            "typecast\n"
            "freed list: Access violation\nfreed stream: Access violation\n");
}

// Variant arguments arrive as type code and value; Variant results are
// built from one, each type code as the script's own conversions make it.
TEST(PascalHost, VariantsCrossToTheHostAndBack) {
  // Covers Variant arguments as seen by the host and Variant results built by it.
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    e.addFunction("function Describe(V: Variant): String;", [](Call& k) {
      // Describe(5) gives "3|5|5", 'ab' gives "256|0|ab", True "11|1|True" and 2.5 "5|2|2.5", so
      // each field holds that value seen as that kind.
      ScriptVariant v = k.value(0).variant;
      k.returnString(std::to_string(v.type) + "|" + std::to_string(v.ordinal) + "|" + v.string);
    });
    e.addFunction("function Make(Code: Integer): Variant;", [](Call& k) {
      // Every field is filled, and the type code alone decides which of them the script sees.
      ScriptVariant v;
      // Codes 2 and 3 show the ordinal -7; 4, 5 and 6 the real 2.5; 8 and 256 the string "txt"; 11
      // shows True; 0 and 1 show nothing. Code 9 is refused with EVariantTypeCastError.
      v.type = int(k.ordinal(0));
      v.ordinal = -7;
      v.real = 2.5;
      v.string = "txt";
      // Wraps the variant as the routine's Variant result.
      k.returnValue(ScriptValue::ofVariant(v));
    });
  };
  EXPECT_EQ(
      host.run(
          "var i: Integer;\n"
          "const Codes: array[0..10] of Integer = (0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 256);\n"
          "begin\n"
          "  Writeln(Describe(5)); Writeln(Describe('ab')); Writeln(Describe(True));\n"
          "  Writeln(Describe(Null)); Writeln(Describe(Unassigned)); Writeln(Describe(2.5));\n"
          "  Writeln(Describe(VarFromDateTime(EncodeDate(2024, 2, 29))));\n"
          "  for i := 0 to 10 do Writeln(IntToStr(VarType(Make(Codes[i]))) + ' ' + "
          "VarToStr(Make(Codes[i])));\n"
          "  try Make(9); except on E: Exception do Writeln(E.ClassName + ': ' + E.Message); end;\n"
          "end.\n"),
      "3|5|5\n256|0|ab\n11|1|True\n1|0|\n0|0|\n5|2|2.5\n7|45351|2024/02/29\n"
      "0 \n1 \n2 -7\n3 -7\n4 2.5\n5 2.5\n6 2.5\n7 1900/01/01 12:00:00\n8 txt\n11 True\n256 txt\n"
      "EVariantTypeCastError: Invalid variant type cast\n");
}

// A script routine the host calls takes and gives Variants too.
TEST(PascalHost, InvokedRoutinesTakeAndGiveVariants) {
  // The main block is empty; execute still runs before findProc and invoke, the same order run
  // gave the earlier test.
  ScriptHost host;
  ASSERT_TRUE(
      host.compile("function Twice(V: Variant): Variant; begin Result := V + V; end;\n"
                   "begin end.\n"));
  ASSERT_TRUE(host.engine.execute());
  // Twice returns V + V, so the integer 21 comes back as the integer 42.
  std::vector<ScriptValue> args{ScriptValue::ofVariant(ScriptVariant::ofInteger(21))};
  ScriptValue result;
  // The third argument receives the routine's result.
  ASSERT_TRUE(host.engine.invoke(host.engine.findProc("Twice"), args, &result));
  EXPECT_EQ(result.variant.type, ScriptVariant::varInteger);
  EXPECT_EQ(result.variant.ordinal, 42);
  // Reuses the argument vector: string 'ab' + 'ab' gives 'abab'.
  args[0] = ScriptValue::ofVariant(ScriptVariant::ofString("ab"));
  ASSERT_TRUE(host.engine.invoke(host.engine.findProc("Twice"), args, &result));
  EXPECT_EQ(result.variant.string, "abab");
}

}  // namespace
}  // namespace vx::pascal::test

namespace vx::pascal::test {
namespace {

// True when one completion matches both the name and the insert text exactly; an empty list gives
// false.
bool lists(const std::vector<Completion>& items, const std::string& name,
           const std::string& insert) {
  for (const Completion& c : items)
    if (c.name == name && c.insertText == insert) return true;
  return false;
}

// The third argument of listIdentifiers is a line of the script: 6 is inside Work's body, 8 is the
// main block.
TEST(PascalHost, IdentifierListingForCompletion) {
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    e.addType("TNotifyEvent", "procedure(Sender: TObject) of object");
    declareCounter(e);
  };
  // firstMessage is shown only when the compile fails.
  ASSERT_TRUE(
      host.compile("type TRec = record Width, Height: Integer; end;\n"
                   "var Counter: TCounter; Rec: TRec;\n"
                   "procedure Work(Count: Integer);\n"
                   "var Local: TRec;\n"
                   "begin\n"
                   "  Local.Width := Count;\n"
                   "end;\n"
                   "begin Work(1); Rec.Height := 0; Counter := nil; end."))
      << host.firstMessage();
  // Routines are offered with their full heading, without a trailing semicolon, as insert text.
  auto all = host.engine.listIdentifiers("Wor", "", 6);
  EXPECT_TRUE(lists(all, "Work", "procedure Work(Count: Integer)"));
  EXPECT_TRUE(lists(host.engine.listIdentifiers("Lo", "", 6), "Local", "Local: TRec"));
  EXPECT_FALSE(lists(host.engine.listIdentifiers("Lo", "", 8), "Local", "Local: TRec"));
  // Called with a prefix alone; system routines come with their declaration, semicolon included.
  EXPECT_TRUE(lists(host.engine.listIdentifiers("IntTo"), "IntToStr",
                    "function IntToStr(Value: Int64): String;"));
  // With Counter as the qualifier the listing gives TCounter's members, methods and properties
  // alike.
  auto members = host.engine.listIdentifiers("", "Counter", 8);
  EXPECT_TRUE(lists(members, "Add", "procedure Add(n: Integer)"));
  EXPECT_TRUE(lists(members, "Value", "property Value: Integer"));
  EXPECT_TRUE(lists(host.engine.listIdentifiers("W", "Local", 6), "Width", "Width: Integer"));
  EXPECT_TRUE(lists(host.engine.listIdentifiers("H", "Rec", 8), "Height", "Height: Integer"));
}

}  // namespace
}  // namespace vx::pascal::test
