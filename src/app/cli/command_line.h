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

}  // namespace vx::cli
