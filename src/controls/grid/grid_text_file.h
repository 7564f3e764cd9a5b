// The grid text file: the grid's layout, display settings and every cell
// text as readable "Name = value" lines (CP932, CR LF), between an
// "object <name>: TVrslGridEx version:1.0" line and "end //<name>".
//
//   object grdGrid: TVrslGridEx version:1.0
//     Bounds = left,top,width,height
//     Color / ColWidths / Count / Fixed / Font / Hint / Options / ParentFont
//     ScrollBars / RowHeights / Tab / Tag / Position
//     DspColors ... DspTitle / TotalFontStyle
//     R[0] = comma text of row 0 ... one line per row
//   end //grdGrid
//
// Every list is comma text. Reading looks values up by name, so lines may
// come in any order and unknown ones are ignored; Hint, Tab and Tag are
// written but not read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "controls/grid/grid_model.h"

namespace vx::grid {

std::string gridText(const GridModel& grid);
// Applies a grid text to the grid, after resetting it. `size` applies the
// width and height of "Bounds". A value the grid refuses (a size beyond
// `maxCells`, a count that is not a number) raises GridError, leaving the
// grid with what was applied so far.
void applyGridText(GridModel& grid, std::string_view text, bool size,
                   long long maxCells = kMaxGridCells);

// The file forms. File errors raise vx::files::FileError; the write goes
// through a temporary file, so a failed save leaves the old file intact.
void saveGridFile(const GridModel& grid, const std::filesystem::path& path);
void loadGridFile(GridModel& grid, const std::filesystem::path& path, bool size);

}  // namespace vx::grid
