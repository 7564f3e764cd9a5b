// The library compiles on an engine and its first functions run.
#include <gtest/gtest.h>

#include "ext_fixture.h"

namespace vx::script::test {

TEST(ExtRegistration, EveryDeclarationCompilesAndWritelnRuns) {
  ExtScript s;
  EXPECT_EQ(s.run("begin Writeln('こんにちは'); end."), "こんにちは\n");
}

}  // namespace vx::script::test
