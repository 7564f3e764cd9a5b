// Compiler messages, run-time errors with their positions, Stop, the line
// callback, runaway scripts, include files and conditional compilation.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct MessageCase {
  const char* source;
  const char* message;
};

class CompilerMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(CompilerMessageTest, FirstMessageNamesTheFaultAndItsPosition) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
  ASSERT_FALSE(host.engine.messages().empty());
  EXPECT_TRUE(host.engine.messages()[0].isError());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Errors, CompilerMessageTest,
    testing::Values(
        MessageCase{"begin\n  x := 1;\nend.", "[Error] (2:3): Unknown identifier 'x'"},
        MessageCase{"var i: Integer;\nbegin\n  i := 'a' + 1\nend.", "[Error] (3:12): Type mismatch"},
        MessageCase{"var i: Integer;\nbegin\n  i := 1\n  i := 2;\nend.", "[Error] (4:3): ';' expected"},
        MessageCase{"begin\n  Writeln('x');\n", "[Error] (3:1): Unexpected end of file"},
        MessageCase{"var i: Integer;\nbegin\n  i := ;\nend.", "[Error] (3:8): Syntax error"},
        MessageCase{"var s: String;\nbegin\n  s := 'abc;\nend.", "[Error] (3:8): Unterminated string"},
        MessageCase{"procedure P(a: Integer);\nbegin end;\nbegin\n  P(1, 2);\nend.",
                    "[Error] (4:4): Invalid number of parameters"},
        MessageCase{"var i, i: Integer;\nbegin end.", "[Error] (1:8): Duplicate identifier 'i'"},
        MessageCase{"uses Nowhere;\nbegin end.", "[Error] (1:6): Unknown unit 'Nowhere'"},
        MessageCase{"procedure P; forward;\nbegin end.",
                    "[Error] (1:11): Unsatisfied forward or external declaration: 'P'"},
        MessageCase{"begin\n  Break;\nend.", "[Error] (2:8): BREAK outside a loop"},
        MessageCase{"{ never closed\nbegin end.", "[Error] (1:1): Unterminated comment"},
        MessageCase{"var s: String;\nbegin\n  Str(1.5:4:1, 'x');\nend.", "[Error] (3:16): Variable expected"},
        MessageCase{"var c: Integer; s: String;\nbegin\n  Val('1', s, c);\nend.", "[Error] (3:17): Type mismatch"},
        MessageCase{"var a: array[1..2] of Integer;\nbegin\n  a[Low(Int64)] := 0;\nend.",
                    "[Error] (3:15): Constant expression violates subrange bounds"},
        MessageCase{"var a: array[-2..2] of Integer;\nbegin\n  a[High(Int64)] := 0;\nend.",
                    "[Error] (3:16): Constant expression violates subrange bounds"},
        MessageCase{"var x: Integer;\nbegin\n  for x in 5 do ;\nend.",
                    "[Error] (3:12): for-in statement cannot operate on collection type 'Integer'"},
        MessageCase{"type TBits = set of Byte;\nvar x: Byte;\nbegin\n  for x in TBits do ;\nend.",
                    "[Error] (4:12): for-in statement cannot operate on collection type 'TBits'"},
        MessageCase{"var s: String; a: array of Integer;\nbegin\n  for s in a do ;\nend.",
                    "[Error] (3:7): Incompatible types: 'String' and 'Integer'"},
        MessageCase{"procedure P(const x: Integer);\nbegin\n  for x in [1] do ;\nend;\nbegin end.",
                    "[Error] (3:7): Left side cannot be assigned to"},
        MessageCase{"type TR = record\n  case Integer of\n    0: (s: String);\n  end;\nbegin end.",
                    "[Error] (3:9): Type 'String' needs finalization - not allowed in variant record"},
        MessageCase{"type TR = record\n  case Integer of\n    0: (o: TObject);\n  end;\nbegin end.",
                    "[Error] (3:9): Type 'TObject' holds a reference - not allowed in variant record"},
        MessageCase{"type TR = record\n  case Double of\n    0: (x: Integer);\n  end;\nbegin end.",
                    "[Error] (2:8): Ordinal type required"}));
// clang-format on

TEST(PascalDiagnostics, HintsDoNotStopTheRun) {
  ScriptHost host;
  EXPECT_EQ(host.run("var unused: Integer;\nbegin\n  Writeln('ran');\nend."), "ran\n");
  ASSERT_EQ(host.engine.messages().size(), 1u);
  EXPECT_FALSE(host.engine.messages()[0].isError());
  EXPECT_EQ(host.engine.messages()[0].formatted(),
            "[Hint] (1:5): Variable 'unused' is declared but never used in 'Program'");
}

TEST(PascalDiagnostics, MessagesNameTheIncludeFileTheyComeFrom) {
  ScriptHost host;
  host.engine.onNeedFile = [](std::string& name, std::string& text) {
    if (name != "lib.inc") return false;
    text = "procedure Hello;\nbegin\n  Writeln(Missing);\nend;\n";
    return true;
  };
  EXPECT_FALSE(host.compile("{$I lib.inc}\nbegin Hello; end."));
  EXPECT_EQ(host.firstMessage(), "[Error] lib.inc(3:11): Unknown identifier 'Missing'");
  EXPECT_FALSE(host.compile("{$INCLUDE none.inc}\nbegin end."));
  EXPECT_EQ(host.firstMessage(), "[Error] (1:1): Unable to find file 'none.inc'");
}

TEST(PascalDiagnostics, ConditionalCompilation) {
  ScriptHost host;
  host.engine.onNeedFile = [](std::string& name, std::string& text) {
    text = "const FromInclude = '" + name + "';";
    return true;
  };
  EXPECT_EQ(host.run("{$DEFINE FAST}\n"
                     "{$INCLUDE 'a.inc'}\n"
                     "begin\n"
                     "{$IFDEF FAST} Writeln('fast'); {$ELSE} Writeln('slow'); {$ENDIF}\n"
                     "{$UNDEF FAST}\n"
                     "{$IFNDEF FAST} Writeln('undefined ' + FromInclude); {$ENDIF}\n"
                     "{$IFDEF NOPE} this is not Pascal {$IFDEF X} nested {$ENDIF} {$ENDIF}\n"
                     "(* comment *) // another\n"
                     "{$R+} { unknown directives are ignored }\n"
                     "end."),
            "fast\nundefined a.inc\n");
}

struct RuntimeCase {
  const char* source;
  const char* message;
  int procNo;
  int row;
};

class RuntimeErrorTest : public testing::TestWithParam<RuntimeCase> {};

TEST_P(RuntimeErrorTest, ErrorCarriesRoutineAndSourcePosition) {
  ScriptHost host;
  ASSERT_TRUE(host.compile(GetParam().source)) << host.firstMessage();
  EXPECT_FALSE(host.engine.execute());
  const RuntimeError& e = host.engine.runtimeError();
  EXPECT_EQ(e.message, GetParam().message);
  EXPECT_EQ(e.procNo, GetParam().procNo);
  EXPECT_EQ(e.row, GetParam().row);
  EXPECT_GT(e.position, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Errors, RuntimeErrorTest,
    testing::Values(
        RuntimeCase{"var i: Integer;\nbegin\n  i := 0;\n  i := 5 div i;\nend.", "Division by zero", 0, 4},
        RuntimeCase{"procedure P;\nvar s: String;\nbegin\n  s := 'ab';\n  Writeln(s[3]);\nend;\nbegin\n  P;\nend.",
                    "Range check error", 1, 5},
        RuntimeCase{"var a: array of Integer;\nbegin\n  SetLength(a, 2);\n  a[2] := 1;\nend.", "Range check error", 0, 4},
        RuntimeCase{"procedure P(i: Integer);\nvar a: array[0..99999] of Integer;\nbegin\n  a[i] := 1;\nend;\n"
                    "begin\n  P(99999);\n  P(100000);\nend.",
                    "Range check error", 1, 4},
        RuntimeCase{"function F(n: Integer): Integer;\nbegin\n  Result := F(n + 1);\nend;\nbegin\n  F(0);\nend.",
                    "Stack overflow", 1, 3},
        RuntimeCase{"var a: array of Integer;\nbegin\n  SetLength(a, 2000000000);\nend.", "Out of memory", 0, 3},
        RuntimeCase{"var d: Double;\nbegin\n  d := 0;\n  d := 1 / d;\nend.", "Floating point division by zero", 0, 4},
        RuntimeCase{"begin\n  raise Exception.Create('custom');\nend.", "custom", 0, 2},
        // The index runs past the end in the test repeated at the loop's bottom.
        RuntimeCase{"var a: array of Integer;\n  i: Integer;\nbegin\n  SetLength(a, 3);\n  i := 0;\n"
                    "  while a[i] = 0 do\n    i := i + 1;\nend.",
                    "Range check error", 0, 6},
        RuntimeCase{"var i: Integer;\nbegin\n  i := StrToInt('12x');\nend.", "'12x' is not a valid integer value", 0, 3}));
// clang-format on

// An exception raised again (`raise;`, the end of a finally block, an except
// block whose `on` clauses do not match) is reported where it was first
// raised, as Delphi keeps an exception's address; `raise E` of a caught
// exception is a raise of its own. Row 1 is the empty line R"( starts with.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ReRaise, RuntimeErrorTest,
    testing::Values(
        // `raise;` in an except block.
        RuntimeCase{R"(
begin
  try
    raise Exception.Create('first');
  except
    Writeln('handled');
    raise;
  end;
end.)", "first", 0, 4},
        // A finally block passes a division by zero on.
        RuntimeCase{R"(
var i: Integer;
begin
  i := 0;
  try
    i := 5 div i;
  finally
    Writeln('cleanup');
  end;
end.)", "Division by zero", 0, 6},
        // No `on` clause matches a range error inside a routine.
        RuntimeCase{R"(
procedure P;
var a: array of Integer;
begin
  SetLength(a, 1);
  try
    a[3] := 1;
  except
    on E: EConvertError do Writeln('convert');
  end;
end;
begin
  P;
end.)", "Range check error", 1, 7},
        // A host routine's exception through nested try blocks.
        RuntimeCase{R"(
var n: Integer;
begin
  try
    try
      try
        n := StrToInt('abc');
      finally
        Writeln('inner finally');
      end;
    except
      on E: EDivByZero do Writeln('no');
    end;
  finally
    Writeln('outer finally');
  end;
end.)", "'abc' is not a valid integer value", 0, 7},
        // Another exception raised and handled while the first is held
        // leaves the first one's place alone.
        RuntimeCase{R"(
procedure Noisy;
begin
  try
    raise Exception.Create('second');
  except
    Writeln('second handled');
  end;
end;
begin
  try
    raise Exception.Create('first');
  except
    Noisy;
    raise;
  end;
end.)", "first", 0, 12},
        // `raise;` inside a routine the handler calls.
        RuntimeCase{R"(
procedure Check(const s: String);
begin
  try
    StrToInt(s);
  except
    raise;
  end;
end;
begin
  try
    raise Exception.Create('first');
  except
    Check('x');
  end;
end.)", "'x' is not a valid integer value", 1, 5},
        // `raise E` of the caught exception.
        RuntimeCase{R"(
begin
  try
    raise Exception.Create('first');
  except
    on E: Exception do
    begin
      E.Message := 'again';
      raise E;
    end;
  end;
end.)", "again", 0, 9},
        // `raise;` of an exception raised by `raise E`.
        RuntimeCase{R"(
begin
  try
    try
      raise Exception.Create('first');
    except
      on E: Exception do raise E;
    end;
  except
    raise;
  end;
end.)", "first", 0, 7}));
// clang-format on

TEST(PascalDiagnostics, SourcePositionIsAnOffsetIntoTheScript) {
  ScriptHost host;
  ASSERT_TRUE(host.compile("var i: Integer;\nbegin\n  i := 0;\n  i := 1 div i;\nend."));
  EXPECT_FALSE(host.engine.execute());
  // Rows 1 to 3 with CR LF line ends, then two blanks.
  EXPECT_EQ(host.engine.runtimeError().sourcePos, (15 + 2) + (5 + 2) + (9 + 2) + 2);
}

TEST(PascalDiagnostics, LineCallbackCanStopAnEndlessLoop) {
  ScriptHost host;
  int lines = 0;
  host.engine.onLine = [&](Engine& e) {
    if (++lines == 1000) e.stop();
  };
  ASSERT_TRUE(
      host.compile("var i: Integer;\nbegin\n  i := 0;\n  while True do\n    Inc(i);\nend."));
  EXPECT_TRUE(host.engine.execute());  // a stopped run counts as success
  EXPECT_EQ(lines, 1000);
  EXPECT_THROW(host.engine.stop(), EngineUsageError);
  try {
    host.engine.stop();
  } catch (const EngineUsageError& e) {
    EXPECT_STREQ(e.what(), "Not running");
  }
}

using State = std::pair<int64_t, int64_t>;

// The callback cannot see the row, so it records the script's state at
// each line instead: which statement runs next follows from the globals i
// and s.
void traceLines(Engine& engine, std::vector<State>& trace) {
  engine.onLine = [&trace](Engine& e) {
    int64_t i = -1, s = -1;
    e.getOrdinal("i", i);
    e.getOrdinal("s", s);
    trace.emplace_back(i, s);
  };
}

TEST(PascalDiagnostics, LineCallbackFiresForEveryExecutedLine) {
  ScriptHost host;
  ASSERT_TRUE(
      host.compile("var i, s: Integer;\nbegin\n  s := 0;\n  for i := 1 to 3 do\n    s := s + i;\n"
                   "  for i := 1 to 2 do ;\nend."));
  std::vector<State> trace;
  traceLines(host.engine, trace);
  EXPECT_TRUE(host.engine.execute());
  EXPECT_EQ(trace, (std::vector<State>{
                       {0, 0},  // line 3
                       {0, 0},  // line 4
                       {1, 0},
                       {2, 1},
                       {3, 3},  // line 5, three times
                       {3, 6},  // line 6
                       {1, 6},
                       {2, 6},  // its empty body, twice
                   }));
}

// The lines of a while loop's test, of a Continue back to it, of a branch
// that leaves a routine early and of a for-in loop's body each fire every
// time they run.
TEST(PascalDiagnostics, LineCallbackFiresForLoopTestsAndEarlyReturns) {
  struct Case {
    const char* source;
    std::vector<State> trace;
  };
  // clang-format off
  const Case cases[] = {
      {"var i, s: Integer;\nbegin\n  i := 0;\n  while i < 2 do\n    i := i + 1;\nend.",
       {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}}},  // 3, then 4 5 4 5 4
      {"var i, s: Integer;\nbegin\n  i := 0;\n  while i < 3 do\n  begin\n    i := i + 1;\n"
       "    if i = 2 then Continue;\n    s := s + i;\n  end;\nend.",
       {{0, 0}, {0, 0},                    // 3, 4
        {0, 0}, {1, 0}, {1, 0}, {1, 1},    // 6 7 8, back to 4
        {1, 1}, {2, 1}, {2, 1},            // 6 7, Continue to 4
        {2, 1}, {3, 1}, {3, 1}, {3, 4}}},  // 6 7 8, 4 ends the loop
      {"var i, s: Integer;\nfunction F(n: Integer): Integer;\nbegin\n  i := i + 1;\n"
       "  if n < 1 then\n    Result := 0\n  else\n    Result := F(n - 1) + 1;\nend;\n"
       "begin\n  s := F(1);\n  s := s + 10;\nend.",
       {{0, 0},                    // 11
        {0, 0}, {1, 0}, {1, 0},    // F(1): 4 5 8
        {1, 0}, {2, 0}, {2, 0},    // F(0): 4 5 6, returns from 6
        {2, 1}}},                  // 12
      // A test that reads an element first is repeated, line and all, at
      // the bottom of the loop; Break and Continue still leave and restart it.
      {"var a: array of Integer;\n  i, s: Integer;\nbegin\n  SetLength(a, 9);\n  a[5] := 1;\n"
       "  while a[i] = 0 do\n  begin\n    i := i + 1;\n    if i = 2 then Continue;\n"
       "    if i = 4 then Break;\n    s := s + i;\n  end;\nend.",
       {{0, 0}, {0, 0}, {0, 0},                  // 4 5 6
        {0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1},  // 8 9 10 11, back to 6
        {1, 1}, {2, 1}, {2, 1},                  // 8 9, Continue to 6
        {2, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 4},  // 8 9 10 11, 6
        {3, 4}, {4, 4}, {4, 4}}},                // 8 9 10, Break
      {"var i, s: Integer;\nbegin\n  s := 0;\n  for i in [1, 2] do\n    s := s + i;\n"
       "  for i in [5] do ;\nend.",
       {{0, 0}, {0, 0},            // 3, 4
        {1, 0}, {2, 1},            // 5 twice
        {2, 3}, {2, 3}}},          // 6, and its empty body once, for the one member
  };
  // clang-format on
  for (const Case& c : cases) {
    ScriptHost host;
    ASSERT_TRUE(host.compile(c.source)) << c.source;
    std::vector<State> trace;
    traceLines(host.engine, trace);
    EXPECT_TRUE(host.engine.execute());
    EXPECT_EQ(trace, c.trace) << c.source;
  }
}

TEST(PascalDiagnostics, SecondExecuteWhileRunningIsRefused) {
  ScriptHost host;
  std::string refusal;
  host.extraDeclarations = [&](Engine& e) {
    e.addFunction("procedure Nest;", [&](Call& k) {
      try {
        k.engine().execute();
      } catch (const EngineUsageError& err) {
        refusal = err.what();
      }
    });
  };
  EXPECT_EQ(host.run("begin Nest; Writeln('after'); end."), "after\n");
  EXPECT_EQ(refusal, "Script engine already running");
}

TEST(PascalDiagnostics, StepLimitEndsRunawayScripts) {
  ScriptHost host;
  host.engine.setStepLimit(10000);
  EXPECT_EQ(host.run("begin repeat until False; end."), "error: Step limit exceeded");
}

TEST(PascalDiagnostics, DisassemblyNamesOpcodesAndRoutines) {
  ScriptHost host;
  ASSERT_TRUE(
      host.compile("function Twice(n: Integer): Integer;\nbegin\n  Result := n * 2;\nend;\n"
                   "begin\n  Writeln(IntToStr(Twice(4)));\nend."));
  std::string d = host.engine.disassemble();
  EXPECT_NE(d.find("Twice: frame"), std::string::npos);
  EXPECT_NE(d.find("MULI"), std::string::npos);
  EXPECT_NE(d.find("; IntToStr"), std::string::npos);
  EXPECT_NE(d.find("RET"), std::string::npos);
}

}  // namespace
}  // namespace vx::pascal::test
