/*
 * Builds each of the program's message boxes. The kind selects the icon, and missing buttons get
 * defaults. The box beeps, takes its final size, and is moved to sit centred on the owner's
 * top-level frame or the screen's work area. It then runs modally and returns the button pressed;
 * confirm reduces the Question case to a bool.
 */
#include "app/window/message_dialog.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace vx {

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Question: return QMessageBox::Question;
  }
  // Reached only by a value outside the four kinds, which gets no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

// Integer division, e.g. owner (100, 50, 800×600) and box 300×200 give left 100+250=350, top
// 50+200=250; a box larger than the owner gets a negative offset.
QPoint centredOn(const QRect& owner, const QSize& box) {
  return {owner.left() + (owner.width() - box.width()) / 2,
          owner.top() + (owner.height() - box.height()) / 2};
}

QMessageBox::StandardButton showCenteredMessage(QWidget* owner, const QString& text,
                                                const QString& caption, MessageKind kind,
                                                QMessageBox::StandardButtons buttons) {
  if (buttons == QMessageBox::NoButton)
    buttons =
        kind == MessageKind::Question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
  QMessageBox box(iconOf(kind), caption, text, buttons, owner);
  // Plain text, so a message containing < or & shows literally.
  box.setTextFormat(Qt::PlainText);
  // Qt has one system sound; every kind rings it, as each kind had its own.
  QApplication::beep();
  // Sizing comes before reading frameGeometry, so the centring uses the final size.
  box.adjustSize();
  // window() lets a child-widget owner still centre the box on its whole top-level frame.
  const QRect area = owner ? owner->window()->frameGeometry() : box.screen()->availableGeometry();
  box.move(centredOn(area, box.frameGeometry().size()));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool confirm(QWidget* owner, const QString& text, const QString& caption) {
  // Any answer other than OK, Cancel included, counts as a refusal.
  return showCenteredMessage(owner, text, caption, MessageKind::Question) == QMessageBox::Ok;
}

}  // namespace vx
