// One compile reports every independent error of a script, each once, with
// the hints and warnings, in the order of the source.
#include <gtest/gtest.h>

#include "pascal/compiler.h"
#include "script_host.h"

namespace vx::pascal::test {
namespace {

// Concatenates every message the last compile left in the engine (errors, warnings and hints
// alike), one formatted line each ending in a newline. An expected string therefore fixes their
// count, kinds and order, and an empty string means no messages at all.
std::string allMessages(const Engine& engine) {
  std::string text;
  for (const CompilerMessage& m : engine.messages()) text += m.formatted() + "\n";
  return text;
}

// Pairs one script with the exact text allMessages must return for it after compiling.
struct RecoveryCase {
  // Becomes the test's name through the name generator below, so it must be a valid gtest name.
  const char* name;
  // Rows and columns in the expected messages count from 1. For example, `  x := 1;` on the third
  // line reports (3:3).
  const char* source;
  // Holds one line per message in the form formatted() gives, "[Kind] (row:col): text", each
  // ending in a newline.
  const char* messages;
};

// Runs each RecoveryCase once, with the case supplied by GetParam().
class RecoveryTest : public testing::TestWithParam<RecoveryCase> {};

// Every case holds at least one error, so compile returns false, yet it still goes on reading to
// report the later independent errors.
TEST_P(RecoveryTest, ReportsEveryIndependentErrorOnce) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  // Comparing the whole text at once means a missing, repeated or out-of-order message fails the
  // case.
  EXPECT_EQ(allMessages(host.engine), GetParam().messages);
  // Nothing of a script with errors runs, however much of it was read.
  EXPECT_FALSE(host.engine.execute());
  // Output stays empty even when the script's Writeln calls come before its first error, since no
  // part of a failed compile is executed.
  EXPECT_TRUE(host.output.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Errors, RecoveryTest,
    testing::Values(
        RecoveryCase{"Statements",
                     "var i: Integer;\n"
                     "begin\n"
                     "  x := 1;\n"
                     "  i := 'a';\n"
                     "  i := y + z;\n"
                     "  i := 3\n"
                     "  i := 4;\n"
                     "end.",
                     "[Error] (3:3): Unknown identifier 'x'\n"
                     "[Error] (4:5): Type mismatch\n"
                     "[Error] (5:8): Unknown identifier 'y'\n"
                     "[Error] (7:3): ';' expected\n"},
        RecoveryCase{"StructuredStatements",
                     "var i: Integer;\n"
                     "begin\n"
                     "  if i = then begin Writeln('a'); bad1; end else Writeln('b');\n"
                     "  if i = 0 then bad2 else bad3;\n"
                     "  if i = 0 then Writeln('a'); else Writeln('b');\n"
                     "  case i of 1: bad4; 2: Writeln('two'); end;\n"
                     "  try bad5 except Writeln('e') end;\n"
                     "  repeat bad6 until i > ;\n"
                     "  while i < 3 do begin Inc(i); bad7 end;\n"
                     "  Writeln(IntToStr(i finally ) + 'x');\n"
                     "  Writeln(bad8);\n"
                     "end.",
                     "[Error] (3:10): Syntax error\n"
                     "[Error] (4:17): Unknown identifier 'bad2'\n"
                     "[Error] (4:27): Unknown identifier 'bad3'\n"
                     "[Error] (5:31): ';' expected\n"
                     "[Error] (6:16): Unknown identifier 'bad4'\n"
                     "[Error] (7:7): Unknown identifier 'bad5'\n"
                     "[Error] (8:10): Unknown identifier 'bad6'\n"
                     "[Error] (8:25): Syntax error\n"
                     "[Error] (9:32): Unknown identifier 'bad7'\n"
                     "[Error] (10:22): ')' expected\n"
                     "[Error] (11:11): Unknown identifier 'bad8'\n"},
        // A name whose type is unknown is used without further messages.
        RecoveryCase{"UnknownTypes",
                     "type R = record a: Integer; b: TUnknown; end;\n"
                     "     L = array of TNone;\n"
                     "var rec: R;\n"
                     "    v: TMissing;\n"
                     "    list: L;\n"
                     "function F(s: TOther): Integer;\n"
                     "begin\n"
                     "  Result := Length(s) + v;\n"
                     "end;\n"
                     "begin\n"
                     "  rec.a := 1;\n"
                     "  v := 'x' + v.Field;\n"
                     "  SetLength(list, F(2, 3));\n"
                     "  Writeln(y);\n"
                     "end.",
                     "[Error] (1:32): Unknown identifier 'TUnknown'\n"
                     "[Error] (2:19): Unknown identifier 'TNone'\n"
                     "[Error] (4:8): Unknown identifier 'TMissing'\n"
                     "[Error] (6:15): Unknown identifier 'TOther'\n"
                     "[Error] (14:11): Unknown identifier 'y'\n"},
        // Declarations that fail are skipped up to the next one; their
        // names stay declared, so uses bring no new messages.
        RecoveryCase{"Declarations",
                     "const C = 1 + ;\n"
                     "      D = 2;\n"
                     "type T = (one, two;\n"
                     "var i: Integer;\n"
                     "    e: T;\n"
                     "    i: String;\n"
                     "label L1;\n"
                     "begin\n"
                     "  i := C + D;\n"
                     "  e := two;\n"
                     "  i := 'x';\n"
                     "end.",
                     "[Error] (1:15): Syntax error\n"
                     "[Error] (3:19): ')' expected\n"
                     "[Error] (6:5): Duplicate identifier 'i'\n"
                     "[Error] (7:1): Labels are not supported\n"
                     "[Error] (11:5): Type mismatch\n"},
        // With its parameters unknown, the routine's body and its calls
        // are not checked; the next routine is.
        RecoveryCase{"BrokenRoutineHeader",
                     "procedure P(a: Integer; b: ); overload;\n"
                     "var k: Integer;\n"
                     "begin\n"
                     "  k := a + b + zz;\n"
                     "end;\n"
                     "procedure Q;\n"
                     "begin\n"
                     "  undefinedQ;\n"
                     "end;\n"
                     "begin\n"
                     "  P(1);\n"
                     "  Q(2);\n"
                     "end.",
                     "[Error] (1:28): Syntax error\n"
                     "[Error] (8:3): Unknown identifier 'undefinedQ'\n"
                     "[Error] (12:4): Invalid number of parameters\n"},
        RecoveryCase{"StrayDeclarationText",
                     "type T = class(TObject)\n"
                     "  procedure Foo;\n"
                     "end;\n"
                     "procedure P;\n"
                     "x: Integer;\n"
                     "begin\n"
                     "end;\n"
                     "procedure R; forward;\n"
                     "begin\n"
                     "  P;\n"
                     "end.",
                     "[Error] (2:13): Unsatisfied forward or external declaration: 'T.Foo'\n"
                     "[Error] (5:1): 'BEGIN' expected\n"
                     "[Error] (8:11): Unsatisfied forward or external declaration: 'R'\n"},
        // A token cut short takes the next one with it; nothing more is said.
        RecoveryCase{"ScanningErrors",
                     "var s: String;\n"
                     "begin\n"
                     "  s := 'abc;\n"
                     "  s := s + ~;\n"
                     "  t := 1;\n"
                     "end.",
                     "[Error] (3:8): Unterminated string\n"
                     "[Error] (4:12): Unknown character\n"
                     "[Error] (5:3): Unknown identifier 't'\n"},
        // A record's variant part ends with the record's `end`.
        RecoveryCase{"VariantRecords",
                     "type\n"
                     "  TBad = record case Tag: Integer of 0: (x: Integer); 1: (s: String) end;\n"
                     "  TGood = record case Integer of 0: (z: Integer; case Boolean of True: (q: Int64)) end;\n"
                     "var r: TGood; i: Integer;\n"
                     "begin\n"
                     "  r.z := 1;\n"
                     "  i := 'a';\n"
                     "  for i in 5 do ;\n"
                     "end.",
                     "[Error] (2:59): Type 'String' needs finalization - not allowed in variant record\n"
                     "[Error] (7:5): Type mismatch\n"
                     "[Error] (8:12): for-in statement cannot operate on collection type 'Integer'\n"},
        // Interfaces are not in the language: said once, the rest compiles.
        RecoveryCase{"InterfaceType",
                     "type\n"
                     "  IShape = interface ['{6A1B0C2D-0000-4000-8000-000000000001}']\n"
                     "    function Area: Double;\n"
                     "    property Size: Integer read GetSize;\n"
                     "  end;\n"
                     "var i: Integer;\n"
                     "begin\n"
                     "  i := 'a';\n"
                     "end.",
                     "[Error] (2:12): Interface types are not supported\n"
                     "[Error] (8:5): Type mismatch\n"},
        RecoveryCase{"EndOfFileEndsTheCompile",
                     "begin\n"
                     "  x := 1;\n"
                     "  if True then\n",
                     "[Error] (2:3): Unknown identifier 'x'\n"
                     "[Error] (4:1): Unexpected end of file\n"}),
    [](const testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });
// clang-format on

struct UsageCase {
  // Becomes the test's name, so it must be a valid gtest name.
  const char* name;
  // Holds a script that may compile cleanly or with errors.
  const char* source;
  // Holds the expected messages in allMessages form, and an empty string asserts that the compile
  // produced no hints or warnings.
  const char* messages;
};

// Runs each UsageCase once, with the case supplied by GetParam().
class UsageTest : public testing::TestWithParam<UsageCase> {};

// Hints and warnings never stop a compile; they come in source order with
// the errors, and a routine with an error gets none.
TEST_P(UsageTest, HintsAndWarningsInSourceOrder) {
  // A fresh host per case keeps messages from an earlier compile out of the comparison.
  ScriptHost host;
  // The result is ignored because the cases differ: "Clean" and "Reported" compile successfully,
  // while "WithErrors" fails, and only the message list is checked.
  host.compile(GetParam().source);
  EXPECT_EQ(allMessages(host.engine), GetParam().messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Usage, UsageTest,
    testing::Values(
        UsageCase{"Clean",
                  "var i: Integer;\n"
                  "function Twice(n: Integer): Integer;\n"
                  "begin\n"
                  "  Twice := n * 2;\n"
                  "end;\n"
                  "function Half(n: Integer): Integer;\n"
                  "begin\n"
                  "  if n > 0 then Exit(n div 2);\n"
                  "  Result := 0;\n"
                  "end;\n"
                  "function Name: String;\n"
                  "begin\n"
                  "end;\n"
                  "procedure Fill(var a: array of Integer);\n"
                  "var k, last: Integer;\n"
                  "begin\n"
                  "  for k := 0 to High(a) do a[k] := k;\n"
                  "  last := 0;\n"
                  "  Inc(last);\n"
                  "end;\n"
                  "begin\n"
                  "  i := Twice(Half(4));\n"
                  "  Writeln(Name);\n"
                  "end.",
                  ""},
        UsageCase{"Reported",
                  "program Demo;\n"
                  "var unusedGlobal: Integer;\n"
                  "function F(a: Integer): Integer;\n"
                  "var spare, k: Integer;\n"
                  "begin\n"
                  "  k := a;\n"
                  "  if k > 0 then Result := k;\n"
                  "end;\n"
                  "function G: Integer;\n"
                  "  procedure Inner;\n"
                  "  var y: Integer;\n"
                  "  begin\n"
                  "    y := 1;\n"
                  "    y := 2;\n"
                  "  end;\n"
                  "begin\n"
                  "  Inner;\n"
                  "end;\n"
                  "begin\n"
                  "  Writeln(IntToStr(F(1) + G));\n"
                  "end.",
                  "[Hint] (2:5): Variable 'unusedGlobal' is declared but never used in 'Demo'\n"
                  "[Hint] (4:5): Variable 'spare' is declared but never used in 'F'\n"
                  "[Hint] (13:5): Value assigned to 'y' never used\n"
                  "[Hint] (14:5): Value assigned to 'y' never used\n"
                  "[Warning] (18:1): Return value of function 'G' might be undefined\n"},
        UsageCase{"WithErrors",
                  "var unusedGlobal: Integer;\n"
                  "procedure P;\n"
                  "var spare: Integer;\n"
                  "begin\n"
                  "end;\n"
                  "function Q: Integer;\n"
                  "var z: Integer;\n"
                  "begin\n"
                  "  z := 1;\n"
                  "  Writeln(zz);\n"
                  "end;\n"
                  "begin\n"
                  "  P;\n"
                  "end.",
                  "[Hint] (3:5): Variable 'spare' is declared but never used in 'P'\n"
                  "[Error] (10:11): Unknown identifier 'zz'\n"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PascalRecovery, HintsLeaveTheProgramRunnable) {
  // run both compiles and executes, and the messages of that compile remain readable from the
  // engine afterwards.
  ScriptHost host;
  // F never assigns Result and `unused` is never read, which gives one warning and one hint, yet
  // the program still prints.
  EXPECT_EQ(host.run("function F: Integer;\nbegin\nend;\nvar unused: Integer;\nbegin\n  "
                     "Writeln('ran');\nend."),
            "ran\n");
  // Without a `program` header, the hint names the scope 'Program', whereas the "Reported" case
  // with `program Demo;` names 'Demo'. The messages follow source order, so the warning on row 3
  // precedes the hint on row 4.
  EXPECT_EQ(allMessages(host.engine),
            "[Warning] (3:1): Return value of function 'F' might be undefined\n"
            "[Hint] (4:5): Variable 'unused' is declared but never used in 'Program'\n");
}

// Places kMaxNesting + 1 inner begin blocks inside the main one, so the outer begin and
// kMaxNesting inner ones are accepted and the last inner one is too deep.
TEST(PascalRecovery, NestingLimitIsReportedOnceAndTheBlockReadOn) {
  std::string source = "begin\n";
  // The `<=` adds kMaxNesting + 1 begins on rows 2 to kMaxNesting + 2, which is one past what is
  // accepted.
  for (int k = 0; k <= kMaxNesting; ++k) source += "begin\n";
  // The unknown `x` sits inside the too-deep block and must bring no message of its own, so that
  // block is skipped rather than checked.
  source += "x;\n";
  // Adds one `end;` per inner begin, so the block structure stays balanced for the reader to
  // resume after the skipped block.
  for (int k = 0; k <= kMaxNesting; ++k) source += "end;\n";
  // The unknown `y` after the nested blocks lands on row 2 * kMaxNesting + 5. Its error proves
  // that checking resumes once the deep block closes.
  source += "y;\nend.";
  ScriptHost host;
  EXPECT_FALSE(host.compile(source));
  int below = kMaxNesting + 2;  // row of the first begin past the limit
  // As a worked example with a limit of 3, rows 1 to 4 are accepted begins, row 5 is reported as
  // nested too deeply, `x` on row 6 is silent, the ends occupy rows 7 to 10, and `y` on row 11 is
  // reported.
  EXPECT_EQ(allMessages(host.engine),
            "[Error] (" + std::to_string(below) + ":1): Nested too deeply\n" + "[Error] (" +
                std::to_string(2 * kMaxNesting + 5) + ":1): Unknown identifier 'y'\n");
}

// Generates twice as many independent errors as the limit allows, with no declarations, so no hint
// or warning mixes into the count.
TEST(PascalRecovery, StopsAfterTheErrorLimit) {
  std::string source = "begin\n";
  // Each line `  uK := 1;` is its own unknown-identifier error, with uK on row K + 2 at column 3
  // because of the two-space indent.
  for (int k = 0; k < 2 * kMaxErrors; ++k) source += "  u" + std::to_string(k) + " := 1;\n";
  source += "end.";
  ScriptHost host;
  EXPECT_FALSE(host.compile(source));
  // Exactly kMaxErrors messages are kept, so the compile stops reporting at the limit rather than
  // reading on through the remaining errors.
  ASSERT_EQ(host.engine.messages().size(), size_t(kMaxErrors));
  // The last message kept is u(kMaxErrors − 1) on row kMaxErrors + 1. For example, a limit of 10
  // would end at u9 on row 11.
  EXPECT_EQ(host.engine.messages().back().formatted(),
            "[Error] (" + std::to_string(kMaxErrors + 1) + ":3): Unknown identifier 'u" +
                std::to_string(kMaxErrors - 1) + "'");
}

}  // namespace
}  // namespace vx::pascal::test
