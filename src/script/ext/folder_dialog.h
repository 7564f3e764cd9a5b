// The folder dialog behind SelectDirectory and SelectDir, for the script
// window's ExtHost: Qt's own (non-native) folder dialog, made to behave like
// the shell's folder browser as far as Qt allows:
// - the caption is the dialog's title; folders only;
// - a root longer than one character is preselected;
// - it opens centred on the screen, kept on the screen;
// - a status line under the view shows the selected folder's path;
// - it is application-modal, so every other window waits.
// What differs: the browse root is not limited to the desktop (Qt lets the
// user go anywhere), and the dialog's own path field duplicates the status line.
#pragma once

#include <optional>
#include <string>

class QWidget;
class QFileDialog;

namespace vx::script {

// Texts are CP932; the chosen folder, or nullopt when cancelled.
std::optional<std::string> runFolderDialog(QWidget* parent, const std::string& caption,
                                           const std::string& root);

// The dialog as runFolderDialog shows it, for tests: not yet shown.
QFileDialog* makeFolderDialog(QWidget* parent, const std::string& caption, const std::string& root);

}  // namespace vx::script
