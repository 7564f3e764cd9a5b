// Runs the built vantrix command to check what reaches the streams, the exit
// status, and that the modes without a window load no GUI library.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/vantrix_process.h"

namespace {

using vx::testing::ProcessRun;
using vx::testing::runVantrix;

// The --def text is read before the formula, so TAX is known when it runs: 1234567*(1+0.08) =
// 1333332.36. With two decimals this prints as 1,333,332.36, grouped with commas, and standard
// error stays empty.
TEST(EvalBinary, PrintsTheValueWithStatus0) {
  const ProcessRun r =
      runVantrix({"--eval", "--decimals", "2", "--def", "TAX := 0.08;", "1234567*(1+TAX)"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1,333,332.36\n");
  EXPECT_EQ(r.err, "");
}

TEST(EvalBinary, ReportsAFailingFormulaOnOneLineWithStatus1) {
  // The fourth character is a full-width digit. The failure goes to standard error as one line:
  // the position 4, a tab, then the message. Standard output stays empty and the status is 1.
  const ProcessRun r = runVantrix({"--eval", "12+３"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "4\t２バイト文字は使用できません\n");
}

TEST(EvalBinary, RefusesWrongUsageWithStatus2) {
  // The cases are: no formula, an unknown option, --def without its text, two formulas, and a
  // --decimals that is not a number. Each must exit with 2, write nothing to standard output, and
  // put the eval usage on standard error.
  const std::vector<std::vector<std::string>> cases = {{"--eval"},
                                                       {"--eval", "--what", "1"},
                                                       {"--eval", "--def"},
                                                       {"--eval", "1", "2"},
                                                       {"--eval", "--decimals", "x", "1"}};
  for (const auto& args : cases) {
    const ProcessRun r = runVantrix(args);
    // args.back() is printed with each failure so the log shows which case broke.
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_EQ(r.out, "") << args.back();
    EXPECT_NE(r.err.find("usage: vantrix --eval"), std::string::npos) << args.back();
  }
}

TEST(EvalBinary, EvaluatesOneFormulaPerLineOfStandardInput) {
  vx::testing::ProcessOptions options;
  // With "-" as the formula, each input line is evaluated on its own. The X from --def holds for
  // every line, so X*3 gives 6 and X gives 2.
  options.input = "X*3\n1/0\nX\n";
  const ProcessRun r = runVantrix({"--eval", "--def", "X := 2;", "-"}, options);
  EXPECT_EQ(r.status, 1);
  // A failing line is written to standard output as ERROR, its position and its message, separated
  // by tabs. The lines after it still run, but the one failure makes the whole status 1.
  EXPECT_EQ(r.out, "6\nERROR\t4\t0 による浮動小数点数除算\n2\n");
  EXPECT_EQ(r.err, "");
}

// The modes without a window must start like a small tool: the command
// itself links none of the window's libraries.
TEST(VantrixBinary, LinksNoGuiAudioOrSpeechLibrary) {
  // ldd lists the shared libraries the built command would load; its whole output is read through
  // the pipe.
  std::FILE* ldd = ::popen(("ldd " + std::string(VANTRIX_BINARY)).c_str(), "r");
  ASSERT_NE(ldd, nullptr);
  std::string libraries;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, ldd)) > 0;) libraries.append(buf, n);
  // pclose returns ldd's exit status, so 0 means the listing itself succeeded.
  EXPECT_EQ(::pclose(ldd), 0) << libraries;
  // Requiring libc proves a real listing was read, so an empty output cannot pass the absence
  // checks below.
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  for (const char* heavy : {"libQt6", "libespeak", "libpulse", "libasound", "libicu", "libpcaudio"})
    EXPECT_EQ(libraries.find(heavy), std::string::npos) << heavy << " in\n" << libraries;
}

TEST(VantrixBinary, ShowsItsVersionAndOneUsageTextPerMode) {
  const ProcessRun version = runVantrix({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "vantrix 4.0.0\n");

  // Each mode's own --help text must appear word for word inside the full --help text.
  const ProcessRun all = runVantrix({"--help"});
  EXPECT_EQ(all.status, 0);
  const struct {
    const char* mode;
    const char* usage;
  } modes[] = {{"--eval", "usage: vantrix --eval"},
               {"--print", "usage: vantrix --print"},
               {"--run", "usage: vantrix --run"}};
  for (const auto& m : modes) {
    const ProcessRun r = runVantrix({m.mode, "--help"});
    EXPECT_EQ(r.status, 0) << m.mode;
    EXPECT_TRUE(r.out.starts_with(m.usage)) << m.mode << ": " << r.out;
    EXPECT_NE(all.out.find(r.out), std::string::npos) << m.mode << " is part of the whole usage";
  }
  // An unknown option before any mode is a usage error, status 2.
  EXPECT_EQ(runVantrix({"--bogus"}).status, 2);
}

// --home is accepted before the mode, right after it, and after another option. The eval still
// gives 2 even though /nowhere does not exist.
TEST(VantrixBinary, TakesHomeAnywhereAmongTheOptions) {
  // clang-format off
  const std::vector<std::vector<std::string>> cases = {
      {"--home", "/nowhere", "--eval", "1+1"},
      {"--eval", "--home", "/nowhere", "1+1"},
      {"--eval", "--no-comma", "--home", "/nowhere", "1+1"},
  };
  // clang-format on
  for (const auto& args : cases) {
    const ProcessRun r = runVantrix(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2\n");
  }
  // A missing data file makes --print fail with status 1. The message names the mode and the path
  // before the reason.
  const ProcessRun print = runVantrix({"--home", "/nowhere", "--print", "/nowhere/x.VDT"});
  EXPECT_EQ(print.status, 1);
  EXPECT_EQ(print.err, "vantrix --print: /nowhere/x.VDT: 指定されたデータファイルがありません\n");
}

TEST(VantrixBinary, HandsRunToTheWindowExecutable) {
  // TempDir ends in a path separator, so the file name is appended directly.
  const std::string script = ::testing::TempDir() + "hello_run.pas";
  std::FILE* f = std::fopen(script.c_str(), "w");
  std::fputs("begin Writeln('hello'); end.\n", f);
  std::fclose(f);
  const ProcessRun r = runVantrix({"--home", "/nowhere", "--run", script});
  EXPECT_EQ(r.status, 0) << r.err;
  // Only the start of standard output is checked, since more may follow the script's own line.
  EXPECT_TRUE(r.out.starts_with("hello\n")) << r.out;
}

}  // namespace
