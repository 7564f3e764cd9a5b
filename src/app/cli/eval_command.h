// vantrix --eval: evaluate one formula with the non-visual calculator and
// print its display text. Split into reading the arguments and running the
// request so both can be tested without starting a process.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/value_text.h"

namespace vx::cli {

// What the arguments ask for. Texts are UTF-8, as they arrived.
struct EvalRequest {
  std::vector<std::string> definitions;  // DefinitionList lines, in order
  std::vector<std::string> lookupTable;  // VLookupTable lines
  std::vector<std::string> dataList;     // DataList lines
  std::string formula;
  DisplaySettings display = {.zeroDisplay = true};  // a zero result prints 0
  bool powerRightAssociative = false;
};

// The arguments asked for the usage text.
struct HelpRequest {};

// The arguments were wrong; `problem` says how.
struct UsageError {
  std::string problem;
};

using EvalArguments = std::variant<EvalRequest, HelpRequest, UsageError>;

// Reads the arguments after --eval: options in any order, then the formula.
// "--" ends the options, for a formula that itself begins with "--".
EvalArguments parseEvalArguments(const std::vector<std::string>& args);

// What a command writes and the status it exits with.
struct CommandResult {
  int exitCode = 0;
  std::string out;  // UTF-8
  std::string err;  // UTF-8
};

// Exit status: 0 printed a value, 1 the formula failed, 2 wrong usage.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFormulaFailed = 1;
inline constexpr int kExitUsage = 2;

// The whole command: arguments in, texts and exit status out.
CommandResult evalCommand(const std::vector<std::string>& args);

}  // namespace vx::cli
