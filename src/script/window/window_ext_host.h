// The extension library's host inside the script window: Writeln goes to
// the Output pane, formulas to the data module's calculator, and the
// dialogs show over the window. A headless run (--run) shows none of them:
// Readln, message boxes and folder dialogs answer as if cancelled at once,
// and its Output lines reach standard output as the pane holds them.
#pragma once

#include <functional>

#include "script/ext/ext_host.h"
#include "script/window/script_window_context.h"

class QWidget;

namespace vx::script {

class OutputPane;

class WindowExtHost : public ExtHost {
 public:
  WindowExtHost(QWidget& window, OutputPane& output, const ScriptWindowContext& context);

  void writeLine(const std::string& text) override;
  std::optional<std::string> readLine(const std::string& caption) override;
  void showMessage(const std::string& text) override;
  int messageDialog(const std::string& text, const std::string& caption, DialogType type,
                    unsigned buttons) override;
  std::optional<std::string> selectFolder(const std::string& caption, const std::string& root,
                                          const std::string& start) override;
  TNValEditExN& calculator() override;
  bool isKeyDown(int virtualKey) override;
  void setScreenCursor(int cursor) override;
  std::filesystem::path programFolder() override { return context_.programFolder; }
  void processEvents() override;
  // The window's bitmaps do not reach the library yet.
  std::optional<RgbImage> bitmap(pascal::Object*) override { return std::nullopt; }

 private:
  bool interactive() const { return static_cast<bool>(context_.messageDialog); }

  QWidget& window_;
  OutputPane& output_;
  const ScriptWindowContext& context_;
};

}  // namespace vx::script
