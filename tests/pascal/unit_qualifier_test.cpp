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
        QualifierCase{"NoNameAfterTheDot", "begin\n  Writeln(System.);\nend.",
                      "[Error] (2:17): Identifier expected"},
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

// A host's registration units: `uses` of their names compiles, a qualifier
// reaches only the names registered under it, and every script sees all
// registered names whether it names their unit or not.
TEST(UnitQualifier, HostUnitsByName) {
  ScriptHost host;
  host.extraDeclarations = [](Engine& e) {
    EXPECT_TRUE(e.setUnit("uConst"));
    e.addConstant("MB_YESNO", "LongWord", "4");
    e.addType("TShade", "(shLight, shDark)");
    EXPECT_TRUE(e.setUnit("uAPI"));
    e.addFunction("function Shout(const s: String): String;",
                  [](Call& k) { k.returnString(k.string(0) + "!"); });
    e.addClass("TBeep", "TObject");
    EXPECT_TRUE(e.setUnit("Graphics"));
    e.addType("TShadeSet", "set of TShade");
    EXPECT_TRUE(e.setUnit(""));
    e.addFunction("function Plain: Integer;", [](Call& k) { k.returnOrdinal(1); });
    // A name declared as something else cannot become a unit.
    EXPECT_FALSE(e.setUnit("Shout"));
    EXPECT_FALSE(e.setUnit("IntToStr"));
  };
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"uses SysUtils, uConst, uAPI, Graphics;\n"
       "var s: TShadeSet;\n"
       "begin\n"
       "  s := [uConst.shDark];\n"
       "  if shDark in s then Writeln(uAPI.Shout(IntToStr(uConst.MB_YESNO + Plain)));\n"
       "end.",
       "5!\n"},
      {"begin Writeln(Shout(IntToStr(MB_YESNO))); end.", "4!\n"},
      {"uses uConst;\nvar t: uConst.TShade;\nbegin t := shLight; Writeln(IntToStr(Ord(t))); end.", "0\n"},
      {"var b: uAPI.TBeep;\nbegin b := nil; if b = nil then Writeln('no beep'); end.", "no beep\n"},
      {"uses uNowhere;\nbegin end.", "compile: [Error] (1:6): Unknown unit 'uNowhere'"},
      {"begin Writeln(uConst.Shout('a')); end.", "compile: [Error] (1:22): Undeclared identifier: 'Shout'"},
      {"begin Writeln(uAPI.IntToStr(1)); end.", "compile: [Error] (1:20): Undeclared identifier: 'IntToStr'"},
      {"begin Writeln(IntToStr(uAPI.Plain)); end.", "compile: [Error] (1:29): Undeclared identifier: 'Plain'"},
  };
  // clang-format on
  for (const auto& [source, expected] : cases) EXPECT_EQ(host.run(source), expected) << source;
}

}  // namespace
}  // namespace vx::pascal::test
