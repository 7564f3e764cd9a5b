// How lines and fills look: a script's TPen and TBrush as plain data, and
// the Qt pen and brush that draw them.
#pragma once

#include <QBrush>
#include <QPalette>
#include <QPen>

#include "controls/color/color_names.h"

namespace vx::script {

// In the ordinal order of TPenStyle and TBrushStyle.
enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
inline constexpr int kPenStyleCount = 7;
enum class BrushStyle { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
inline constexpr int kBrushStyleCount = 8;

struct PenSpec {
  TColor color = clBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;

  bool operator==(const PenSpec&) const = default;
  // System colours take their look from `palette`.
  QPen toQPen(const QPalette& palette) const;
};

struct BrushSpec {
  TColor color = clWhite;
  BrushStyle style = BrushStyle::Solid;

  bool operator==(const BrushSpec&) const = default;
  QBrush toQBrush(const QPalette& palette) const;
  bool clear() const { return style == BrushStyle::Clear; }
};

}  // namespace vx::script
