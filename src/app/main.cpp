// vantrix: the command. The modes that need no window (--eval, --print,
// --version and --help) run in this process, which links no GUI, audio or
// speech library and so starts like a small command-line tool. The window
// is handed on, arguments unchanged, to vantrix-window in this executable's
// folder, and --run to vantrix-run.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/usage.h"
#include "app/version.h"

namespace {

using namespace vx::cli;

struct Mode {
  std::string_view option;
  int (*run)(int, char**);
};

// clang-format off
constexpr Mode kModes[] = {
    {"--eval", runEval},
    {"--print", runPrint},
};
// clang-format on

int handOver(const char* executable, char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path target =
      (ec ? std::filesystem::path(argv[0]).parent_path() : self.parent_path()) / executable;
  ::execv(target.c_str(), argv);
  std::fprintf(stderr, "vantrix: %s: %s\n", target.c_str(), std::strerror(errno));
  return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  ModeArguments split = splitMode(argc, argv);
  for (const Mode& m : kModes)
    if (split.mode == m.option)
      return m.run(static_cast<int>(split.rest.size()), split.rest.data());
  if (split.mode == "--version") {
    std::printf("vantrix %s\n", vx::kVersionNumber);
    return kExitOk;
  }
  if (split.mode == "--help") {
    std::fputs(programUsage().c_str(), stdout);
    return kExitOk;
  }
  if (split.mode == "--run") return handOver("vantrix-run", argv);
  // Wrong window arguments are refused here, without starting the window.
  if (!parseWindowArguments({argv + 1, argv + argc})) {
    std::fputs(programUsage().c_str(), stderr);
    return kExitUsage;
  }
  return handOver("vantrix-window", argv);
}
