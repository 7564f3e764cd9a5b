#include "controls/gradient_fill.h"

#include <QLinearGradient>

namespace vx {

void GradientFillCanvas(QPainter& canvas, const QColor& startColor, const QColor& endColor,
                        const QRect& rect, TGradientDirection direction) {
  // The gradient runs from the centre of the first pixel to that of the last
  // one, so the edge pixels carry exactly the start and end colours.
  const QPointF from(rect.left() + 0.5, rect.top() + 0.5);
  const QPointF to = direction == TGradientDirection::gdHorizontal
                         ? QPointF(rect.right() + 0.5, from.y())
                         : QPointF(from.x(), rect.bottom() + 0.5);
  QLinearGradient g(from, to);
  g.setColorAt(0, startColor.toRgb());
  g.setColorAt(1, endColor.toRgb());
  canvas.fillRect(rect, g);
}

}  // namespace vx
