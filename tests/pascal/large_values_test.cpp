// Static arrays and records too big for a frame: the limits they meet end
// the run with a script exception, and a large typed constant keeps every
// element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct LimitCase {
  const char* name;
  const char* source;
  const char* output;
};

class LargeValueLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LargeValueLimitTest, EndsInAScriptException) {
  ScriptHost host;
  EXPECT_EQ(host.run(GetParam().source), GetParam().output);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Limits, LargeValueLimitTest,
    testing::Values(
        // A value larger than all memory set aside for large values.
        LimitCase{"GiantLocal",
                  "type TGiant = array[0..2147483647] of Int64;\n"
                  "procedure P;\nvar x: TGiant;\nbegin\n  x[1] := 1;\nend;\n"
                  "begin\n  try P; except on E: Exception do Writeln(E.ClassName + ': ' + E.Message); end;\nend.",
                  "EOutOfMemory: Out of memory\n"},
        LimitCase{"GiantGlobal",
                  "var x: array[0..2147483647] of Int64;\nbegin\n  x[5] := 1;\n  Writeln('not reached');\nend.",
                  "error: Out of memory"},
        LimitCase{"GiantRecordField",
                  "type R = record A: Integer; B: array[0..2147483647] of Int64; C: String; end;\n"
                  "procedure P;\nvar r: R;\nbegin\n  r.C := 'x';\nend;\n"
                  "begin\n  try P; except on E: EOutOfMemory do Writeln('caught'); end;\nend.",
                  "caught\n"},
        // Each level copies a 1 MB array: like the stack it stands in for,
        // the space runs out long before memory does.
        LimitCase{"RecursionByValue",
                  "uses SysUtils;\ntype TMega = array[0..131071] of Int64;\nvar depth: Integer;\n"
                  "procedure Deep(a: TMega);\nbegin\n  Inc(depth);\n  a[0] := depth;\n  Deep(a);\nend;\n"
                  "var m: TMega;\nbegin\n  try Deep(m); except on E: EStackOverflow do\n"
                  "    Writeln(E.Message + ' ' + BoolToStr(depth > 10, True)); end;\n"
                  "  Deep(m);\nend.",
                  "Stack overflow True\nerror: Stack overflow"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });
// clang-format on

TEST(LargeValues, TypesSizeOfCannotMeasureAreRefused) {
  // SizeOf counts bytes in an Int64, so like Free Pascal the compiler stops
  // at 2^62 bytes; anything smaller may be declared.
  const struct {
    const char* source;
    const char* output;
  } cases[] = {
      {"type T = array[0..High(Int64) div 2] of Byte;\nbegin\n  "
       "Writeln(IntToStr(SizeOf(T)));\nend.",
       "4611686018427387904\n"},
      {"type T = array[0..High(Int64) div 6] of Int64;\nbegin\nend.",
       "compile: [Error] (1:46): Data element too large"},
      {"type T = array[0..High(Int64) div 2] of Byte;\n  R = record A, B: T; end;\nbegin\nend.",
       "compile: [Error] (2:17): Data element too large"},
  };
  for (const auto& c : cases) {
    ScriptHost host;
    EXPECT_EQ(host.run(c.source), c.output) << c.source;
  }
}

TEST(LargeValues, BlocksAreGivenBackWhenTheRecursionUnwinds) {
  // After an overflow every block is released, so the same depth is
  // reached again.
  ScriptHost host;
  const std::string source =
      "uses SysUtils;\ntype TMega = array[0..131071] of Int64;\nvar depth: Integer;\n"
      "procedure Deep(a: TMega);\nbegin\n  Inc(depth);\n  Deep(a);\nend;\n"
      "var m: TMega; first: Integer;\nbegin\n"
      "  try Deep(m); except end;\n  first := depth;\n  depth := 0;\n"
      "  try Deep(m); except end;\n  Writeln(BoolToStr(first = depth, True));\nend.";
  EXPECT_EQ(host.run(source), "True\n");
}

TEST(LargeValues, HostRoutinesTakeThemOnlyByReference) {
  ScriptHost host;
  std::vector<bool> registered;
  host.extraDeclarations = [&](Engine& e) {
    e.addType("TBig", "array[0..9999] of Integer");
    registered = {
        e.addFunction("function Make: TBig;", [](Call&) {}),
        e.addFunction("procedure Take(b: TBig);", [](Call&) {}),
        e.addFunction("procedure Fill(var b: TBig);", [](Call& k) { k.setOrdinal(0, 0); })};
    e.addClass("THolder", "TObject").property("Big", "TBig", true, [](Call&) {}, {});
  };
  EXPECT_EQ(host.run("var b: TBig;\nbegin\n  Fill(b);\n  Writeln('ran');\nend."), "ran\n");
  EXPECT_EQ(registered, (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(host.compile("var h: THolder; b: TBig;\nbegin\n  b := h.Big;\nend."));
}

TEST(LargeValues, TypedConstantKeepsEveryElement) {
  std::string list;
  for (int k = 0; k < 10000; ++k) list += (k ? "," : "") + std::to_string(k * 3);
  const std::string source = "const T: array[0..9999] of Integer = (" + list +
                             ");\nvar k: Integer; sum: Int64;\nbegin\n  sum := 0;\n"
                             "  for k := Low(T) to High(T) do sum := sum + T[k];\n"
                             "  Writeln(IntToStr(sum) + ' ' + IntToStr(T[9999]));\nend.";
  ScriptHost host;
  EXPECT_EQ(host.run(source), "149985000 29997\n");
}

}  // namespace
}  // namespace vx::pascal::test
