/*
 * Shows a script's message request through showCenteredMessage. kButtons turns the script's button
 * bits into dialog buttons, and the dialog type picks the message kind. After the box closes, the
 * pressed button goes back through the same table to the modal result the script expects.
 */
#include "app/window/script_message.h"

#include <utility>

#include "app/window/message_dialog.h"

namespace vx {

namespace {

using script::DialogType;

// Each script button with the dialog's button and the result it gives; the
// All and Help buttons have no counterpart and are left out.
// clang-format off
constexpr std::pair<unsigned, std::pair<QMessageBox::StandardButton, int>> kButtons[] = {
    {script::mbYes, {QMessageBox::Yes, script::mrYes}},
    {script::mbNo, {QMessageBox::No, script::mrNo}},
    {script::mbOK, {QMessageBox::Ok, script::mrOk}},
    {script::mbCancel, {QMessageBox::Cancel, script::mrCancel}},
    {script::mbAbort, {QMessageBox::Abort, script::mrAbort}},
    {script::mbRetry, {QMessageBox::Retry, script::mrRetry}},
    {script::mbIgnore, {QMessageBox::Ignore, script::mrIgnore}},
    {script::mbNoToAll, {QMessageBox::NoToAll, 9}},
    {script::mbYesToAll, {QMessageBox::YesToAll, 10}},
};
// clang-format on

MessageKind kindOf(DialogType type) {
  switch (type) {
    case DialogType::Warning: return MessageKind::Warning;
    case DialogType::Error: return MessageKind::Error;
    case DialogType::Confirmation: return MessageKind::Question;
    // Every type other than the three listed shows as an information box.
    default: return MessageKind::Information;
  }
}

}  // namespace

int showScriptMessage(QWidget* owner, const QString& text, const QString& caption, DialogType type,
                      unsigned buttons) {
  // Starts empty; if no bit matches (buttons 0, or only All/Help), it stays NoButton and
  // showCenteredMessage supplies OK, or OK and Cancel for a confirmation.
  QMessageBox::StandardButtons shown;
  for (const auto& [bit, button] : kButtons)
    if (buttons & bit) shown |= button.first;
  const QMessageBox::StandardButton pressed =
      showCenteredMessage(owner, text, caption, kindOf(type), shown);
  // Each dialog button appears once in the table, so the match is unique; e.g. mbOK|mbCancel with
  // Cancel pressed returns mrCancel.
  for (const auto& [bit, button] : kButtons)
    if (button.first == pressed) return button.second;
  // A pressed button absent from the table is reported as cancel.
  return script::mrCancel;
}

}  // namespace vx
