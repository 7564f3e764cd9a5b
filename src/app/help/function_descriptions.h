// The description of every built-in function, as the function list and the
// function help pages show it: a sample call, a description, the syntax
// line, notes on the arguments and the help context number of its page.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vx::help {

struct FunctionDescription {
  std::string_view key;          // the function's name, as sorted
  std::string_view sample;       // the call put into a field
  std::string_view description;  // begins with an ideographic space
  std::string_view syntax;       // "書式：　" and the call, wrapped when long
  std::string_view arguments;    // one "name：　meaning" line per argument
  int helpContext;               // 10010 to 10097
};

inline constexpr int kFirstFunctionContext = 10010;
inline constexpr int kLastFunctionContext = 10097;

// All 88 entries, sorted by key without regard to ASCII case.
std::span<const FunctionDescription> functionDescriptions();

// Looks a name up by halving, ignoring ASCII case; null when there is none.
const FunctionDescription* findFunctionDescription(std::string_view name);
const FunctionDescription* findFunctionDescriptionByContext(int helpContext);

// The text the function list shows: description, syntax line and argument
// notes, separated by blank lines (CR LF line breaks).
std::string functionHelpText(const FunctionDescription& entry);

}  // namespace vx::help
