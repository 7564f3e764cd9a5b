// vantrix --run SCRIPT [--data FILE.VDT] [--home DIR] [--fields]: runs a
// script in the script session every script runs in, without a window;
// the Output pane's lines go to standard output as they are written and,
// with --fields, the seven fields follow as --print lists them. Reading the
// arguments and the files lives here with the other modes; the run itself
// needs the GUI libraries, so the window executable hands it in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "script/run/run_headless.h"

namespace vx::cli {

inline constexpr int kRunExitSuccess = 0;  // the run finished or was aborted (Ctrl+C)
inline constexpr int kRunExitCompileFailed = 1;
inline constexpr int kRunExitRuntimeError = 2;
inline constexpr int kRunExitUsage = 2;  // bad arguments, unreadable script or data file

struct RunRequest {
  std::string script;
  std::optional<std::string> data;
  bool fields = false;
};

// The arguments after --run with --home already taken out, in any order;
// none when they do not make a request.
std::optional<RunRequest> parseRunArguments(const std::vector<std::string>& args);

using ScriptRunner = std::function<script::RunOutcome(const script::HeadlessRun&)>;

// The whole mode: `argv[0]` is the first argument after --run.
int runScript(int argc, char** argv, const ScriptRunner& runner);

}  // namespace vx::cli
