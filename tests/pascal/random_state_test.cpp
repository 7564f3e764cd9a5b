// The random generator's state is the script's RandSeed, one per engine: a
// script's sequence does not depend on what another engine draws meanwhile.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

const char* const kDrawAroundOther =
    "begin\n"
    "  RandSeed := 5;\n"
    "  Writeln(IntToStr(Random(1000)));\n"
    "  Other;\n"
    "  Writeln(IntToStr(Random(1000)) + ' ' + FloatToStr(Random) + ' ' + IntToStr(RandSeed));\n"
    "end.";

// A host whose `Other` does `other`.
void declareOther(ScriptHost& host, std::function<void()> other) {
  host.extraDeclarations = [other](Engine& e) {
    e.addFunction("procedure Other;", [other](Call&) { other(); });
  };
}

TEST(RandomState, EachEngineDrawsItsOwnSequence) {
  ScriptHost alone;
  declareOther(alone, [] {});
  const std::string undisturbed = alone.run(kDrawAroundOther);

  ScriptHost other;
  ScriptHost interrupted;
  declareOther(interrupted, [&] {
    other.run(
        "begin RandSeed := 99; Writeln(IntToStr(Random(1000))); Randomize; "
        "Writeln(IntToStr(Random(1000))); end.");
  });
  EXPECT_EQ(interrupted.run(kDrawAroundOther), undisturbed);
  EXPECT_EQ(other.output.size(), 2u);
  // A new engine starts from RandSeed 0, as a Delphi program does:
  // the seed becomes 1, and Random(1000) the top bits of 1000.
  ScriptHost fresh;
  EXPECT_EQ(fresh.run("begin Writeln(IntToStr(RandSeed)); Writeln(IntToStr(Random(1000)) + ' ' + "
                      "IntToStr(RandSeed)); end."),
            "0\n0 1\n");
}

}  // namespace
}  // namespace vx::pascal::test
