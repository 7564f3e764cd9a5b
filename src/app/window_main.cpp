// vantrix-window: the program with its window, and --run. The vantrix
// command hands both on to this executable, which links the GUI.
#include <cstdio>
#include <string_view>

#include "app/cli/command_line.h"
#include "app/cli/exit_status.h"
#include "app/cli/usage.h"
#include "files/program_folder.h"
#ifdef VANTRIX_HAS_WINDOW
#include "app/cli/run_command.h"
#include "app/gui_main.h"
#endif

namespace {

using namespace vx::cli;

// --run SCRIPT [...]: a script runs in the script window's environment,
// without showing a window. The one place --run is dispatched.
int runScriptMode(std::vector<char*> args) {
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

}  // namespace

int main(int argc, char** argv) {
  ModeArguments split = splitMode(argc, argv);
  if (split.mode == "--run") return runScriptMode(split.rest);
  const std::optional<WindowArguments> window = parseWindowArguments({argv + 1, argv + argc});
  if (!window) {
    std::fputs(programUsage().c_str(), stderr);
    return kExitUsage;
  }
#ifdef VANTRIX_HAS_WINDOW
  return vx::runWindow(argc, argv, window->home, window->file);
#else
  std::fputs("vantrix: this build has no window\n", stderr);
  return kExitFailed;
#endif
}
