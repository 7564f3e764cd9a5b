// Registers the extension function library on a script engine. Called from
// the engine's onCompile, first of the host's declarations, on every compile.
//
// The declarations use types that the host registers before (onCompImport):
// TStrings and TStream (the engine's Classes unit), TBitmap (the script
// objects), and the dialog and cursor types that
// registerExtensionPrerequisites supplies for hosts that have no others.
#pragma once

#include "script/ext/ext_host.h"

namespace vx::pascal {
class Engine;
}

namespace vx::script {

void registerExtensionLibrary(vx::pascal::Engine& engine, ExtHost& host);

// TMsgDlgType, TMsgDlgBtn, TMsgDlgButtons, TModalResult with mrNone..mrNo,
// and TCursor with crDefault, as the dialogs unit declares them.
void registerExtensionPrerequisites(vx::pascal::Engine& engine);

}  // namespace vx::script
