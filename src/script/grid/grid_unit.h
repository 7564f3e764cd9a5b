// The grid's script unit: the class TVrslGridEx (the Grid page's grid) with
// its in-place editor TMyInplaceEdit, the record TColorsRec, the
// enumeration TGradientDirection and GradientFillCanvas. Register it while
// the engine compiles (onCompImport or onCompile); a grid reaches a script as
// a GridObject bound to a variable of class TVrslGridEx. TCanvas comes from
// the graphics unit, registered before this one, and TRect from the engine.
#pragma once

#include <QPointer>
#include <memory>

#include "controls/grid/vrsl_grid_ex.h"
#include "pascal/pascal.h"
#include "script/graphics/script_canvas.h"

namespace vx::script {

// The script's handle on a grid; it does not own the grid, and a grid
// deleted under it leaves it inert. Each grid has its own canvas
// (Grid.Canvas), which draws only while that grid paints.
struct GridObject : pascal::Object {
  explicit GridObject(TVrslGridEx* g);
  QPointer<TVrslGridEx> grid;
  std::unique_ptr<ScriptCanvas> canvas;
};

void registerGridUnit(vx::pascal::Engine& engine);

}  // namespace vx::script
