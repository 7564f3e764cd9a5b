// SizeOf where Delphi and Free Pascal differ (programs/record_sizes.pas
// has the layouts they agree on): Delphi aligns a set field to its size
// only when that is 1, 2 or 4 bytes, and to a byte otherwise; Free Pascal
// aligns the others to 8.
#include <gtest/gtest.h>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

struct SizeCase {
  const char* type;
  int size;
};

class DelphiSizeOfTest : public testing::TestWithParam<SizeCase> {};

TEST_P(DelphiSizeOfTest, MeasuresAsDelphi) {
  ScriptHost host;
  EXPECT_EQ(host.run(std::string("type T = ") + GetParam().type +
                     ";\nbegin\n  Writeln(IntToStr(SizeOf(T)));\nend."),
            std::to_string(GetParam().size) + "\n");
}

INSTANTIATE_TEST_SUITE_P(SetFields, DelphiSizeOfTest,
                         testing::Values(SizeCase{"record b: Byte; s: set of Char; end", 33},
                                         SizeCase{"record b: Byte; s: set of 0..39; end", 6},
                                         SizeCase{"record b: Byte; s: set of 0..63; end", 9},
                                         SizeCase{"record s: set of 0..71; w: Word; end", 12},
                                         SizeCase{"record b: Byte; s: set of 0..31; end", 8}));

}  // namespace
}  // namespace vx::pascal::test
