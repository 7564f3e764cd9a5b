// vantrix --eval: evaluate one formula, or one formula per line of standard
// input or a file, with the non-visual calculator and print the display
// texts. Split into reading the arguments and running the request so both
// can be tested without starting a process.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/exit_status.h"
#include "engine/value_text.h"

namespace vx::cli {

// What the arguments ask for. Texts are UTF-8, as they arrived.
struct EvalRequest {
  std::vector<std::string> definitions;  // DefinitionList lines, in order
  std::vector<std::string> lookupTable;  // VLookupTable lines
  std::vector<std::string> dataList;     // DataList lines
  std::string formula;
  // One formula per line instead of `formula`: a file's path, or "-" for
  // standard input. Empty for a single formula.
  std::string formulaFile;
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

// Reads the arguments after --eval: options in any order (--home among them,
// accepted and unused: the evaluation reads no settings), then the formula,
// or "-", or --eval-file FILE in place of it. "--" ends the options, for a
// formula that itself begins with "--".
EvalArguments parseEvalArguments(const std::vector<std::string>& args);

// The whole command: arguments in, texts written, exit status (exit_status.h)
// returned. `in` is read only for "-".
int evalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

// What the command writes and the status it exits with, for callers that
// keep the texts in memory.
struct CommandResult {
  int exitCode = 0;
  std::string out;  // UTF-8
  std::string err;  // UTF-8
};

CommandResult evalCommand(const std::vector<std::string>& args, std::string_view input = {});

}  // namespace vx::cli
