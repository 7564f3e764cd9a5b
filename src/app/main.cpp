// Entry point: command-line modes first, so they never need a display.
#include <cstdio>
#include <cstring>

#include "app/cli/commands.h"
#ifdef VANTRIX_HAS_WINDOW
#include "app/files/program_folder.h"
#include "app/gui_main.h"
#include "script/run/run_headless.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: vantrix [--home DIR] [FILE]\n"
    "       vantrix --eval [--def LINE]... [--lookup LINE]... [--data LINE]...\n"
    "                      [--decimals N] [--no-comma] [--power-right] FORMULA\n"
    "       vantrix --run SCRIPT [--data FILE.VDT] [--home DIR] [--fields]\n"
    "       vantrix --print DATAFILE\n"
    "       vantrix --help\n";

struct Mode {
  const char* option;
  int (*run)(int, char**);
};

constexpr Mode kModes[] = {
    {"--eval", vx::cli::runEval},
#ifdef VANTRIX_HAS_WINDOW
    {"--run", vx::script::runHeadless},
#endif
    {"--print", vx::cli::runPrint},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    for (const Mode& m : kModes)
      if (std::strcmp(argv[1], m.option) == 0) return m.run(argc - 2, argv + 2);
  }
  if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
#ifdef VANTRIX_HAS_WINDOW
  // [--home DIR] [FILE]: the home folder holds the settings; the first
  // other argument is the data file to open.
  const auto home = vx::files::takeHomeOption(argc, argv);
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') {
      std::fputs(kUsage, stderr);
      return 2;
    }
    if (!file) file = argv[i];
  }
  return vx::runWindow(argc, argv, home, file);
#else
  std::fputs(kUsage, argc < 2 ? stdout : stderr);
  return argc < 2 ? 0 : 2;
#endif
}
