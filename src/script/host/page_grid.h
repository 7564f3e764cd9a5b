// The Grid page's grid `grdGrid` as the script window sets it up: a sheet of
// 101 x 201 cells that scripts fill and users edit, every data column typed
// "C" (plain text).
#pragma once

namespace vx {
class TVrslGridEx;
}

namespace vx::script {

void setUpPageGrid(TVrslGridEx& grid);

}  // namespace vx::script
