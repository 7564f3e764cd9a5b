// What the script window needs from the window that opens it (the main
// window, or the headless runner): the seven calculator fields, the data
// name for the title, and the commands that act on the data.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "model/calc_field.h"
#include "script/ext/ext_host.h"

class QWidget;

namespace vx::script {

struct ScriptWindowContext {
  std::filesystem::path programFolder;       // holds the INCLUDE folder
  std::function<CalcField*(int tag)> field;  // the live field, or nullptr once gone
  std::function<QString()> dataName;         // the data file's name for the title
  std::function<bool()> ownerModified;       // the main window's modified mark
  // Save: take the window's texts back and overwrite-save the data file.
  std::function<void()> save;
  // An OK/Cancel question; true for OK.
  std::function<bool(QWidget* owner, const QString& text, const QString& caption)> confirm;
  // The program's centred message dialog for the boxes scripts show; it
  // returns the modal result. Without it (headless runs) scripts' boxes,
  // questions and folder dialogs answer as if cancelled, without waiting.
  std::function<int(QWidget* owner, const QString& text, const QString& caption, DialogType type,
                    unsigned buttons)>
      messageDialog;
  // Minimizing the script window minimizes the whole program instead.
  std::function<void()> minimizeProgram;
};

}  // namespace vx::script
