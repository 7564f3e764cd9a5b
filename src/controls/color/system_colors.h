// Colours as Qt paints them. A system colour takes its look from the
// palette of whatever draws it, through the one table of palette roles in
// system_colors.cpp, so that clBtnShadow looks the same in a grid, a chart
// and a script's canvas.
#pragma once

#include <QColor>
#include <QPalette>

#include "controls/color/color_names.h"

namespace vx {

// clNone and clDefault have no colour of their own; they give `fallback`.
QColor toQColor(TColor c, const QPalette& palette, const QColor& fallback = Qt::transparent);
// The plain colour of a QColor ($00BBGGRR).
TColor fromQColor(const QColor& c);

}  // namespace vx
