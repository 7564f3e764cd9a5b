#include "script/host/script_run.h"

#include "script/host/include_lookup.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

// The caret position of a 0-based offset into the lines joined by CR LF.
struct Caret {
  int line = 1;
  int column = 1;
};

Caret caretAt(const std::vector<std::string>& lines, int offset) {
  Caret c;
  for (const std::string& l : lines) {
    const int length = static_cast<int>(l.size());
    if (offset <= length) break;
    offset -= length + 2;
    ++c.line;
  }
  c.column = std::max(offset, 0) + 1;
  return c;
}

}  // namespace

std::string runtimeErrorLine(const pascal::RuntimeError& error) {
  return error.message + " at " + std::to_string(error.procNo) + "." +
         std::to_string(error.position);
}

ScriptRun::ScriptRun(pascal::Engine& engine, RunView& view, std::filesystem::path programFolder)
    : engine_(engine), view_(view), programFolder_(std::move(programFolder)) {
  engine_.onCompImport = [this](pascal::Engine& e) {
    for (const auto& unit : units) unit(e);
  };
  engine_.onCompile = [this](pascal::Engine& e) {
    if (declare) declare(e);
  };
  engine_.onExecute = [this](pascal::Engine& e) {
    if (bind) bind(e);
  };
  engine_.onLine = [this](pascal::Engine&) { onLine(); };
  engine_.onAfterExecute = [this](pascal::Engine&) { view_.showRunning(false); };
  engine_.onNeedFile = [this](std::string& name, std::string& text) {
    return findIncludeFile(programFolder_, name, text);
  };
}

RunOutcome ScriptRun::run() {
  view_.showRunning(true);
  // The buttons come back whatever happens below, exceptions included.
  struct Restore {
    RunView& view;
    ~Restore() { view.showRunning(false); }
  } restore{view_};

  if (view_.identifierChordHeld()) {
    if (writeIdentifierFile) writeIdentifierFile();
    return RunOutcome::IdentifierFile;
  }
  lineCounter_ = 0;
  abortFlag_ = false;
  view_.clearOutput();
  engine_.setScript(view_.sourceLines());

  const bool compiled = engine_.compile();
  writeMessages();
  if (!compiled) {
    view_.addOutputLine(sjis::fromUtf8(kFailedMarker));
    return RunOutcome::CompileFailed;
  }
  if (engine_.execute()) {
    view_.addOutputLine(sjis::fromUtf8(abortFlag_ ? kAbortedMarker : kFinishedMarker));
    return abortFlag_ ? RunOutcome::Aborted : RunOutcome::Finished;
  }
  const pascal::RuntimeError& error = engine_.runtimeError();
  const Caret at = caretAt(engine_.script(), error.sourcePos);
  view_.moveCaret(at.line, at.column);
  view_.addOutputLine(runtimeErrorLine(error));
  return RunOutcome::RuntimeError;
}

void ScriptRun::writeMessages() {
  bool caretMoved = false;
  for (const pascal::CompilerMessage& m : engine_.messages()) {
    view_.addOutputLine(kCompilerPrefix + m.formatted());
    if (m.isError() && !caretMoved) {
      view_.moveCaret(m.row, m.col);
      caretMoved = true;
    }
  }
}

void ScriptRun::abort() {
  abortFlag_ = true;
  // Abort is shown only while a run is in progress; a click that arrives
  // after the run ended has nothing left to stop.
  if (engine_.running()) engine_.stop();
}

void ScriptRun::onLine() {
  if (lineCounter_ % kLinesPerMessagePump == 0) {
    if (abortFlag_) engine_.stop();
    view_.processEvents();
  }
  // The counter is 32 bits and wraps; it only paces the message pump.
  lineCounter_ = static_cast<int32_t>(static_cast<uint32_t>(lineCounter_) + 1u);
}

}  // namespace vx::script
