// What the script window needs from the main window beyond the session's
// needs: the commands that act on the data and the program as a whole.
#pragma once

#include "script/host/script_session_context.h"

namespace vx::script {

struct ScriptWindowContext : ScriptSessionContext {
  std::function<bool()> ownerModified;  // the main window's modified mark
  // Save: take the window's texts back and overwrite-save the data file.
  std::function<void()> save;
  // An OK/Cancel question; true for OK.
  std::function<bool(QWidget* owner, const QString& text, const QString& caption)> confirm;
  // Minimizing the script window minimizes the whole program instead.
  std::function<void()> minimizeProgram;
};

}  // namespace vx::script
