// Times `vantrix --eval` as a process against the calculators a user would
// otherwise start from a shell: `bc -l` (the formula on its standard input)
// and `qalc` (the formula as its argument). The runs are paired, ours and
// theirs one after the other, so that a busy machine slows both alike; the
// medians are compared. Also times one `vantrix --eval -` run over 10,000
// formulas against its 0.1 s goal, by the process's own CPU time, which a
// busy machine does not inflate (its wall time is printed too).
//
// Prints the median time per process of each and the lines
//   RATIO vantrix_eval_vs_bc <x>        x = our time / bc's (goal: at most 1.5)
//   RATIO qalc_vs_vantrix_eval <x>      x = qalc's time / ours (goal: at least 3)
//   RATIO eval_10000_lines_vs_100ms <x> x = our CPU time / 0.1 s (goal: at most 1)
// A calculator that is not installed is left out with a note.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The same formula for every calculator: functions and precedence, so that
// each has to read and evaluate something.
constexpr const char* kFormula = "sqrt(2)*3+4/7-1";
// Pairs of runs; the median hides the odd slow start.
constexpr int kRounds = 41;
constexpr int kBatchLines = 10000;

struct Times {
  double wall = 0;  // from spawn to exit
  double cpu = 0;   // the process's user and system time
};

double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Runs `argv` with `input` on its standard input and the output thrown
// away; none when it cannot start.
std::optional<Times> timeProcess(std::vector<std::string> argv, const std::string& input) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(in), 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  int status = -1;
  rusage usage{};
  const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
  if (started) wait4(pid, &status, 0, &usage);
  const Times times{std::chrono::duration<double>(Clock::now() - start).count(),
                    seconds(usage.ru_utime) + seconds(usage.ru_stime)};
  posix_spawn_file_actions_destroy(&actions);
  std::fclose(in);
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  return times;
}

bool installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Command {
  std::vector<std::string> argv;
  std::string input;
};

// Median times of ours and theirs, run in pairs.
std::pair<double, double> pairedMedians(const Command& ours, const Command& theirs) {
  std::vector<double> a, b;
  for (int i = 0; i < kRounds; ++i) {
    a.push_back(timeProcess(ours.argv, ours.input).value_or(Times{}).wall);
    b.push_back(timeProcess(theirs.argv, theirs.input).value_or(Times{}).wall);
  }
  return {median(a), median(b)};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string vantrix = argc > 1 ? argv[1] : VANTRIX_BINARY;
  const Command ours{{vantrix, "--eval", kFormula}, ""};

  if (installed("bc")) {
    const auto [us, bc] = pairedMedians(ours, {{"bc", "-l"}, std::string(kFormula) + "\n"});
    std::printf("vantrix --eval %.2f ms, bc -l %.2f ms\n", us * 1e3, bc * 1e3);
    std::printf("RATIO vantrix_eval_vs_bc %.2f\n", us / bc);
  } else {
    std::printf("bc is not installed: no comparison with bc\n");
  }
  if (installed("qalc")) {
    const auto [us, qalc] = pairedMedians(ours, {{"qalc", kFormula}, ""});
    std::printf("vantrix --eval %.2f ms, qalc %.2f ms\n", us * 1e3, qalc * 1e3);
    std::printf("RATIO qalc_vs_vantrix_eval %.2f\n", qalc / us);
  } else {
    std::printf("qalc is not installed: no comparison with qalc\n");
  }

  std::string lines;
  for (int i = 0; i < kBatchLines; ++i)
    lines += std::to_string(i) + "*1.08+sqrt(" + std::to_string(i) + ")\n";
  std::vector<double> wall, cpu;
  for (int i = 0; i < 5; ++i) {
    const Times t = timeProcess({vantrix, "--eval", "-"}, lines).value_or(Times{});
    wall.push_back(t.wall);
    cpu.push_back(t.cpu);
  }
  std::printf("vantrix --eval - over %d lines: %.1f ms CPU, %.1f ms wall\n", kBatchLines,
              median(cpu) * 1e3, median(wall) * 1e3);
  std::printf("RATIO eval_10000_lines_vs_100ms %.2f\n", median(cpu) / 0.1);
}
