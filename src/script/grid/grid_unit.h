// The grid's script unit: the class TVrslGridEx (the Grid page's grid) with
// its in-place editor TMyInplaceEdit, the record TColorsRec, the
// enumeration TGradientDirection and GradientFillCanvas. Register it while
// the engine compiles (onCompImport or onCompile); a grid reaches a script as
// a GridObject bound to a variable of class TVrslGridEx. TCanvas comes from
// the graphics unit, registered before this one, and TRect from the engine;
// Grid.Canvas is a ScriptCanvas while the grid paints, nil otherwise.
#pragma once

#include "pascal/pascal.h"

namespace vx {
class TVrslGridEx;
}

namespace vx::script {

// The script's handle on a live grid; it does not own the grid.
struct GridObject : pascal::Object {
  explicit GridObject(TVrslGridEx* g) : grid(g) {}
  TVrslGridEx* grid;
};

void registerGridUnit(vx::pascal::Engine& engine);

}  // namespace vx::script
