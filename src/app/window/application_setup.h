// What the application is given before its main window: the program's name,
// the font faces the design names, and Qt's own texts and locale in
// Japanese.
#pragma once

namespace vx {

// Call before the QApplication is made. Qt's own dialogs then write dates,
// sizes and file types in Japanese, as the program's texts are, whatever
// the user's locale; the C library keeps the user's locale.
void useJapaneseLocale();

// Call once the QApplication exists. Returns false when Qt's Japanese
// translations are not installed (the standard buttons and file dialogs
// then stay English; everything else is set up).
bool setUpApplication();

}  // namespace vx
