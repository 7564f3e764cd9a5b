// Runs the built vantrix executable to check what reaches the streams and
// the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrix_process.h"

namespace {

using vx::testing::ProcessRun;
using vx::testing::runVantrix;

TEST(EvalBinary, PrintsTheValueWithStatus0) {
  // 1234567 × 1.08 = 1333332.36, printed with two decimals and thousands separators on stdout.
  const ProcessRun r = runVantrix({"--eval", "--decimals", "2", "--def", "TAX := 0.08;", "1234567*(1+TAX)"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1,333,332.36\n");
  EXPECT_EQ(r.err, "");
}

TEST(EvalBinary, ReportsAFailingFormulaOnOneLineWithStatus1) {
  // The full-width digit is the fourth character; the failure goes to stderr as position, tab and
  // message.
  const ProcessRun r = runVantrix({"--eval", "12+３"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "4\t２バイト文字は使用できません\n");
}

TEST(EvalBinary, RefusesWrongUsageWithStatus2) {
  // Each case is a usage error: status 2, nothing on stdout, and the usage text on stderr. The
  // last argument labels the case.
  const std::vector<std::vector<std::string>> cases = {
      {"--eval"}, {"--eval", "--what", "1"}, {"--eval", "--def"}, {"--eval", "1", "2"},
      {"--eval", "--decimals", "x", "1"}};
  for (const auto& args : cases) {
    const ProcessRun r = runVantrix(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    EXPECT_NE(r.err.find("usage: vantrix --eval"), std::string::npos) << args.back();
  }
}

}  // namespace
