// Runs the built vantrix executable to check what reaches the streams and
// the exit status.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string readAll(std::FILE* f) {
  std::rewind(f);
  std::string text;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  return text;
}

ProcessRun runVantrix(std::vector<std::string> args) {
  args.insert(args.begin(), VANTRIX_BINARY);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  ProcessRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = readAll(out);
  run.err = readAll(err);
  std::fclose(out);
  std::fclose(err);
  return run;
}

TEST(EvalBinary, PrintsTheValueWithStatus0) {
  const ProcessRun r = runVantrix({"--eval", "--decimals", "2", "--def", "TAX := 0.08;", "1234567*(1+TAX)"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "1,333,332.36\n");
  EXPECT_EQ(r.err, "");
}

TEST(EvalBinary, ReportsAFailingFormulaOnOneLineWithStatus1) {
  const ProcessRun r = runVantrix({"--eval", "12+３"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "4\t２バイト文字は使用できません\n");
}

TEST(EvalBinary, RefusesWrongUsageWithStatus2) {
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
