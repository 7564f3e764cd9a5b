// Delphi forms where Free Pascal prints or accepts something else, so the
// test programs cannot pin them: Write and Writeln around the host's line
// sink, and the errors Delphi gives.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct Case {
  const char* name;
  const char* source;
  const char* expected;
};

class DelphiFormTest : public testing::TestWithParam<Case> {};

TEST_P(DelphiFormTest, RunsAsDelphiRunsIt) {
  ScriptHost host;
  EXPECT_EQ(host.run(GetParam().source), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pascal, DelphiFormTest, testing::Values(
    // Delphi writes Extended (and a real constant, which is Extended) with
    // 18 significant digits and a four-digit exponent.
    Case{"ExtendedInExponentForm",
         "var e: Extended; begin e := 1234.5678; Writeln(e); Writeln(1.5); end.",
         " 1.23456780000000000E+0003\n 1.50000000000000000E+0000\n"},
    Case{"TheEndOfTheRunCompletesALine",
         "begin Write('a'); Write('b', 1); end.", "ab1\n"},
    Case{"AnErrorStillCompletesTheLine",
         "begin Write('before'); raise Exception.Create('stop'); end.",
         "before\nerror: stop"},
    Case{"HaltCompletesTheLine", "begin Write('x'); Halt; Writeln('never'); end.", "x\n"},
    Case{"TheHostSplitsALineAtCrLf",
         "begin Write('one'#13#10'two'); Writeln(', three'); end.", "one\ntwo, three\n"},
    Case{"ARoutineNamedWritelnHidesTheIntrinsic",
         "procedure Writeln(const A, B: String); begin System.Writeln(A + '+' + B); end;\n"
         "begin Writeln('a', 'b'); end.", "a+b\n"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

class DelphiErrorTest : public testing::TestWithParam<Case> {};

TEST_P(DelphiErrorTest, IsAnErrorAsInDelphi) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pascal, DelphiErrorTest, testing::Values(
    Case{"AnEnumerationIsNotWritten",
         "type TMode = (mdOff, mdOn);\nbegin Writeln(mdOn); end.",
         "[Error] (2:15): Illegal type in Write/Writeln statement"},
    Case{"DecimalsOnlyForReals", "var i: Integer;\nbegin Writeln(i:4:2); end.",
         "[Error] (2:15): Illegal type in Write/Writeln statement"},
    Case{"ARecordIsNotWritten", "var r: record A: Integer; end;\nbegin Write('r', r); end.",
         "[Error] (2:18): Illegal type in Write/Writeln statement"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
// clang-format on

TEST(PascalWrite, WithoutTheHostsWritelnThereIsNoOutput) {
  Engine engine;
  engine.setScriptText("begin Writeln('lost'); end.");
  EXPECT_FALSE(engine.compile());
  EXPECT_EQ(engine.messages()[0].formatted(), "[Error] (1:7): Unknown identifier 'Writeln'");
}

}  // namespace
}  // namespace vx::pascal::test
