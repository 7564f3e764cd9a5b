// What a script run needs from whatever shows it: the script window, or the
// headless runner with its hidden window. Texts are CP932 bytes.
#pragma once

#include <string>
#include <vector>

namespace vx::script {

class RunView {
 public:
  // The code editor's lines.
  virtual std::vector<std::string> sourceLines() const = 0;
  // Swaps the Run and Abort buttons (Abort shows while `running`).
  virtual void showRunning(bool running) = 0;
  virtual void clearOutput() = 0;
  virtual void addOutputLine(const std::string& line) = 0;
  // Puts the editor's caret on `line` at byte `column` of it (both 1-based).
  virtual void moveCaret(int line, int column) = 0;
  // Handles pending window messages once; clicks on Abort land here.
  virtual void processEvents() = 0;
  // Ctrl, Shift and the left Alt key all held at the click on Run.
  virtual bool identifierChordHeld() const = 0;

 protected:
  ~RunView() = default;
};

}  // namespace vx::script
