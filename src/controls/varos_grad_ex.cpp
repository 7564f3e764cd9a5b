#include "controls/varos_grad_ex.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/gradient_fill.h"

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
  QPainter p(this);
  GradientFillCanvas(p, start_, end_, rect(),
                     direction_ == TGradDirection::gdHorizontal ? TGradientDirection::gdHorizontal
                                                                : TGradientDirection::gdVertical);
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
