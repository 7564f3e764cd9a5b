// vantrix-run: `vantrix --run`, handed on by the vantrix command with its
// arguments unchanged. A script runs in the script session without a
// window. It is an executable of its own so that a run loads none of the
// main window's libraries (speech and sound among them): they would cost
// every automated run its start-up time.
#include <cstdio>
#include <string_view>

#include "app/cli/command_line.h"
#include "app/cli/exit_status.h"
#include "app/cli/usage.h"
#ifdef VANTRIX_HAS_WINDOW
#include "app/cli/run_command.h"
#endif

int main(int argc, char** argv) {
  using namespace vx::cli;
  ModeArguments split = splitMode(argc, argv);
  std::vector<char*>& args = split.rest;
  if (split.mode != "--run") {
    std::fputs(kRunUsage, stderr);
    return kExitUsage;
  }
  if (args.size() == 1 && std::string_view(args[0]) == "--help") {
    std::fputs(kRunUsage, stdout);
    return kExitOk;
  }
#ifdef VANTRIX_HAS_WINDOW
  return runScript(static_cast<int>(args.size()), args.data(), vx::script::runHeadless);
#else
  std::fputs("vantrix: this build has no script window\n", stderr);
  return kExitFailed;
#endif
}
