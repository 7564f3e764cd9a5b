// The one routine that shows confirmations and messages: a message box
// centred on its owner window, preceded by the sound of its kind.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace vx {

enum class MessageKind { Warning, Error, Information, Question };

// Shows `text` modally, centred on `owner` (on the screen without one), and
// returns the button pressed. Question boxes default to OK and Cancel, the
// others to OK alone.
QMessageBox::StandardButton showCenteredMessage(
    QWidget* owner, const QString& text, const QString& caption, MessageKind kind,
    QMessageBox::StandardButtons buttons = QMessageBox::NoButton);

// A question with OK and Cancel; true when the user chose OK.
bool confirm(QWidget* owner, const QString& text, const QString& caption);

// Where a box of `box` size goes so that it sits centred on `owner`:
// top = owner top + (owner height - box height) / 2, likewise left.
QPoint centredOn(const QRect& owner, const QSize& box);

}  // namespace vx
