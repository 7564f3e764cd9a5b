// The grid's script unit: the class TVrslGridEx (the Grid page's grid) with
// its in-place editor TMyInplaceEdit, the record TColorsRec, the
// enumeration TGradientDirection and GradientFillCanvas. Register it while
// the engine compiles (onCompImport or onCompile); a grid reaches a script as
// a GridObject bound to a variable of class TVrslGridEx.
#pragma once

#include "pascal/pascal.h"

class QPainter;

namespace vx {
class TVrslGridEx;
}

namespace vx::script {

// The script's handle on a live grid; it does not own the grid.
struct GridObject : pascal::Object {
  explicit GridObject(TVrslGridEx* g) : grid(g) {}
  TVrslGridEx* grid;
};

// The script's TCanvas while a grid paints (Grid.Canvas); nil otherwise.
struct CanvasObject : pascal::Object {
  QPainter* painter = nullptr;
};

void registerGridUnit(vx::pascal::Engine& engine);

}  // namespace vx::script
