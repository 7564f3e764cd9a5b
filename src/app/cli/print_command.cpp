// vantrix --print: loads a data file as Open does, recalculates once and
// prints each field's name, formula and displayed text, Main first.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/exit_status.h"
#include "app/cli/usage.h"
#include "app/files/file_error.h"
#include "app/files/program_folder.h"
#include "app/files/text_settings.h"
#include "model/data_set.h"
#include "model/field_names.h"
#include "text/sjis.h"

namespace vx::cli {
namespace {

// The settings a field takes at start-up: only how powers group matters
// here, since the file brings every field's display settings.
void applyStartupSettings(FieldNetwork& network, const std::filesystem::path& programFolder) {
  const bool right = files::loadTextSettings(programFolder).powerRightAssociative;
  for (int tag = 0; tag < kFieldCount; ++tag) network.field(tag).setPowerRightAssociative(right);
}

}  // namespace

int runPrint(int argc, char** argv) {
  const auto home = files::takeHomeOption(argc, argv);
  if (const std::optional<int> answered = answerHelpOrWrongOperands(argc, argv, kPrintUsage)) return *answered;
  FieldNetwork network;
  applyStartupSettings(network, files::programFolder(home));
  files::DisplayBlock display;
  try {
    files::openDataSet(argv[0], network, display, [&] { network.clearAll(); });
  } catch (const files::FileError& e) {
    std::fprintf(stderr, "vantrix --print: %s: %s\n", argv[0], e.what());
    return kExitFailed;
  }
  for (int tag = 0; tag < kFieldCount; ++tag) {
    const CalcField& f = network.field(tag);
    std::printf("%s\t%s\t%s\n", kFieldNames[tag].data(), sjis::toUtf8(f.Expression()).c_str(),
                f.ValueString().c_str());
  }
  return kExitOk;
}

}  // namespace vx::cli
