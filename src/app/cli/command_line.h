// How the program's arguments name their mode, shared by the vantrix command
// and the window executable it hands on to. `--home DIR` may stand anywhere
// among the options of every mode, before the mode option too.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace vx::cli {

struct ModeArguments {
  // The first argument that is not part of a --home option; empty when
  // there is none.
  std::string_view mode;
  // Every argument after the program's name except the mode option itself,
  // --home options included, in their order.
  std::vector<char*> rest;
};

// `argv[0]` is the program's name.
ModeArguments splitMode(int argc, char** argv);

// Window mode: [--home DIR] [FILE]. Without a FILE, `file` is null; of
// several, the first is opened.
struct WindowArguments {
  std::optional<std::filesystem::path> home;
  const char* file = nullptr;
};

// None when an argument is an option other than --home.
std::optional<WindowArguments> parseWindowArguments(std::vector<char*> args);

// For the modes that take one operand (--print DATAFILE, --run SCRIPT), with
// their --home option already taken out: --help prints `usage` and gives
// status 0; anything but one operand prints it on the standard error and
// gives the usage status. None when the one operand is there.
std::optional<int> answerHelpOrWrongOperands(int argc, char** argv, const char* usage);

}  // namespace vx::cli
