// The extension library's host inside a script session: Writeln goes to
// the Output pane, formulas to the data module's calculator, and the
// dialogs show over the session's form. A headless run (--run) shows none of
// them: Readln, message boxes and folder dialogs answer as if cancelled at
// once.
#pragma once

#include <functional>

#include "script/ext/ext_host.h"

namespace vx::script {

class ScriptSession;

class SessionExtHost : public ExtHost {
 public:
  explicit SessionExtHost(ScriptSession& session) : session_(session) {}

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
  std::filesystem::path programFolder() override;
  void processEvents() override;
  // The window's bitmaps do not reach the library yet.
  std::optional<RgbImage> bitmap(pascal::Object*) override { return std::nullopt; }

 private:
  bool interactive() const;

  ScriptSession& session_;
};

}  // namespace vx::script
