// What the application is given before its main window: the program's name,
// the font faces the design names, and Qt's own texts in Japanese.
#pragma once

namespace vx {

// Call once the QApplication exists. Returns false when Qt's Japanese
// translations are not installed (the standard buttons and file dialogs
// then stay English; everything else is set up).
bool setUpApplication();

}  // namespace vx
