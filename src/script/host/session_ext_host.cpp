/*
 * Serves the extension library's host calls from a script session. Text goes to the session's
 * output surface, and prompts and dialogs open over the session's form. Formulas go to the data
 * module's calculator, while key, cursor and event queries go to the Qt application. Strings cross
 * between the library's CP932 and Qt's UTF-16 at each dialog. Every prompt first asks
 * interactive(), and without a message-dialog callback in the context it returns at once as if
 * cancelled.
 */
#include "script/host/session_ext_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

#include "script/host/data_module.h"
#include "script/host/output_pane.h"
#include "script/host/script_session.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

// Windows virtual-key codes of the modifier keys, the keys a script can ask
// about on this system.
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
constexpr int kVkMenu = 0x12;

QString fromCp932(const std::string& s) { return QString::fromStdString(sjis::toUtf8(s)); }
std::string toCp932(const QString& s) { return sjis::fromUtf8(s.toStdString()); }

}  // namespace

// The context's messageDialog callable is the only sign of a user who can answer; an empty one
// means nothing may open a dialog.
bool SessionExtHost::interactive() const {
  return static_cast<bool>(session_.context().messageDialog);
}

std::filesystem::path SessionExtHost::programFolder() { return session_.context().programFolder; }

void SessionExtHost::writeLine(const std::string& text) {
  session_.surfaces().output()->addLine(text);
}

std::optional<std::string> SessionExtHost::readLine(const std::string& caption) {
  if (!interactive()) return std::nullopt;
  bool ok = false;
  const QString answer =
      QInputDialog::getText(&session_.form(), QString(), fromCp932(caption), QLineEdit::Normal, {}, &ok);
  // Only Cancel gives nullopt; OK on an empty box gives an empty string, so a script can tell the
  // two apart.
  if (!ok) return std::nullopt;
  return toCp932(answer);
}

void SessionExtHost::showMessage(const std::string& text) {
  messageDialog(text, toCp932(QApplication::applicationDisplayName()), DialogType::Information,
                mbOK);
}

int SessionExtHost::messageDialog(const std::string& text, const std::string& caption,
                                 DialogType type, unsigned buttons) {
  // mrCancel stands for the answer when no dialog can be shown, so scripts that branch on the
  // button take their cancel path.
  if (!interactive()) return mrCancel;
  return session_.context().messageDialog(&session_.form(), fromCp932(text), fromCp932(caption), type, buttons);
}

std::optional<std::string> SessionExtHost::selectFolder(const std::string& caption,
                                                       const std::string& root,
                                                       const std::string& start) {
  if (!interactive()) return std::nullopt;
  // An empty start falls back to root, so the dialog opens at root unless the script names a
  // starting folder.
  const QString from = fromCp932(start.empty() ? root : start);
  const QString dir = QFileDialog::getExistingDirectory(&session_.form(), fromCp932(caption), from);
  // QFileDialog returns an empty string on cancel, which is read here as no folder chosen.
  if (dir.isEmpty()) return std::nullopt;
  return toCp932(dir);
}

TNValEditExN& SessionExtHost::calculator() { return ensureDataModule().nvxN(); }

bool SessionExtHost::isKeyDown(int virtualKey) {
  // Qt reports held modifiers only, so just Shift, Control and Alt can be answered; every other
  // key code reads as not held.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  switch (virtualKey) {
    case kVkShift: return held & Qt::ShiftModifier;
    case kVkControl: return held & Qt::ControlModifier;
    case kVkMenu: return held & Qt::AltModifier;
    default: return false;
  }
}

// crDefault gives the cursor back; any other asks the user to wait.
void SessionExtHost::setScreenCursor(int cursor) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // The loop above first empties Qt's whole override stack, so repeated calls never pile up
  // cursors and one call with 0 restores the normal one.
  if (cursor != 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void SessionExtHost::processEvents() { QCoreApplication::processEvents(); }

}  // namespace vx::script
