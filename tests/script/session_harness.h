// Scripts run in the one script session, with every registration unit in
// its order, the fixed variables and the surfaces, exactly as the script
// window and `vantrix --run` run them. Every test of the host's units runs
// its scripts through this harness.
#pragma once

#include <string>
#include <vector>

#include "script/host/output_pane.h"
#include "script/host/script_session.h"
#include "script/host/script_surfaces.h"
#include "text/sjis.h"

namespace vx::script::test {

class SessionHarness : public SessionView {
 public:
  struct Result {
    RunOutcome outcome = RunOutcome::Finished;
    std::string out;             // the script's Output lines (UTF-8), each ending in '\n'
    std::string error;           // the run-time error's message
    std::string exceptionClass;  // and its class
  };

  explicit SessionHarness(ScriptSessionContext context = {}) : session(std::move(context), *this) {}

  // Runs a script written in UTF-8.
  Result run(const std::string& source) {
    lines_.clear();
    std::string cp932 = sjis::fromUtf8(source);
    for (size_t at = 0, next; at <= cp932.size(); at = next + 1) {
      next = cp932.find('\n', at);
      if (next == std::string::npos) next = cp932.size();
      lines_.push_back(cp932.substr(at, next - at));
    }
    Result r;
    r.outcome = session.run();
    QStringList shown = session.surfaces().output()->lines();
    // The closing marker of a finished run and the empty line before it,
    // or the line of a run-time error (which `error` holds).
    if (r.outcome == RunOutcome::Finished || r.outcome == RunOutcome::Aborted)
      shown = shown.mid(0, shown.size() - 2);
    else if (r.outcome == RunOutcome::RuntimeError)
      shown.removeLast();
    for (const QString& line : shown) r.out += line.toStdString() + "\n";
    if (r.outcome == RunOutcome::RuntimeError) {
      r.error = session.engine().runtimeError().message;
      r.exceptionClass = session.engine().runtimeError().exceptionClass;
    }
    return r;
  }

  ScriptSession session;

 private:
  std::vector<std::string> sourceLines() const override { return lines_; }
  void showRunning(bool) override {}
  void moveCaret(int, int) override {}
  bool identifierChordHeld() const override { return false; }

  std::vector<std::string> lines_;
};

}  // namespace vx::script::test
