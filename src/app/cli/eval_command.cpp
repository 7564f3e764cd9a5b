// vantrix --eval: reads the options and the formula, evaluates it with the
// non-visual calculator and prints the display text or the error.
#include "app/cli/eval_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/cli/commands.h"
#include "engine/calculator.h"
#include "text/sjis.h"

namespace vx::cli {
namespace {

constexpr const char* kUsage =
    "usage: vantrix --eval [--def LINE]... [--lookup LINE]... [--data LINE]...\n"
    "                      [--decimals N] [--no-comma] [--power-right] [--] FORMULA\n";

// The options that add one line to one of the calculator's lists.
struct ListOption {
  std::string_view name;
  std::vector<std::string> EvalRequest::*lines;
};

constexpr ListOption kListOptions[] = {
    {"--def", &EvalRequest::definitions},
    {"--lookup", &EvalRequest::lookupTable},
    {"--data", &EvalRequest::dataList},
};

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

// Evaluates the way a script's DoCalcExpression does: the lists first, so
// the definitions are parsed with their own lookup table and data list, then
// the formula. A fresh calculator starts with an empty formula and the value
// 0, so an empty formula gives 0 as the engine would.
CommandResult evaluate(const EvalRequest& request) {
  TNValEditExN calc;
  calc.setPowerRightAssociative(request.powerRightAssociative);
  calc.setVLookupTable(toCodePage(request.lookupTable));
  calc.setDataList(toCodePage(request.dataList));
  calc.setDefinitionList(toCodePage(request.definitions));
  calc.setExpression(sjis::fromUtf8(request.formula));
  if (!calc.ErrorText().empty())
    return {kExitFormulaFailed, "",
            std::to_string(calc.ErrPos()) + "\t" + sjis::toUtf8(calc.ErrorText()) + "\n"};
  return {kExitOk, sjis::toUtf8(formatValue(calc.Value(), request.display)) + "\n", ""};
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
    const ListOption* list = nullptr;
    for (const ListOption& o : kListOptions)
      if (arg == o.name) list = &o;
    if (!list) return UsageError{"unknown option '" + arg + "'"};
    if (!takeValue(value)) return UsageError{arg + " needs a line"};
    (request.*(list->lines)).push_back(value);
  }
  if (i >= args.size()) return UsageError{"no formula given"};
  request.formula = args[i];
  if (i + 1 < args.size()) return UsageError{"unexpected argument '" + args[i + 1] + "' after the formula"};
  return request;
}

CommandResult evalCommand(const std::vector<std::string>& args) {
  const EvalArguments parsed = parseEvalArguments(args);
  if (std::holds_alternative<HelpRequest>(parsed)) return {kExitOk, kUsage, ""};
  if (const auto* wrong = std::get_if<UsageError>(&parsed))
    return {kExitUsage, "", "vantrix --eval: " + wrong->problem + "\n" + kUsage};
  return evaluate(std::get<EvalRequest>(parsed));
}

int runEval(int argc, char** argv) {
  const CommandResult result = evalCommand(std::vector<std::string>(argv, argv + argc));
  std::fputs(result.out.c_str(), stdout);
  std::fputs(result.err.c_str(), stderr);
  return result.exitCode;
}

}  // namespace vx::cli
