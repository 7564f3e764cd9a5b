// vantrix-window: the program with its window. The vantrix command hands
// the window on to this executable, which links the GUI.
#include <cstdio>
#include <string_view>

#include "app/cli/command_line.h"
#include "app/cli/exit_status.h"
#include "app/cli/usage.h"
#include "files/program_folder.h"
#ifdef VANTRIX_HAS_WINDOW
#include "app/gui_main.h"
#endif

int main(int argc, char** argv) {
  using namespace vx::cli;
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
