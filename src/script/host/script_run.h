// One script run as the Run button drives it: compile with the host's
// declarations, write the compiler messages, execute with the fixed
// variables bound, and write how the run ended; plus the line callback that
// keeps the window alive and lets Abort stop any loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "pascal/pascal.h"
#include "script/host/run_view.h"

namespace vx::script {

// The Output pane's closing lines. The markers begin with CR LF, which the
// pane turns into an empty line before them.
inline constexpr const char kFailedMarker[] = "--- 実行失敗！---";
inline constexpr const char kFinishedMarker[] = "\r\n--- 終了！---";
inline constexpr const char kAbortedMarker[] = "\r\n--- 中断！---";
inline constexpr const char kCompilerPrefix[] = "Compiler: ";

// Window messages are handled once per this many line callbacks and at no
// other time during a run: often enough for Abort and repainting to feel
// immediate, rarely enough that a tight loop keeps its speed.
inline constexpr int32_t kLinesPerMessagePump = 100000;

// The Output line of a run-time error: message, procedure number and
// byte-code position.
std::string runtimeErrorLine(const pascal::RuntimeError& error);

enum class RunOutcome { IdentifierFile, CompileFailed, Finished, Aborted, RuntimeError };

class ScriptRun {
 public:
  // `programFolder` holds the INCLUDE folder. The hooks of `engine` belong
  // to this object from now on.
  ScriptRun(pascal::Engine& engine, RunView& view, std::filesystem::path programFolder);

  // Compile-time registration, in order: the registration units (each a
  // plug-in of the data module), then `declare` (the extension library, the
  // fixed variables, the user page's controls).
  std::vector<std::function<void(pascal::Engine&)>> units;
  std::function<void(pascal::Engine&)> declare;
  // Run-time binding of what `declare` registered.
  std::function<void(pascal::Engine&)> bind;
  // Ctrl+Shift+left Alt on Run: the identifier file is written instead of
  // a run (nothing is written while the code editor aids are missing).
  std::function<void()> writeIdentifierFile;

  RunOutcome run();
  // The Abort button: the run stops at the next message pump.
  void abort();
  bool running() const { return engine_.running(); }

 private:
  void onLine();
  void writeMessages();

  pascal::Engine& engine_;
  RunView& view_;
  std::filesystem::path programFolder_;
  int32_t lineCounter_ = 0;
  bool abortFlag_ = false;
};

}  // namespace vx::script
