// Whole processes timed as a user starts them: wall time from spawn to
// exit and the process's own CPU time, standard output thrown away, and
// paired runs of ours and a peer compared by their medians (a busy machine
// slows both alike).
#pragma once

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
#include <utility>
#include <vector>

extern char** environ;

namespace vx::bench {

using Clock = std::chrono::steady_clock;


struct Times {
  double wall = 0;  // from spawn to exit
  double cpu = 0;   // the process's user and system time
};

inline double seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Runs `argv` with `input` on its standard input and the output thrown
// away; none when it cannot start.
inline std::optional<Times> timeProcess(std::vector<std::string> argv, const std::string& input) {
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

inline bool installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

inline double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Command {
  std::vector<std::string> argv;
  std::string input;
};

// Median times of ours and theirs, run in `rounds` pairs.
inline std::pair<double, double> pairedMedians(const Command& ours, const Command& theirs,
                                               int rounds) {
  std::vector<double> a, b;
  for (int i = 0; i < rounds; ++i) {
    a.push_back(timeProcess(ours.argv, ours.input).value_or(Times{}).wall);
    b.push_back(timeProcess(theirs.argv, theirs.input).value_or(Times{}).wall);
  }
  return {median(a), median(b)};
}

}  // namespace vx::bench
