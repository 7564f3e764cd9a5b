/*
 * Paints the panel as a two-colour gradient over its whole rectangle. Each setter stores its value
 * and requests a repaint, so a change shows at the next paint.
 */
#include "controls/varos_grad_ex.h"

#include <QPainter>

#include "controls/gradient_fill.h"

namespace vx {

TVarosGradEx::TVarosGradEx(QWidget* parent) : ClickablePanel(parent) { resize(100, 50); }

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
  // Any direction other than horizontal is passed on as vertical.
  GradientFillCanvas(p, start_, end_, rect(),
                     direction_ == TGradDirection::gdHorizontal ? TGradientDirection::gdHorizontal
                                                                : TGradientDirection::gdVertical);
}

}  // namespace vx
