#include "controls/varos_grad_ex.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace vx {

TVarosGradEx::TVarosGradEx(QWidget* parent) : QWidget(parent) {
  resize(100, 50);
}

void TVarosGradEx::setGradDirection(TGradDirection d) {
  direction_ = d;
  update();
}

void TVarosGradEx::setGradStartColor(const QColor& c) {
  start_ = c;
  update();
}

void TVarosGradEx::setGradEndColor(const QColor& c) {
  end_ = c;
  update();
}

void TVarosGradEx::paintEvent(QPaintEvent*) {
  const QRect r = rect();
  // The gradient runs from the centre of the first pixel to that of the last
  // one, so the edge pixels carry exactly the start and end colours.
  const QPointF from(0.5, 0.5);
  const QPointF to = direction_ == TGradDirection::gdHorizontal
                         ? QPointF(r.width() - 0.5, 0.5)
                         : QPointF(0.5, r.height() - 0.5);
  QLinearGradient g(from, to);
  g.setColorAt(0, start_.toRgb());
  g.setColorAt(1, end_.toRgb());
  QPainter p(this);
  p.fillRect(r, g);
}

void TVarosGradEx::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    emit clicked();
  QWidget::mouseReleaseEvent(e);
}

void TVarosGradEx::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
  QWidget::mouseDoubleClickEvent(e);
}

}  // namespace vx
