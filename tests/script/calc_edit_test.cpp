// TCalcEdit against a calculator field without widgets: what each member
// does to the field, and a field that is gone.
#include <gtest/gtest.h>

#include "pascal/pascal.h"
#include "script/host/calc_edit.h"

namespace vx::script {
namespace {

struct Host {
  pascal::Engine engine;
  std::vector<std::string> out;
  explicit Host(TCalcEdit& proxy) {
    // The compile hook declares TCalcEdit, the variable A and Writeln each time a script compiles,
    // while the execute hook binds A to the proxy on each run; the proxy is held by reference, so
    // it must outlive the Host.
    engine.onCompile = [this](pascal::Engine& e) {
      declareCalcEdit(e);
      e.addVariable("A", "TCalcEdit");
      e.addFunction("procedure Writeln(s: String);",
                    [this](pascal::Call& c) { out.push_back(c.string(0)); });
    };
    engine.onExecute = [&proxy](pascal::Engine& e) { e.bindObject("A", &proxy); };
  }
  // Gives "compile: " with the first compiler message, or "error: " with the runtime message, or
  // else every Writeln line followed by "|"; a script that writes nothing therefore gives "".
  std::string run(const std::string& body) {
    out.clear();
    engine.setScriptText("begin\n" + body + "\nend.");
    if (!engine.compile()) return "compile: " + engine.messages().at(0).formatted();
    if (!engine.execute()) return "error: " + engine.runtimeError().message;
    std::string joined;
    for (const std::string& l : out) joined += l + "|";
    return joined;
  }
};

TEST(TCalcEdit, MembersActOnTheFieldAsTheFieldsOwnOperations) {
  CalcField field;
  int evaluations = 0;
  // Counts how often the field evaluates a formula, so the test can tell a fresh evaluation from a
  // value that is only shown.
  field.OnCalculated = [&](CalcField&, long double, const std::string&, bool&, TSelection&) {
    ++evaluations;
  };
  // The proxy reaches the field only through this function, on each use; the second test makes it
  // return null.
  TCalcEdit proxy([&] { return &field; });
  Host host(proxy);

  // "1000+2" evaluates to 1002, and ValueStr shows it with a thousands separator as "1,002".
  EXPECT_EQ(host.run("A.Expression := '1000+2'; Writeln(A.ValueStr);"), "1,002|");
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(host.run("A.Expression := '1000+2';"), "");
  EXPECT_EQ(evaluations, 1) << "the same formula again is not evaluated";
  EXPECT_EQ(host.run("A.Value := 0.1; Writeln(A.Expression + ' ' + A.ValueStr);"), "0.1 0.1|");
  EXPECT_EQ(evaluations, 1) << "a value is shown without evaluating";
  EXPECT_EQ(host.run("A.DoReCalc;"), "");
  EXPECT_EQ(evaluations, 2);
}

TEST(TCalcEdit, AFieldThatIsGoneGivesAScriptError) {
  // Each of the four uses runs as a script of its own, so each one must raise the same runtime
  // error by itself.
  TCalcEdit proxy([]() -> CalcField* { return nullptr; });
  Host host(proxy);
  for (const char* use :
       {"A.Value := 1;", "Writeln(A.Expression);", "A.DoReCalc;", "Writeln(A.ValueStr);"})
    EXPECT_EQ(host.run(use), "error: Access violation: the object no longer exists") << use;
}

}  // namespace
}  // namespace vx::script
