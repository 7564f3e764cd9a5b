// Names qualified by a unit (`System.Copy`, `SysUtils.Exception`): what a
// wrong qualifier or name reports, and where Delphi and Free Pascal differ
// (programs/unit_qualified.pas has the rest). An unknown qualifier cannot
// be told from an unknown variable before a field, and is reported as one.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct QualifierCase {
  const char* name;
  const char* source;
  const char* message;
};

class UnitQualifierErrorTest : public testing::TestWithParam<QualifierCase> {};

TEST_P(UnitQualifierErrorTest, ReportsTheUndeclaredPart) {
  ScriptHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Errors, UnitQualifierErrorTest,
    testing::Values(
        QualifierCase{"UnknownUnitInAnExpression", "begin\n  Writeln(Sytem.Copy('ab', 1, 1));\nend.",
                      "[Error] (2:11): Unknown identifier 'Sytem'"},
        QualifierCase{"NameTheUnitLacks", "begin\n  Writeln(System.Nowhere('ab'));\nend.",
                      "[Error] (2:18): Undeclared identifier: 'Nowhere'"},
        QualifierCase{"UnitInsideAUnit", "begin\n  SysUtils.Math.Max(1, 2);\nend.",
                      "[Error] (2:12): Undeclared identifier: 'Math'"},
        QualifierCase{"UnknownUnitInAType", "var i: Sytem.Integer;\nbegin\n  i := 1;\nend.",
                      "[Error] (1:8): Unknown identifier 'Sytem'"},
        QualifierCase{"TypeTheUnitLacks", "var i: System.Nothing;\nbegin\n  i := 1;\nend.",
                      "[Error] (1:15): Undeclared identifier: 'Nothing'"},
        QualifierCase{"RoutineWhereATypeBelongs", "var i: SysUtils.IntToStr;\nbegin\nend.",
                      "[Error] (1:17): Type identifier expected"},
        // The program's own routine is no member of the unit.
        QualifierCase{"ProgramRoutineIsNotInTheUnit",
                      "procedure Mine;\nbegin\nend;\nbegin\n  System.Mine;\nend.",
                      "[Error] (5:10): Undeclared identifier: 'Mine'"},
        QualifierCase{"ExceptionClassTheUnitLacks",
                      "begin\n  try\n  except\n    on E: SysUtils.EMissing do ;\n  end;\nend.",
                      "[Error] (4:20): Undeclared identifier: 'EMissing'"}),
    [](const testing::TestParamInfo<QualifierCase>& info) { return info.param.name; });
// clang-format on

// Delphi's System.Integer is 32 bits wide; Free Pascal's System unit keeps
// a 16-bit Integer and only Delphi mode's other units widen it.
TEST(UnitQualifier, SystemIntegerIsDelphisInteger) {
  ScriptHost host;
  EXPECT_EQ(host.run("var i: System.Integer;\n"
                     "begin\n"
                     "  i := 100000;\n"
                     "  Writeln(IntToStr(i) + ' ' + IntToStr(SizeOf(System.Integer)));\n"
                     "end."),
            "100000 4\n");
}

// A unit's name is hidden by the program's own names like any other.
TEST(UnitQualifier, ProgramMayUseAUnitNameForItsOwn) {
  ScriptHost host;
  EXPECT_EQ(host.run("uses Math;\n"
                     "var Math: Integer;\n"
                     "begin\n"
                     "  Math := 3;\n"
                     "  Writeln(IntToStr(Math + Max(1, 2)));\n"
                     "end."),
            "5\n");
}

}  // namespace
}  // namespace vx::pascal::test
