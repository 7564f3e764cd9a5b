/*
 * Carries the extension library's host calls into the script window: output lines go to the
 * OutputPane, dialogs open modal over the window, and the calculator comes from the data module.
 * Script text arrives and leaves as CP932 bytes, so each dialog converts its strings to QString on
 * the way in and its answer back to CP932 on the way out. The context's messageDialog callback
 * decides whether any dialog may show; when it is empty, readLine, showMessage, messageDialog and
 * selectFolder return at once with a cancelled answer.
 */
#include "script/window/window_ext_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

#include "script/window/data_module.h"
#include "script/window/output_pane.h"
#include "text/sjis.h"

namespace vx::script {

namespace {

// Windows virtual-key codes of the modifier keys, the keys a script can ask
// about on this system.
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
// The Menu virtual key is the Alt key, so isKeyDown maps it to Qt's AltModifier.
constexpr int kVkMenu = 0x12;

// Bytes that are not CP932 come out as U+FFFD, so a bad script string still shows as text.
QString fromCp932(const std::string& s) { return QString::fromStdString(sjis::toUtf8(s)); }
std::string toCp932(const QString& s) { return sjis::fromUtf8(s.toStdString()); }

}  // namespace

WindowExtHost::WindowExtHost(QWidget& window, OutputPane& output,
                             const ScriptWindowContext& context)
    : window_(window), output_(output), context_(context) {}

void WindowExtHost::writeLine(const std::string& text) { output_.addLine(text); }

std::optional<std::string> WindowExtHost::readLine(const std::string& caption) {
  // No dialog without the messageDialog callback; the script reads this as a cancelled Readln.
  if (!interactive()) return std::nullopt;
  bool ok = false;
  const QString answer =
      QInputDialog::getText(&window_, QString(), fromCp932(caption), QLineEdit::Normal, {}, &ok);
  if (!ok) return std::nullopt;
  return toCp932(answer);
}

void WindowExtHost::showMessage(const std::string& text) {
  messageDialog(text, toCp932(QApplication::applicationDisplayName()), DialogType::Information,
                mbOK);
}

int WindowExtHost::messageDialog(const std::string& text, const std::string& caption,
                                 DialogType type, unsigned buttons) {
  // showMessage also ends here, so it too shows nothing when the window is not interactive.
  if (!interactive()) return mrCancel;
  return context_.messageDialog(&window_, fromCp932(text), fromCp932(caption), type, buttons);
}

std::optional<std::string> WindowExtHost::selectFolder(const std::string& caption,
                                                       const std::string& root,
                                                       const std::string& start) {
  if (!interactive()) return std::nullopt;
  // A start folder wins; with start "" and root "/data", the dialog opens at "/data".
  const QString from = fromCp932(start.empty() ? root : start);
  const QString dir = QFileDialog::getExistingDirectory(&window_, fromCp932(caption), from);
  // A cancelled dialog returns an empty string, which becomes nullopt.
  if (dir.isEmpty()) return std::nullopt;
  return toCp932(dir);
}

TNValEditExN& WindowExtHost::calculator() { return ensureDataModule(nullptr).nvxN(); }

bool WindowExtHost::isKeyDown(int virtualKey) {
  // Asks the system for the modifiers held right now rather than those of the last event, so it
  // stays current during a long script. Any key but the three modifiers reads as up.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  switch (virtualKey) {
    case kVkShift: return held & Qt::ShiftModifier;
    case kVkControl: return held & Qt::ControlModifier;
    case kVkMenu: return held & Qt::AltModifier;
    default: return false;
  }
}

// crDefault gives the cursor back; any other asks the user to wait.
void WindowExtHost::setScreenCursor(int cursor) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // The loop above drops every stacked override first, so repeated calls never nest and a single
  // call with 0 undoes any number of earlier waits.
  if (cursor != 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

// Runs pending events (repaints, input) so the window stays live while a script keeps the thread
// busy.
void WindowExtHost::processEvents() { QCoreApplication::processEvents(); }

}  // namespace vx::script
