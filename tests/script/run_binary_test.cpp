// vantrix --run: the Output pane's lines on stdout and the exit status.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/cli/commands.h"
#include "text/sjis.h"

namespace {

struct RunResult {
  int status;
  std::string out;
};

RunResult runFile(const std::string& bytes) {
  // A name of this process and test alone: CTest runs the tests of this
  // file in parallel processes.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("vx_runner_" + std::to_string(::getpid()) + "_" + test->name() + ".pas");
  {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
  }
  std::string arg = path.string();
  char* argv[] = {arg.data()};
  testing::internal::CaptureStdout();
  int status = vx::cli::runScript(1, argv);
  std::string out = testing::internal::GetCapturedStdout();
  std::filesystem::remove(path);
  return {status, out};
}

TEST(PascalRunner, SuccessfulRunEndsWithTheEndMarker) {
  RunResult r = runFile("begin\n  Writeln('こんにちは');\n  Writeln('a'#13#10'b');\nend.\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "こんにちは\na\nb\n\n--- 終了！---\n");
}

TEST(PascalRunner, ShiftJisSourceIsAccepted) {
  RunResult r = runFile(vx::sjis::fromUtf8("begin Writeln('日本語'); end."));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "日本語\n\n--- 終了！---\n");
}

TEST(PascalRunner, CompileFailurePrintsMessagesAndFailureMarker) {
  RunResult r = runFile("var unused: Integer;\nbegin\n  y := 1;\nend.\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Compiler: [Error] (3:3): Unknown identifier 'y'\n--- 実行失敗！---\n");
}

TEST(PascalRunner, HintsArePrintedBeforeTheRun) {
  RunResult r = runFile("var unused: Integer;\nbegin\n  Writeln('x');\nend.\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Compiler: [Hint] (1:5): Variable 'unused' is declared but never used in 'Program'\nx\n\n--- 終了！---\n");
}

TEST(PascalRunner, RuntimeErrorPrintsTheErrorLineOnly) {
  RunResult r = runFile("var i: Integer;\nbegin\n  Writeln('before');\n  i := 0;\n  i := 1 div i;\nend.\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out.rfind("before\nDivision by zero at 0.", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find("---"), std::string::npos);
}

}  // namespace

namespace {

// Ctrl+C plays the Abort button: the endless loop stops at the next check
// and the run ends with the abort marker after an empty line.
TEST(PascalRunner, InterruptAbortsAnEndlessLoop) {
  std::thread interrupter([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::raise(SIGINT);
  });
  RunResult r = runFile("var i: Integer;\nbegin\n  Writeln('start');\n  while True do Inc(i);\nend.\n");
  interrupter.join();
  std::signal(SIGINT, SIG_DFL);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "start\n\n--- 中断！---\n");
}

}  // namespace
