/*
 * Runs the --run mode: it reads the arguments, the script and an optional data file into a
 * HeadlessRun, hands that to the caller's runner, and turns the outcome into an exit status.
 */
#include "app/cli/run_command.h"

#include <cstdio>
#include <string_view>

#include "app/cli/headless_set.h"
#include "app/cli/usage.h"
#include "files/file_error.h"
#include "files/program_folder.h"
#include "files/script_texts.h"
#include "model/data_set.h"
#include "script/host/source_text.h"

namespace vx::cli {

namespace {

int exitStatus(script::RunOutcome outcome) {
  switch (outcome) {
    // A runtime error shares status 2 with usage problems; every outcome but these two gives 0.
    case script::RunOutcome::CompileFailed: return kRunExitCompileFailed;
    case script::RunOutcome::RuntimeError: return kRunExitRuntimeError;
    default: return kRunExitSuccess;
  }
}

}  // namespace

std::optional<RunRequest> parseRunArguments(const std::vector<std::string>& args) {
  RunRequest r;
  bool haveScript = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--fields") {
      r.fields = true;
    } else if (args[i] == "--data" && i + 1 < args.size() && !r.data) {
      r.data = args[++i];
    } else if (!args[i].empty() && args[i][0] != '-' && !haveScript) {
      r.script = args[i];
      haveScript = true;
    } else {
      return std::nullopt;
    }
  }
  if (!haveScript) return std::nullopt;
  return r;
}

int runScript(int argc, char** argv, const ScriptRunner& runner) {
  const auto home = files::takeHomeOption(argc, argv);
  const std::optional<RunRequest> request = parseRunArguments({argv, argv + argc});
  if (!request) {
    std::fputs(kRunUsage, stderr);
    return kRunExitUsage;
  }
  script::HeadlessRun run;
  // An unreadable script gets the same status as bad arguments.
  if (!script::readSourceFile(request->script, run.source)) {
    std::fprintf(stderr, "vantrix --run: %s: cannot read the script\n", request->script.c_str());
    return kRunExitUsage;
  }
  run.programFolder = files::programFolder(home);
  FieldNetwork network;
  applyStartupSettings(network, run.programFolder);
  if (request->data) {
    files::DisplayBlock display;
    try {
      files::openDataSet(*request->data, network, display, [&] { network.clearAll(); });
    } catch (const files::FileError& e) {
      std::fprintf(stderr, "vantrix --run: %s: %s\n", request->data->c_str(), e.what());
      return kRunExitUsage;
    }
  }
  run.network = &network;
  for (int tag = 0; tag < kFieldCount; ++tag)
    run.editTexts[tag] = network.ScriptTexts[files::scriptEditText(tag)];
  const script::RunOutcome outcome = runner(run);
  // The fields are listed even when the script failed to compile or stopped with an error.
  if (request->fields) printFields(network);
  std::fflush(stdout);
  return exitStatus(outcome);
}

}  // namespace vx::cli
