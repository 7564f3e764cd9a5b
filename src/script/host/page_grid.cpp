#include "script/host/page_grid.h"

#include "controls/grid/vrsl_grid_ex.h"

namespace vx::script {

namespace {

constexpr int kColumns = 101;
constexpr int kRows = 201;

grid::GridOptions pageOptions() {
  grid::GridOptions o;
  for (grid::GridOption opt : {grid::goFixedVertLine, grid::goFixedHorzLine, grid::goVertLine,
                               grid::goHorzLine, grid::goColSizing, grid::goRowMoving,
                               grid::goColMoving, grid::goEditing, grid::goThumbTracking})
    o.set(opt);
  return o;
}

}  // namespace

void setUpPageGrid(TVrslGridEx& g) {
  g.setObjectName(QStringLiteral("grdGrid"));
  grid::GridModel& m = g.model();
  m.setSize(kColumns, kRows);
  m.setDefaultColWidth(100);
  m.setColWidth(0, 51);
  m.setDefaultRowHeight(24);
  m.setOptions(pageOptions());
  g.setFixedColor(clGray);
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setPixelSize(16);
  g.setFont(font);
  QPalette p = g.palette();
  p.setColor(QPalette::Text, Qt::black);
  g.setPalette(p);
  // The grid's own steps after loading (it keeps the current row marked in
  // column 0 from then on), then the window's column types.
  m.loaded();
  for (int c = m.fixedCols(); c < m.colCount(); ++c) m.setColDataType(c, 'C');
}

}  // namespace vx::script
