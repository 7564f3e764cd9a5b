#include "script/window/grid_page_editing.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/grid/inplace_edit.h"
#include "controls/grid/vrsl_grid_ex.h"

namespace vx::script {

GridPageEditing::GridPageEditing(TVrslGridEx& grid) : QObject(&grid), grid_(grid) {
  grid_.core().onSelectCell = [this](int c, int r) {
    cellSelected(c, r);
    return true;
  };
  grid_.OnEditorModeChanged = [this] { editorModeChanged(); };
  grid_.installEventFilter(this);
  grid_.viewport()->installEventFilter(this);
}

bool GridPageEditing::isCheckColumn(int c) const {
  const char type = grid_.model().colDataType(c);
  return type == 'K' || type == 'k';
}

// A check-box cell is toggled, never typed into: its column switches the
// grid's editing off while it is current.
void GridPageEditing::cellSelected(int c, int r) {
  grid::GridModel& m = grid_.model();
  grid::GridOptions o = m.options();
  if (o.test(grid::goEditing) == isCheckColumn(c))
    m.setOptions(o.set(grid::goEditing, !isCheckColumn(c)));
  undoText_ = m.cell(c, r);
}

void GridPageEditing::editorModeChanged() {
  if (grid_.EditorMode()) {
    // The editor exists from its first showing on; its keys are seen here
    // before it handles Escape itself.
    grid_.InplaceEditor()->installEventFilter(this);
    return;
  }
  undoText_ = grid_.model().cell(grid_.Col(), grid_.Row());
}

bool GridPageEditing::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (watched == &grid_) return gridKey(key);
    if (watched == grid_.InplaceEditor()) return editorKey(key);
  } else if (e->type() == QEvent::MouseButtonRelease && watched == grid_.viewport()) {
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton) clickReleased(m->position().toPoint());
  }
  return QObject::eventFilter(watched, e);
}

bool GridPageEditing::gridKey(int key) {
  if (grid_.EditorMode()) return false;
  if (key == Qt::Key_Delete) {
    grid_.model().setCell(grid_.Col(), grid_.Row(), {});
    return true;
  }
  // The grid still gets Space: it opens no editor on a check-box column.
  if (key == Qt::Key_Space && isCheckColumn(grid_.Col())) toggle(grid_.Col(), grid_.Row());
  return false;
}

bool GridPageEditing::editorKey(int key) {
  if (key != Qt::Key_Escape || !grid_.EditorMode()) return false;
  // The cell first, so that leaving the editor takes it as the undo text.
  grid_.model().setCell(grid_.Col(), grid_.Row(), undoText_);
  grid_.hideEditor();
  return true;
}

// Only a click on a data cell: releasing a dragged header or a sized border
// over a check box leaves it alone.
void GridPageEditing::clickReleased(const QPoint& at) {
  if (grid_.GridState() != TGridState::gsSelecting) return;
  const grid::GridCoord cell = grid_.MouseToCell(at.x(), at.y());
  const grid::GridModel& m = grid_.model();
  if (cell.col >= m.fixedCols() && cell.row >= m.fixedRows() && isCheckColumn(cell.col))
    toggle(cell.col, cell.row);
}

void GridPageEditing::toggle(int c, int r) {
  grid_.model().setCell(c, r, grid_.model().cell(c, r).empty() ? "1" : "");
}

}  // namespace vx::script
