// Any bytes as a grid text file: the load ends as a grid or a GridError,
// the grid stays usable, and what it then saves loads again with the same
// cells.
#include <cstdint>
#include <cstdlib>

#include "controls/grid/grid_text_file.h"

namespace {
// Small enough that one input stays fast; the refusal path is the same as
// at the real limit.
constexpr long long kFuzzMaxCells = 20'000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vx::grid::GridModel grid;
  grid.setClientSize(640, 480);
  try {
    vx::grid::applyGridText(grid, text, true, kFuzzMaxCells);
  } catch (const vx::grid::GridError&) {
  }
  grid.setCell(grid.colCount() - 1, grid.rowCount() - 1, "x");
  grid.sortGrid(grid.fixedCols(), false, 0);
  const std::string saved = vx::grid::gridText(grid);
  vx::grid::GridModel again;
  vx::grid::applyGridText(again, saved, true, kFuzzMaxCells);
  // Row 0 and column 0 may legitimately differ: wide title rows turn a
  // dash into a centring mark, and the cursor marker follows the position.
  for (int r = 1; r < grid.rowCount(); ++r)
    for (int c = 1; c < grid.colCount(); ++c)
      if (again.cell(c, r) != grid.cell(c, r)) std::abort();
  return 0;
}
