// What a script session needs from whoever opens it (the main window's
// script window, or the headless runner): the seven calculator fields, the
// data name, the program folder and the program's message dialog.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "model/calc_field.h"
#include "script/ext/ext_host.h"

class QWidget;

namespace vx::script {

struct ScriptSessionContext {
  std::filesystem::path programFolder;       // holds the INCLUDE folder
  std::function<CalcField*(int tag)> field;  // the live field, or nullptr once gone
  std::function<QString()> dataName;         // the data file's name for the title
  // The program's centred message dialog for the boxes scripts show; it
  // returns the modal result. Without it (headless runs) scripts' boxes,
  // questions and folder dialogs answer as if cancelled, without waiting.
  std::function<int(QWidget* owner, const QString& text, const QString& caption, DialogType type,
                    unsigned buttons)>
      messageDialog;
};

}  // namespace vx::script
