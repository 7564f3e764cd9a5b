// The graphics unit scripts draw with, shared by the chart, the grid and
// the controls: TColor with every colour constant of the colour table,
// TPoint, TRect and TSize, TFont, TPen and TBrush (TFontStyle(s),
// TPenStyle, TBrushStyle), TCanvas, TGraphic and TBitmap. Registered once
// per compile, before every unit that uses it.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

void registerGraphicsUnit(pascal::Engine& engine);

}  // namespace vx::script
