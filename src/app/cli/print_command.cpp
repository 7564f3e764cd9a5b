// vantrix --print: loads a data file as Open does, recalculates once and
// prints each field's name, formula and displayed text, Main first.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/headless_set.h"
#include "model/data_set.h"
#include "app/files/file_error.h"
#include "app/files/program_folder.h"

namespace vx::cli {
namespace {

constexpr const char* kUsage = "usage: vantrix --print [--home DIR] DATAFILE\n";

}  // namespace

int runPrint(int argc, char** argv) {
  const auto home = files::takeHomeOption(argc, argv);
  if (argc != 1 || argv[0][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  FieldNetwork network;
  applyStartupSettings(network, files::programFolder(home));
  files::DisplayBlock display;
  try {
    files::openDataSet(argv[0], network, display, [&] { network.clearAll(); });
  } catch (const files::FileError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  printFields(network);
  return 0;
}

}  // namespace vx::cli
