/*
 * A Qt scroll area that draws and drives a StringGridCore, which holds cells, sizes, scroll
 * position, current cell and selection. The core reports changes through onChanged, which resyncs
 * the scroll bars, moves a visible editor and repaints. Scroll bar moves feed topRow and leftCol
 * back to the core, with syncing_ keeping the widget's own updates from echoing back. Keys pass
 * raiseKeyDown and then gridKeyDown. A mouse press starts sizing, a column or row drag, or a
 * selection, and the release completes it. The in-place editor is created on first use and writes
 * each edit back into the core.
 */
#include "controls/grid/string_grid_base.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>

#include "controls/color/system_colors.h"
#include "controls/grid/inplace_edit.h"
#include "controls/grid/qt_text.h"

namespace vx {

using grid::GridOption;

namespace {
// How near (pixels) to a header border the pointer must be to size.
constexpr int kSizingMargin = 3;
// Rows scrolled by one wheel step.
constexpr int kWheelRows = 3;
}  // namespace

TStringGridBase::TStringGridBase(std::unique_ptr<grid::StringGridCore> core, QWidget* parent)
    : QAbstractScrollArea(parent), core_(std::move(core)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setMouseTracking(true);
  // The core holds a callback into this widget, so the destructor clears it to keep the core from
  // calling a destroyed widget.
  core_->onChanged = [this](bool layout) { coreChanged(layout); };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    // syncing_ is set while syncScrollBars itself moves the bars, so those value changes are not
    // fed back to the core.
    if (syncing_) return;
    const int old = core_->topRow();
    core_->setTopRow(v);
    // The scroll hook runs only when the core accepted a different top row, since setTopRow may
    // clamp the value.
    if (core_->topRow() != old) topRowScrolled(old);
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (syncing_) return;
    const int old = core_->leftCol();
    core_->setLeftCol(v);
    if (core_->leftCol() != old) leftColScrolled(old);
  });
}

TStringGridBase::~TStringGridBase() { core_->onChanged = nullptr; }

QColor TStringGridBase::systemColor(TColor c, const QColor& fallback) const {
  return toQColor(c, palette(), fallback);
}

QColor TStringGridBase::Color() const { return palette().color(QPalette::Base); }
QColor TStringGridBase::FixedColor() const { return palette().color(QPalette::Button); }

void TStringGridBase::coreChanged(bool layout) {
  if (layout) syncScrollBars();
  if (editor_ && editor_->isVisible()) placeEditor();
  viewport()->update();
}

void TStringGridBase::syncScrollBars() {
  syncing_ = true;
  const bool tracking = core_->hasOption(grid::goThumbTracking);
  verticalScrollBar()->setTracking(tracking);
  horizontalScrollBar()->setTracking(tracking);
  // Scroll values are row indices, starting at the first scrolling row. The maximum is kept at
  // least the minimum, so with fixedRows 1 and maxTopRow 0 the range is 1..1.
  verticalScrollBar()->setRange(core_->fixedRows(),
                                std::max(core_->fixedRows(), core_->maxTopRow()));
  verticalScrollBar()->setValue(core_->topRow());
  // The page is the number of fully visible rows below the top, at least 1, matching the step of
  // PageUp and PageDown in gridKeyDown.
  verticalScrollBar()->setPageStep(std::max(1, core_->lastFullyVisibleRow() - core_->topRow()));
  horizontalScrollBar()->setRange(core_->fixedCols(),
                                  std::max(core_->fixedCols(), core_->maxLeftCol()));
  horizontalScrollBar()->setValue(core_->leftCol());
  syncing_ = false;
}

void TStringGridBase::ensureLaidOut() const {
  // Before the first resize is delivered, for example while the widget is not yet shown, the core
  // would measure against a stale client size. This delivers the pending resize at once, and
  // const_cast lets the const CellRect do it.
  if (!testAttribute(Qt::WA_PendingResizeEvent)) return;
  auto* self = const_cast<TStringGridBase*>(this);
  self->setAttribute(Qt::WA_PendingResizeEvent, false);
  QResizeEvent e(size(), QSize());
  QCoreApplication::sendEvent(self, &e);
  self->core_->setClientSize(viewport()->width(), viewport()->height());
  self->syncScrollBars();
}

QRect TStringGridBase::CellRect(int c, int r) const {
  ensureLaidOut();
  const grid::PixelRect p = core_->cellRect(c, r);
  // An empty core rectangle becomes a null QRect, which placeEditor treats as a reason to hide the
  // editor.
  return p.empty() ? QRect() : QRect(p.left, p.top, p.width(), p.height());
}

void TStringGridBase::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  core_->setClientSize(viewport()->width(), viewport()->height());
  syncScrollBars();
}

// Every cell is drawn from the core's positions, so scrolling needs only a repaint and no pixel
// shift.
void TStringGridBase::scrollContentsBy(int, int) { viewport()->update(); }

// --- painting ------------------------------------------------------------

// Indices laid out along one axis from the client edge: the fixed ones, then
// those from the first scrolled one, until `limit` pixels are covered.
template <class Extent>
std::vector<std::pair<int, int>> laidOut(int count, int fixed, int first, int limit,
                                         Extent extent) {
  std::vector<std::pair<int, int>> out;  // index, position
  int pos = 0;
  // After the last fixed index the loop jumps to `first`, or to the next index if `first` is
  // lower. With fixed=1 and first=5 it lays out 0, 5, 6 and so on. It stops once `limit` is
  // covered, so the last entry may be only partly visible.
  for (int i = 0; i < count && pos < limit; i = i + 1 == fixed ? std::max(i + 1, first) : i + 1) {
    // With no fixed indices the step never jumps, so the walk starts directly at `first`.
    if (i == 0 && fixed == 0) i = first;
    // `first` may lie past the count, and then nothing more is laid out.
    if (i >= count) break;
    out.emplace_back(i, pos);
    pos += extent(i);
  }
  return out;
}

void TStringGridBase::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  p.fillRect(e->rect(), Color());
  p.setFont(font());
  const grid::GridRect sel = core_->selection();
  const bool focused = hasFocus() || (editor_ && editor_->hasFocus());
  const auto rows = laidOut(core_->rowCount(), core_->fixedRows(), core_->topRow(),
                            viewport()->height(), [&](int r) { return core_->rowExtent(r); });
  const auto cols = laidOut(core_->colCount(), core_->fixedCols(), core_->leftCol(),
                            viewport()->width(), [&](int c) { return core_->colExtent(c); });
  // The painter is the grid's Canvas only while this paint lasts, however
  // it ends.
  canvas_ = &p;
  // The guard clears canvas_ on every exit from paintEvent.
  const auto endOfPaint = qScopeGuard([this] { canvas_ = nullptr; });
  for (const auto& [r, y] : rows) {
    // Rows and columns of zero or negative extent are hidden and skipped.
    if (core_->rowExtent(r) <= 0) continue;
    for (const auto& [c, x] : cols) {
      if (core_->colExtent(c) <= 0) continue;
      const QRect rect(x, y, std::max(0, core_->colWidth(c)), std::max(0, core_->rowHeight(r)));
      // The rectangle is grown by one pixel, so a cell is also repainted when only its right or
      // bottom line area is dirty.
      if (!rect.adjusted(0, 0, 1, 1).intersects(e->rect())) continue;
      TGridDrawState st;
      st.fixed = c < core_->fixedCols() || r < core_->fixedRows();
      // Fixed cells are never drawn as selected.
      st.selected = !st.fixed && sel.contains(c, r);
      st.focused = focused && c == core_->col() && r == core_->row();
      p.save();
      // The clip keeps DrawCell inside its cell. save and restore keep its pen and clip changes
      // from reaching later cells.
      p.setClipRect(rect);
      DrawCell(p, c, r, rect, st);
      p.restore();
      // Lines are drawn after the restore, outside the clip, in the gap just past the cell's right
      // and bottom edges.
      paintLines(p, c, r, rect);
    }
  }
}

void TStringGridBase::paintLines(QPainter& p, int c, int r, const QRect& rect) {
  const int lw = core_->gridLineWidth();
  if (lw <= 0) return;
  const bool fixed = c < core_->fixedCols() || r < core_->fixedRows();
  const QColor line = fixed ? QColor(Qt::black) : QColor(192, 192, 192);
  // rect.right()+1 is x+width, the first pixel past the cell. The extra lw in length covers the
  // corner where the two lines meet.
  if (core_->hasOption(fixed ? grid::goFixedVertLine : grid::goVertLine))
    p.fillRect(QRect(rect.right() + 1, rect.top(), lw, rect.height() + lw), line);
  if (core_->hasOption(fixed ? grid::goFixedHorzLine : grid::goHorzLine))
    p.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + lw, lw), line);
}

void TStringGridBase::DrawCell(QPainter& p, int c, int r, const QRect& rect, TGridDrawState st) {
  defaultDrawCell(p, c, r, rect, st);
}

void TStringGridBase::defaultDrawCell(QPainter& p, int c, int r, const QRect& rect,
                                      TGridDrawState st) {
  if (DefaultDrawing) {
    QColor bg = st.fixed ? FixedColor() : Color();
    QColor fg = palette().color(QPalette::Text);
    // A selected cell gets highlight colours, except the focused cell, which keeps normal colours
    // unless goDrawFocusSelected or goRowSelect is set.
    if (st.selected && (!st.focused || core_->hasOption(grid::goDrawFocusSelected) ||
                        core_->hasOption(grid::goRowSelect))) {
      bg = palette().color(QPalette::Highlight);
      fg = palette().color(QPalette::HighlightedText);
    }
    p.fillRect(rect, bg);
    p.setPen(fg);
    // The 2-pixel inset matches the editor's text margins, so text does not jump when the editor
    // opens.
    p.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               grid::toQString(core_->cell(c, r)));
    if (st.focused && !core_->hasOption(grid::goRowSelect)) {
      p.setPen(QPen(fg, 1, Qt::DotLine));
      p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
  }
  // OnDrawCell also runs when DefaultDrawing is off, and it draws over whatever default painting
  // was done.
  if (OnDrawCell) OnDrawCell(c, r, rect, st);
}

// --- editor ----------------------------------------------------------------

bool TStringGridBase::EditorMode() const { return editor_ && editor_->isVisible(); }

void TStringGridBase::setEditorMode(bool on) {
  if (on)
    showEditor();
  else
    hideEditor();
}

bool TStringGridBase::canEditModify() const { return core_->hasOption(grid::goEditing); }

void TStringGridBase::showEditor() {
  // Editing needs goEditing and is refused in row-select mode.
  if (!core_->hasOption(grid::goEditing) || core_->hasOption(grid::goRowSelect)) return;
  // The editor is created on first use and kept afterwards.
  if (!editor_) editor_ = createEditor();
  editor_->startOn(core_->col(), core_->row(),
                   grid::toQString(core_->cell(core_->col(), core_->row())));
  placeEditor();
  // Visibility is read before show, so editorModeChanged fires only on a real switch. Reopening on
  // another cell reloads the editor without a notification.
  const bool wasShown = editor_->isVisible();
  editor_->show();
  editor_->setFocus();
  if (!wasShown) editorModeChanged();
}

void TStringGridBase::startEditorWith(const QString& typed) {
  showEditor();
  if (!EditorMode()) return;
  // The typed character replaces the whole cell text, as when typing over a cell.
  editor_->selectAll();
  editor_->insert(typed);
}

void TStringGridBase::hideEditor() {
  if (!EditorMode()) return;
  const bool hadFocus = editor_->hasFocus();
  editor_->hide();
  // Focus goes back to the grid only when the editor had it.
  if (hadFocus) setFocus();
  editorModeChanged();
}

void TStringGridBase::placeEditor() {
  const QRect r = CellRect(core_->col(), core_->row());
  if (r.isEmpty()) {
    editor_->hide();
    return;
  }
  editor_->Move(r);
}

void TStringGridBase::editorTextChanged(const QString& text) {
  // The edit is written to the cell the editor was opened on, not to the core's current cell,
  // which may have moved since.
  if (editor_) core_->setCell(editor_->CurrCol(), editor_->CurrRow(), grid::fromQString(text));
}

// --- keys --------------------------------------------------------------------

void TStringGridBase::moveCurrent(int dc, int dr, bool extend) {
  // Shift extends the selection only with goRangeSelect. Otherwise the move also resets the
  // anchor.
  const bool range = extend && core_->hasOption(grid::goRangeSelect);
  const int c = std::clamp(core_->col() + dc, core_->fixedCols(), core_->colCount() - 1);
  int r = std::clamp(core_->row() + dr, core_->fixedRows(), core_->rowCount() - 1);
  // Hidden rows are stepped over in the direction of travel.
  while (dr != 0 && r > core_->fixedRows() && r < core_->rowCount() - 1 && core_->rowHeight(r) <= 0)
    r += dr > 0 ? 1 : -1;
  // Skipping stops before the first and last data rows, so a hidden row there can still become
  // current.
  core_->focusCell(c, r, !range);
}

void TStringGridBase::keyPressEvent(QKeyEvent* e) {
  int key = e->key();
  raiseKeyDown(key, e->modifiers());
  if (key == 0) return;
  // When a handler changed the key, a copy with the new key but the original text is dispatched
  // instead.
  if (key != e->key()) {
    QKeyEvent changed(e->type(), key, e->modifiers(), e->text());
    gridKeyDown(&changed);
  } else {
    gridKeyDown(e);
  }
}

void TStringGridBase::gridKeyDown(QKeyEvent* e) {
  const bool shift = e->modifiers() & Qt::ShiftModifier,
             ctrl = e->modifiers() & Qt::ControlModifier;
  const int page = std::max(1, core_->lastFullyVisibleRow() - core_->topRow());
  switch (e->key()) {
    case Qt::Key_Up: moveCurrent(0, -1, shift); return;
    case Qt::Key_Down: moveCurrent(0, 1, shift); return;
    case Qt::Key_Left: moveCurrent(-1, 0, shift); return;
    case Qt::Key_Right: moveCurrent(1, 0, shift); return;
    case Qt::Key_PageUp: moveCurrent(0, -page, shift); return;
    case Qt::Key_PageDown: moveCurrent(0, page, shift); return;
    case Qt::Key_Home:
      // The oversized deltas are clamped by moveCurrent to the first data column, and with Ctrl
      // also to the first data row. End does the same toward the last ones.
      moveCurrent(-core_->colCount(), ctrl ? -core_->rowCount() : 0, shift);
      return;
    case Qt::Key_End: moveCurrent(core_->colCount(), ctrl ? core_->rowCount() : 0, shift); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (core_->hasOption(grid::goTabs)) {
        // With goTabs, Tab moves one column right and Shift+Tab or Backtab one column left.
        // Without it, the key goes to the base class handler.
        moveCurrent(e->key() == Qt::Key_Tab && !shift ? 1 : -1, 0, false);
        return;
      }
      break;
    case Qt::Key_F2:
      showEditor();
      // F2 opens the editor with nothing selected.
      if (EditorMode()) editor_->deselect();
      return;
    default: break;
  }
  const QString text = e->text();
  if (!text.isEmpty() && text[0].isPrint() && !ctrl && !EditorMode()) {
    QChar ch = text[0];
    // A character that is null after OnKeyPress starts no editor. Otherwise the first printable
    // key opens the editor with that character.
    if (OnKeyPress) OnKeyPress(ch);
    if (!ch.isNull() && canEditModify()) startEditorWith(QString(ch));
    return;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

// --- mouse ---------------------------------------------------------------------

int TStringGridBase::sizingEdge(const QPoint& pos, bool columns) const {
  const grid::GridCoord at = core_->mouseToCell(pos.x(), pos.y());
  // A column below 0 means the point is outside every cell.
  if (at.col < 0) return -1;
  const QRect r = CellRect(at.col, at.row);
  if (columns && at.row < core_->fixedRows() && core_->hasOption(grid::goColSizing)) {
    // Only the last kSizingMargin pixels before a title cell's right edge count. With the right
    // edge at 100, x from 97 to 100 sizes the column.
    if (pos.x() >= r.right() - kSizingMargin) return at.col;
  } else if (!columns && at.col < core_->fixedCols() && core_->hasOption(grid::goRowSizing)) {
    if (pos.y() >= r.bottom() - kSizingMargin) return at.row;
  }
  return -1;
}

bool TStringGridBase::startSizing(const QPoint& pos, bool columns) {
  const int i = sizingEdge(pos, columns);
  if (i < 0) return false;
  state_ = columns ? TGridState::gsColSizing : TGridState::gsRowSizing;
  dragOrigin_ = i;
  sizingStart_ = columns ? pos.x() : pos.y();
  // The pointer position and size at the press are kept, and each move sets size to the start size
  // plus the pointer's travel.
  sizingSize_ = columns ? core_->colWidth(i) : core_->rowHeight(i);
  return true;
}

void TStringGridBase::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const QPoint pos = e->position().toPoint();
  // Sizing takes precedence over dragging and selecting, and column edges are tried before row
  // edges.
  if (startSizing(pos, true) || startSizing(pos, false)) return;
  const grid::GridCoord at = core_->mouseToCell(pos.x(), pos.y());
  if (at.col < 0) return;
  const bool titleRow = at.row < core_->fixedRows(), headerCol = at.col < core_->fixedCols();
  // A title-row cell outside the corner starts a column drag. A header-column cell starts a row
  // drag if canDragRow allows it.
  if (titleRow && !headerCol && core_->hasOption(grid::goColMoving)) {
    state_ = TGridState::gsColMoving;
    dragOrigin_ = at.col;
  } else if (headerCol && !titleRow && core_->hasOption(grid::goRowMoving) && canDragRow(at.row)) {
    state_ = TGridState::gsRowMoving;
    dragOrigin_ = at.row;
  } else if (!titleRow && !headerCol) {
    // Clicking a data cell closes the editor, and Shift keeps the selection anchor.
    hideEditor();
    core_->focusCell(at.col, at.row, !(e->modifiers() & Qt::ShiftModifier));
    state_ = TGridState::gsSelecting;
  }
}

void TStringGridBase::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  switch (state_) {
    case TGridState::gsColSizing:
      // The result is clamped at 0. For example, width 64 with a press at x=100 and the pointer
      // now at 80 gives 44.
      core_->setColWidth(dragOrigin_, std::max(0, sizingSize_ + pos.x() - sizingStart_));
      break;
    case TGridState::gsRowSizing:
      core_->setRowHeight(dragOrigin_, std::max(0, sizingSize_ + pos.y() - sizingStart_));
      break;
    case TGridState::gsSelecting:
      if (core_->hasOption(grid::goRangeSelect)) {
        const grid::GridCoord at = core_->mouseToCell(pos.x(), pos.y());
        // Dragging over fixed cells leaves the selection unchanged.
        if (at.col >= core_->fixedCols() && at.row >= core_->fixedRows())
          core_->focusCell(at.col, at.row, false);
      }
      break;
    default:
      // With no drag in progress, the cursor shows where a press would start sizing.
      viewport()->setCursor(sizingEdge(pos, true) >= 0    ? Qt::SplitHCursor
                            : sizingEdge(pos, false) >= 0 ? Qt::SplitVCursor
                                                          : Qt::ArrowCursor);
  }
}

void TStringGridBase::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  const grid::GridCoord at = core_->mouseToCell(pos.x(), pos.y());
  // A drop happens only on a different cell that the hook accepts. Any other release just ends the
  // drag state.
  if (state_ == TGridState::gsColMoving && at.col >= 0 && at.col != dragOrigin_ &&
      canDropColumn(dragOrigin_, at.col)) {
    core_->moveColumn(dragOrigin_, at.col);
  } else if (state_ == TGridState::gsRowMoving && at.row >= 0 && at.row != dragOrigin_ &&
             canDropRow(dragOrigin_, at.row)) {
    core_->moveRow(dragOrigin_, at.row);
    // The current cell follows the moved row to its new place.
    core_->forceCurrent(core_->col(), at.row);
  }
  state_ = TGridState::gsNormal;
  dragOrigin_ = -1;
}

// These are overridable hooks. By default any row may be dragged, and drops are accepted on any
// data row or column.
bool TStringGridBase::canDragRow(int) const { return true; }

bool TStringGridBase::canDropRow(int, int target) const {
  return target >= core_->fixedRows() && target < core_->rowCount();
}

bool TStringGridBase::canDropColumn(int, int target) const {
  return target >= core_->fixedCols() && target < core_->colCount();
}

void TStringGridBase::wheelEvent(QWheelEvent* e) {
  // One notch is 120 units. Smaller deltas give 0 steps and are ignored, while a delta of 240
  // scrolls 6 rows up.
  const int steps = e->angleDelta().y() / 120;
  if (steps == 0) return;
  const int old = core_->topRow();
  core_->setTopRow(old - steps * kWheelRows);
  if (core_->topRow() != old) topRowScrolled(old);
}

void TStringGridBase::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  // paintEvent reads focus state, so a repaint is needed to show or drop the focus rectangle.
  viewport()->update();
}

void TStringGridBase::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  viewport()->update();
}

}  // namespace vx
