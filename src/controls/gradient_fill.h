// GradientFillCanvas: a two-colour linear gradient over a rectangle, the one
// routine behind the gradient strip and the grid's fixed cells.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace vx {

enum class TGradientDirection { gdHorizontal, gdVertical };

// From the start colour at the left (horizontal) or top (vertical) edge to
// the end colour at the opposite edge; the edge pixels carry the two colours
// exactly.
void GradientFillCanvas(QPainter& canvas, const QColor& startColor, const QColor& endColor,
                        const QRect& rect, TGradientDirection direction);

}  // namespace vx
