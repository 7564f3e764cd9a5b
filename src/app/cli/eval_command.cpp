// vantrix --eval: reads the options and the formula (or the formulas, one
// per line), evaluates them with the non-visual calculator and prints each
// display text or error.
#include "app/cli/eval_command.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/cli/commands.h"
#include "app/cli/usage.h"
#include "engine/calculator.h"
#include "text/sjis.h"

namespace vx::cli {
namespace {

// The options that add one line to one of the calculator's lists.
struct ListOption {
  std::string_view name;
  std::vector<std::string> EvalRequest::*lines;
};

// clang-format off
constexpr ListOption kListOptions[] = {
    {"--def", &EvalRequest::definitions},
    {"--lookup", &EvalRequest::lookupTable},
    {"--data", &EvalRequest::dataList},
};
// clang-format on

// A whole decimal integer, brought into FixDecimal's range the way a field's
// setter does at run time; anything else is not a number of decimals.
std::optional<int> readDecimals(const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (ptr != end || text.empty()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return text[0] == '-' ? kMinFixDecimal : kMaxFixDecimal;
  if (ec != std::errc()) return std::nullopt;
  return clampFixDecimal(n);
}

std::vector<std::string> toCodePage(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  lines.reserve(utf8Lines.size());
  for (const std::string& line : utf8Lines) lines.push_back(sjis::fromUtf8(line));
  return lines;
}

// The calculator as a script's DoCalcExpression prepares it: the lists
// first, so the definitions are parsed with their own lookup table and data
// list. Every formula of the run is then evaluated in it.
void prepare(TNValEditExN& calc, const EvalRequest& request) {
  calc.setPowerRightAssociative(request.powerRightAssociative);
  calc.setVLookupTable(toCodePage(request.lookupTable));
  calc.setDataList(toCodePage(request.dataList));
  calc.setDefinitionList(toCodePage(request.definitions));
}

// Evaluates one UTF-8 formula; true when it gave a value. A fresh
// calculator starts with an empty formula and the value 0, so an empty
// formula gives 0 as the engine would.
bool evaluate(TNValEditExN& calc, std::string_view formula) {
  calc.setExpression(sjis::fromUtf8(formula));
  return calc.ErrorText().empty();
}

// "position<TAB>message" of the failed evaluation.
std::string failureText(const TNValEditExN& calc) {
  return std::to_string(calc.ErrPos()) + "\t" + sjis::toUtf8(calc.ErrorText());
}

int evaluateOne(const EvalRequest& request, std::ostream& out, std::ostream& err) {
  TNValEditExN calc;
  prepare(calc, request);
  if (!evaluate(calc, request.formula)) {
    err << failureText(calc) << '\n';
    return kExitFailed;
  }
  out << sjis::toUtf8(formatValue(calc.Value(), request.display)) << '\n';
  return kExitOk;
}

// One output line per input line, so that the output stays aligned with the
// input: the value, or ERROR, the position and the message.
int evaluateLines(const EvalRequest& request, std::istream& lines, std::ostream& out) {
  TNValEditExN calc;
  prepare(calc, request);
  int status = kExitOk;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (evaluate(calc, line)) {
      out << sjis::toUtf8(formatValue(calc.Value(), request.display)) << '\n';
    } else {
      out << "ERROR\t" << failureText(calc) << '\n';
      status = kExitFailed;
    }
  }
  return status;
}

int evaluateFile(const EvalRequest& request, std::ostream& out, std::ostream& err) {
  std::ifstream file(request.formulaFile, std::ios::binary);
  if (!file) {
    err << "vantrix --eval: " << request.formulaFile << ": " << std::strerror(errno) << '\n';
    return kExitFailed;
  }
  return evaluateLines(request, file, out);
}

}  // namespace

EvalArguments parseEvalArguments(const std::vector<std::string>& args) {
  EvalRequest request;
  size_t i = 0;
  // Each option that takes a value reads it here; false when none is left.
  auto takeValue = [&](std::string& value) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (!arg.starts_with("--")) break;
    if (arg == "--help") return HelpRequest{};
    if (arg == "--no-comma") {
      request.display.putAComma = false;
      continue;
    }
    if (arg == "--power-right") {
      request.powerRightAssociative = true;
      continue;
    }
    std::string value;
    if (arg == "--decimals") {
      if (!takeValue(value)) return UsageError{"--decimals needs a number"};
      const std::optional<int> n = readDecimals(value);
      if (!n) return UsageError{"--decimals needs a whole number, not '" + value + "'"};
      request.display.fixDecimal = *n;
      continue;
    }
    if (arg == "--home" || arg == "--eval-file") {
      if (!takeValue(value))
        return UsageError{arg + " needs a " + (arg == "--home" ? "folder" : "file")};
      if (arg == "--eval-file") request.formulaFile = value;
      continue;
    }
    const ListOption* list = nullptr;
    for (const ListOption& o : kListOptions)
      if (arg == o.name) list = &o;
    if (!list) return UsageError{"unknown option '" + arg + "'"};
    if (!takeValue(value)) return UsageError{arg + " needs a line"};
    (request.*(list->lines)).push_back(value);
  }
  if (!request.formulaFile.empty()) {
    if (i < args.size())
      return UsageError{"unexpected argument '" + args[i] + "' with --eval-file"};
    return request;
  }
  if (i >= args.size()) return UsageError{"no formula given"};
  request.formula = args[i];
  // A lone "-" is no formula: it stands for standard input.
  if (request.formula == "-") request.formulaFile = "-";
  if (i + 1 < args.size())
    return UsageError{"unexpected argument '" + args[i + 1] + "' after the formula"};
  return request;
}

int evalCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const EvalArguments parsed = parseEvalArguments(args);
  if (std::holds_alternative<HelpRequest>(parsed)) {
    out << kEvalUsage;
    return kExitOk;
  }
  if (const auto* wrong = std::get_if<UsageError>(&parsed)) {
    err << "vantrix --eval: " << wrong->problem << '\n' << kEvalUsage;
    return kExitUsage;
  }
  const EvalRequest& request = std::get<EvalRequest>(parsed);
  if (request.formulaFile.empty()) return evaluateOne(request, out, err);
  if (request.formulaFile == "-") return evaluateLines(request, in, out);
  return evaluateFile(request, out, err);
}

CommandResult evalCommand(const std::vector<std::string>& args, std::string_view input) {
  std::istringstream in{std::string(input)};
  std::ostringstream out, err;
  const int status = evalCommand(args, in, out, err);
  return {status, out.str(), err.str()};
}

int runEval(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return evalCommand(std::vector<std::string>(argv, argv + argc), std::cin, std::cout, std::cerr);
}

}  // namespace vx::cli
