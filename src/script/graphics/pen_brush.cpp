#include "script/graphics/pen_brush.h"

#include <algorithm>
#include <array>

#include "controls/color/system_colors.h"

namespace vx::script {

namespace {

// By TPenStyle; psInsideFrame draws as a solid line.
constexpr std::array<Qt::PenStyle, kPenStyleCount> kPenStyles{
    Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
    Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};

// By TBrushStyle.
constexpr std::array<Qt::BrushStyle, kBrushStyleCount> kBrushStyles{
    Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
    Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

}  // namespace

QPen PenSpec::toQPen(const QPalette& palette) const {
  // Width 0 is still one pixel wide, as the platform draws it.
  QPen pen(toQColor(color, palette), std::max(1, width));
  pen.setStyle(kPenStyles[size_t(style)]);
  return pen;
}

QBrush BrushSpec::toQBrush(const QPalette& palette) const {
  return QBrush(toQColor(color, palette), kBrushStyles[size_t(style)]);
}

}  // namespace vx::script
