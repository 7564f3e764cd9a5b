/*
 * Splits the program's arguments into a mode and the rest, and checks the operands of window mode
 * and of the one-operand modes.
 */
#include "app/cli/command_line.h"

#include <cstdio>
#include <cstring>

#include "app/cli/exit_status.h"

#include "files/program_folder.h"

namespace vx::cli {

ModeArguments splitMode(int argc, char** argv) {
  ModeArguments split;
  // Skips whole --home DIR pairs: for prog --home X --eval f, modeAt goes from 1 to 3, so mode is
  // --eval and rest is --home X f.
  int modeAt = 1;
  while (modeAt + 1 < argc && std::strcmp(argv[modeAt], "--home") == 0) modeAt += 2;
  if (modeAt < argc) split.mode = argv[modeAt];
  for (int i = 1; i < argc; ++i)
    if (i != modeAt) split.rest.push_back(argv[i]);
  return split;
}

std::optional<WindowArguments> parseWindowArguments(std::vector<char*> args) {
  int argc = static_cast<int>(args.size());
  WindowArguments parsed;
  parsed.home = files::takeHomeOption(argc, args.data());
  for (int i = 0; i < argc; ++i) {
    // Any argument left that starts with '-', including a lone '-', rejects window mode.
    if (args[i][0] == '-') return std::nullopt;
    if (!parsed.file) parsed.file = args[i];
  }
  return parsed;
}

std::optional<int> answerHelpOrWrongOperands(int argc, char** argv, const char* usage) {
  if (argc == 1 && std::strcmp(argv[0], "--help") == 0) {
    std::fputs(usage, stdout);
    return kExitOk;
  }
  if (argc != 1 || argv[0][0] == '-') {
    std::fputs(usage, stderr);
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace vx::cli
