/*
 * Turns left-button releases and double clicks into the clicked and doubleClicked signals, then
 * passes the event on to QWidget.
 */
#include "controls/clickable_panel.h"

#include <QMouseEvent>

namespace vx {

void ClickablePanel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(e);
}

void ClickablePanel::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
  QWidget::mouseDoubleClickEvent(e);
}

}  // namespace vx
