// WScriptExecStatement's engine: a statement in JScript/JavaScript run on a
// fresh QJSEngine, then an expression evaluated in the same engine. Other
// languages (VBScript, the design's default) have no engine here.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <variant>

namespace vx::script {

// A statement that runs longer is interrupted: scripts wait on it, and an
// endless loop would otherwise hang the program.
inline constexpr std::chrono::milliseconds kStatementTimeLimit{5000};

// The evaluated value as a variant would hold it: Unassigned (monostate,
// also for no expression and JS undefined), Null, a boolean, a number or a
// text (UTF-8).
struct NullValue {};
using StatementValue = std::variant<std::monostate, NullValue, bool, double, std::string>;

struct StatementError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws StatementError (with a message naming the cause) for an unknown
// language, a JS exception, or the time limit.
StatementValue execStatement(const std::string& language, const std::string& statement,
                             const std::string& expression,
                             std::chrono::milliseconds limit = kStatementTimeLimit);

}  // namespace vx::script
