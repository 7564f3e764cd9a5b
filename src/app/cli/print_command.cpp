// vantrix --print: loads a data file as Open does, recalculates once and
// prints each field's name, formula and displayed text, Main first.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/headless_set.h"
#include "app/cli/usage.h"
#include "files/file_error.h"
#include "files/program_folder.h"
#include "model/data_set.h"

namespace vx::cli {

int runPrint(int argc, char** argv) {
  const auto home = files::takeHomeOption(argc, argv);
  if (const std::optional<int> answered = answerHelpOrWrongOperands(argc, argv, kPrintUsage))
    return *answered;
  FieldNetwork network;
  applyStartupSettings(network, files::programFolder(home));
  files::DisplayBlock display;
  try {
    files::openDataSet(argv[0], network, display, [&] { network.clearAll(); });
  } catch (const files::FileError& e) {
    std::fprintf(stderr, "vantrix --print: %s: %s\n", argv[0], e.what());
    return kExitFailed;
  }
  printFields(network);
  return kExitOk;
}

}  // namespace vx::cli
