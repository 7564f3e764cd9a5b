// Script routines the host calls while the script itself is running: event
// handlers fired from a host method, a property setter or the line
// callback, nested on top of the running frames.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

// A host control whose methods fire the handlers the script assigned.
struct Button : Object {
  // Script handlers stored by the On* property setters; Click, Press and the Caption setter fire
  // onClick and onKey, while onIdle is only invoked by the test after the run.
  ScriptProc onClick, onKey, onIdle;
  std::string caption;
};

// Casts without a check: the scripts reach TButton only through the Button variable, which
// onExecute binds to control, so self is that object.
Button* button(Call& k) { return static_cast<Button*>(k.self()); }

struct ReentryHost : ScriptHost {
  std::vector<std::string> failures;  // runtimeError() of each failed handler call
  std::vector<bool> runningInside;    // running() during each handler call

  ReentryHost() {
    // ScriptHost's onCompile calls this after registering Writeln, so every compile declares these
    // types and routines again.
    extraDeclarations = [this](Engine& e) { declare(e); };
    // The binding happens in onExecute, so each run sees Button as control; the EXPECT checks that
    // the bind succeeded.
    engine.onExecute = [this](Engine& e) { EXPECT_TRUE(e.bindObject("Button", &control)); };
  }

  Button control;

  // Called from the host methods while the script is still running; running() is recorded before
  // the call, so runningInside gets one entry per handler call, failed ones included.
  bool fire(Engine& e, const ScriptProc& p, std::vector<ScriptValue>& args,
            ScriptValue* result = nullptr) {
    runningInside.push_back(e.running());
    bool ok = e.invoke(p, args, result);
    // A failing handler does not make Click or Press fail: the error is only recorded here and the
    // host method returns normally.
    if (!ok) failures.push_back(e.runtimeError().message);
    return ok;
  }

  void declare(Engine& e) {
    e.addType("TNotifyEvent", "procedure(Sender: TObject) of object");
    e.addType("TKeyEvent", "procedure(Sender: TObject; var Key: Char) of object");
    e.addType("TFormat", "function(X: Integer): String");
    e.addType("TProc", "procedure of object");
    e.addClass("TButton", "TObject")
        .method("procedure Click;",
                [this](Call& k) {
                  std::vector<ScriptValue> args{ScriptValue::ofObject(k.self())};
                  fire(k.engine(), button(k)->onClick, args);
                })
        .method("function Press(Key: Char): Char;",
                [this](Call& k) {
                  // Key is a var parameter, so after the call args[1] holds whatever the handler
                  // assigned to it.
                  std::vector<ScriptValue> args{ScriptValue::ofObject(k.self()),
                                                ScriptValue::ofOrdinal(k.ordinal(0))};
                  fire(k.engine(), button(k)->onKey, args);
                  // Returns the key the handler left behind: 'a' comes back as 'A', and any other
                  // key as #0.
                  k.returnOrdinal(args[1].ordinal);
                })
        .property(
            "Caption", "String", false, [](Call& k) { k.returnString(button(k)->caption); },
            [this](Call& k) {
              // Like a control's OnChange: the setter fires the handler at once.
              button(k)->caption = k.string(0);
              std::vector<ScriptValue> args{ScriptValue::ofObject(k.self())};
              fire(k.engine(), button(k)->onClick, args);
            })
        .property(
            "OnClick", "TNotifyEvent", false,
            [](Call& k) { k.returnOrdinal(button(k)->onClick.function + 1); },
            [](Call& k) { button(k)->onClick = k.proc(0); })
        .property(
            "OnKey", "TKeyEvent", false,
            [](Call& k) { k.returnOrdinal(button(k)->onKey.function + 1); },
            [](Call& k) { button(k)->onKey = k.proc(0); })
        .property(
            "OnIdle", "TProc", false,
            [](Call& k) { k.returnOrdinal(button(k)->onIdle.function + 1); },
            [](Call& k) { button(k)->onIdle = k.proc(0); });
    e.addVariable("Button", "TButton");
    // TFormat is a plain function type with no Sender, so only X is passed, and the handler's
    // Result comes back through r.
    e.addFunction("function Apply(F: TFormat; X: Integer): String;", [this](Call& k) {
      std::vector<ScriptValue> args{ScriptValue::ofOrdinal(k.ordinal(1))};
      ScriptValue r;
      fire(k.engine(), k.proc(0), args, &r);
      k.returnString(r.string);
    });
  }
};

// Eight handler calls run nested: three Clicks from Outer, one from the Caption setter, two
// Presses and two Applys.
TEST(PascalReentry, HandlersRunNestedAndTheRunGoesOnUnchanged) {
  ReentryHost host;
  std::string out = host.run(
      "var count: Integer; log: String;\n"
      "procedure Clicked(Sender: TObject);\n"
      "var s: String;\n"
      "begin\n"
      "  s := TButton(Sender).Caption + IntToStr(count);\n"
      "  count := count + 1;\n"
      "  log := log + s + ';';\n"
      "end;\n"
      "procedure KeyDown(Sender: TObject; var Key: Char);\n"
      "begin\n"
      "  if Key = 'a' then Key := 'A' else Key := #0;\n"
      "end;\n"
      "function Twice(X: Integer): String;\n"
      "begin\n"
      "  Result := StringOfChar('*', 2 * X);\n"
      "end;\n"
      "function Clicks: Integer;\n"
      "begin\n"
      "  Result := count;\n"
      "end;\n"
      "function Outer(n: Integer): String;\n"
      "var i: Integer; t: String;\n"
      "begin\n"
      "  t := 'x';\n"
      "  for i := 1 to n do begin\n"
      "    Button.Click;\n"
      "    t := t + IntToStr(i);\n"
      "  end;\n"
      "  Result := t;\n"
      "end;\n"
      "begin\n"
      "  Button.OnClick := Clicked;\n"
      "  Button.OnKey := KeyDown;\n"
      "  Button.OnIdle := Button.Click;\n"
      "  Writeln(Outer(3));\n"
      "  Button.Caption := 'c';\n"
      "  Writeln(log + ' ' + IntToStr(count));\n"
      "  Writeln(Button.Press('a') + '|' + IntToStr(Ord(Button.Press('b'))));\n"
      "  Writeln(Apply(Twice, 3) + Apply(Twice, 1));\n"
      "end.\n");
  // Outer logs "0;1;2;" while count goes 0 to 3, the Caption setter adds "c3;" so count is 4,
  // Press gives 'A' and #0, and Apply yields 6 stars plus 2.
  EXPECT_EQ(out, "x123\n0;1;2;c3; 4\nA|0\n********\n");
  EXPECT_TRUE(host.failures.empty());
  EXPECT_EQ(host.runningInside, std::vector<bool>(8, true));
  // Nested invokes leave the engine stopped once execute() returns.
  EXPECT_FALSE(host.engine.running());

  // After the run the handler is still called the plain way, and through
  // the host method the script handed over.
  EXPECT_TRUE(host.engine.invoke(host.control.onClick, {}, &host.control));
  EXPECT_TRUE(host.engine.invoke(host.control.onIdle));
  EXPECT_FALSE(host.engine.running());
  ScriptValue clicks;
  std::vector<ScriptValue> none;
  ASSERT_TRUE(host.engine.invoke(host.engine.findProc("Clicks"), none, &clicks));
  EXPECT_EQ(clicks.ordinal, 6);
}

// The handler's first division error is caught, giving seen = 10 + 100; the second goes unhandled,
// so seen := -1 never runs.
TEST(PascalReentry, HandlerErrorEndsOnlyTheHandler) {
  ReentryHost host;
  std::string out = host.run(
      "var zero, seen: Integer;\n"
      "procedure Clicked(Sender: TObject);\n"
      "var s: String;\n"
      "begin\n"
      "  s := 'held';\n"
      "  try\n"
      "    seen := seen + 1 div zero;\n"
      "  except\n"
      "    seen := seen + 10;\n"
      "  end;\n"
      "  seen := seen + 100;\n"
      "  seen := seen + 1000 div zero;\n"
      "  seen := -1;\n"
      "end;\n"
      "begin\n"
      "  Button.OnClick := Clicked;\n"
      "  try\n"
      "    Button.Click;\n"
      "    Writeln('no exception ' + IntToStr(seen));\n"
      "  except\n"
      "    Writeln('caught by the script');\n"
      "  end;\n"
      "  try\n"
      "    raise Exception.Create('own');\n"
      "  except\n"
      "    on E: Exception do Writeln(E.Message);\n"
      "  end;\n"
      "end.\n");
  // The handler catches its own exception; the unhandled one stops it and
  // reaches the host, not the try around the host call.
  EXPECT_EQ(out, "no exception 110\nown\n");
  // The uncaught error is recorded only as the handler's failure; the script's try around
  // Button.Click sees no exception.
  EXPECT_EQ(host.failures, std::vector<std::string>{"Division by zero"});
  // The run itself ends without error, so no run-time error message is left.
  EXPECT_EQ(host.engine.runtimeError().message, "");
}

TEST(PascalReentry, StopOrHaltInsideAHandlerEndsTheWholeRun) {
  struct Case {
    const char* name;
    const char* handlerBody;
  };
  // Each case leaves the handler in its own way: an endless loop that onLine stops, or Halt.
  for (const Case& c : {Case{"stop from onLine", "while True do\n    Inc(loops);"},
                        Case{"Halt", "Inc(loops); Halt;"}}) {
    SCOPED_TRACE(c.name);
    ReentryHost host;
    int linesInside = 0;
    host.engine.onLine = [&](Engine& e) {
      // Lines are counted only once a handler has begun, so the 50th line falls inside the loop in
      // Clicked; in the Halt case the count never reaches 50.
      if (!host.runningInside.empty() && ++linesInside == 50) e.stop();
    };
    std::string out = host.run(std::string("var loops: Integer;\n"
                                           "procedure Clicked(Sender: TObject);\n"
                                           "begin\n  ") +
                               c.handlerBody +
                               "\nend;\n"
                               "begin\n"
                               "  Button.OnClick := Clicked;\n"
                               "  Writeln('before');\n"
                               "  Button.Click;\n"
                               "  Writeln('after');\n"
                               "end.\n");
    EXPECT_EQ(out, "before\n");  // execute() succeeded: a stopped run has no error
    // Neither way of ending is recorded as a handler failure, and 'after' is never written.
    EXPECT_TRUE(host.failures.empty());
    EXPECT_FALSE(host.engine.running());
    // Once the run is over, stop() outside a run throws instead of doing nothing.
    EXPECT_THROW(host.engine.stop(), EngineUsageError);
  }
}

TEST(PascalReentry, StepLimitCountsHandlerLinesToo) {
  ReentryHost host;
  // A single limit covers the main program and every nested handler call together.
  host.engine.setStepLimit(2000);
  // 1000 passes of the outer loop fit; with ten handler lines each they do not.
  std::string out = host.run(
      "var i, n: Integer;\n"
      "procedure Clicked(Sender: TObject);\n"
      "var k: Integer;\n"
      "begin\n"
      "  for k := 1 to 10 do\n"
      "    n := n + 1;\n"
      "end;\n"
      "begin\n"
      "  Button.OnClick := Clicked;\n"
      "  for i := 1 to 1000 do\n"
      "    Button.Click;\n"
      "end.\n");
  // The limit is reached inside a handler; the run ends there and nothing was written before it.
  EXPECT_EQ(out, "error: Step limit exceeded");
  ASSERT_EQ(host.failures.size(), 1u);
  // The same error is also reported as the failure of that one handler call.
  EXPECT_EQ(host.failures[0], "Step limit exceeded");
}

TEST(PascalReentry, HandlerFiringItselfEndsInStackOverflow) {
  ReentryHost host;
  // Each handler sets Caption, and the setter fires the same handler again, one level deeper.
  std::string out = host.run(
      "var depth, deepest: Integer;\n"
      "procedure Clicked(Sender: TObject);\n"
      "begin\n"
      "  depth := depth + 1;\n"
      "  if depth > deepest then deepest := depth;\n"
      "  TButton(Sender).Caption := 'again';\n"
      "  depth := depth - 1;\n"
      "end;\n"
      "begin\n"
      "  Button.OnClick := Clicked;\n"
      "  Button.Click;\n"
      "  Writeln(IntToStr(depth) + ' ' + IntToStr(deepest));\n"
      "end.\n");
  // Every level unwinds normally; only the call beyond the limit fails.
  ASSERT_EQ(host.failures, std::vector<std::string>{"Stack overflow"});
  // Every entry but the last started a level that succeeded, so deepest equals size - 1 and depth
  // is back to 0.
  EXPECT_EQ(out, "0 " + std::to_string(host.runningInside.size() - 1) + "\n");
  EXPECT_GT(host.runningInside.size(), 10u);
}

TEST(PascalReentry, LineCallbackCallsScriptRoutines) {
  ReentryHost host;
  bool inside = false;
  int ticks = 0, linesInside = 0;
  // Runs Tick on each line outside Tick; the inside flag stops Tick's own lines from firing more
  // Ticks, and those lines are counted instead.
  host.engine.onLine = [&](Engine& e) {
    if (inside) {
      ++linesInside;
      return;
    }
    inside = true;
    ++ticks;
    std::vector<ScriptValue> args{ScriptValue::ofString("t")};
    // Passes the mark as a String argument to the script's Tick, which takes it as const.
    EXPECT_TRUE(e.invoke(e.findProc("Tick"), args));
    inside = false;
  };
  std::string out = host.run(
      "var i, sum, ticks: Integer; marks: String;\n"
      "procedure Tick(const Mark: String);\n"
      "begin\n"
      "  ticks := ticks + 1;\n"
      "  if Length(marks) < 3 then marks := marks + Mark;\n"
      "end;\n"
      "function Total(n: Integer): Integer;\n"
      "var k: Integer;\n"
      "begin\n"
      "  Result := 0;\n"
      "  for k := 1 to n do Result := Result + k;\n"
      "end;\n"
      "begin\n"
      "  for i := 1 to 10 do sum := sum + Total(i);\n"
      "  Writeln(IntToStr(sum) + ' ' + marks + ' ' + IntToStr(ticks));\n"
      "end.\n");
  // Every tick up to the Writeln line is seen by the script.
  EXPECT_EQ(out, "220 ttt " + std::to_string(ticks) + "\n");
  EXPECT_EQ(linesInside, 2 * ticks);  // two lines in Tick each time
}

}  // namespace
}  // namespace vx::pascal::test
