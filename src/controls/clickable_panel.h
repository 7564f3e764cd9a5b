// The click events the gradient panels share: OnClick for a left button
// released over the panel (a press dragged off it is no click), and
// OnDblClick for a left double click.
#pragma once

#include <QWidget>

namespace vx {

class ClickablePanel : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

}  // namespace vx
