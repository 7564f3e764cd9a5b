// Message boxes a script asks for (MessageBoxEx, ShowMessage and the like)
// shown as the program's centred message dialog: the script's dialog kind
// and buttons turned into the dialog's, and the button pressed back into
// the modal result scripts compare.
#pragma once

#include <QString>

#include "script/ext/ext_host.h"

class QWidget;

namespace vx {

int showScriptMessage(QWidget* owner, const QString& text, const QString& caption,
                      script::DialogType type, unsigned buttons);

}  // namespace vx
