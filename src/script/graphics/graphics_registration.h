// The parts of the graphics unit, registered in this order by
// registerGraphicsUnit: the styles first, since the canvas hands them out.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

void registerStyleClasses(pascal::Engine& engine);   // TFont, TPen, TBrush
void registerCanvasClasses(pascal::Engine& engine);  // TCanvas, TGraphic, TBitmap

}  // namespace vx::script
