// Runs the built vantrix executable in a child process: what reaches its
// streams and its exit status. A run that does not end in time is killed,
// so a hang fails the test instead of stalling it.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vx::testing {

struct ProcessRun {
  int status = -1;  // -1: killed or did not start
  std::string out;
  std::string err;
};

struct ProcessOptions {
  // Ctrl+C is sent this long after the process has set up its own handler
  // for it: counting from the start would race a slow start-up (a
  // sanitizer build, a loaded machine) and kill the process instead.
  std::optional<std::chrono::milliseconds> interruptAfter;
  std::chrono::milliseconds timeout{20000};
  // What the process reads on standard input; without it, the test's own.
  std::optional<std::string> input;
};

inline std::string readAllOf(std::FILE* f) {
  std::rewind(f);
  std::string text;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  return text;
}

// Whether the process catches SIGINT: the SigCgt mask of /proc/PID/status,
// in which signal n is bit n - 1.
inline bool catchesInterrupt(pid_t pid) {
  std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!status) return false;
  char line[256];
  unsigned long long caught = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "SigCgt: %llx", &caught) == 1) break;
  std::fclose(status);
  return (caught >> (SIGINT - 1)) & 1;
}

inline ProcessRun runVantrix(std::vector<std::string> args, const ProcessOptions& options = {}) {
  args.insert(args.begin(), VANTRIX_BINARY);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::FILE* in = nullptr;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.input) {
    in = std::tmpfile();
    std::fwrite(options.input->data(), 1, options.input->size(), in);
    std::rewind(in);
    posix_spawn_file_actions_adddup2(&actions, fileno(in), 0);
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  ProcessRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    const auto start = std::chrono::steady_clock::now();
    bool interrupted = false;
    std::optional<std::chrono::steady_clock::time_point> handlerSeen;
    int wstatus = 0;
    while (waitpid(pid, &wstatus, WNOHANG) == 0) {
      const auto now = std::chrono::steady_clock::now();
      const auto elapsed = now - start;
      if (options.interruptAfter && !interrupted) {
        if (!handlerSeen && catchesInterrupt(pid)) handlerSeen = now;
        if (handlerSeen && now - *handlerSeen >= *options.interruptAfter) {
          kill(pid, SIGINT);
          interrupted = true;
        }
      }
      if (elapsed >= options.timeout) {
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = readAllOf(out);
  run.err = readAllOf(err);
  if (in) std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  return run;
}

}  // namespace vx::testing
