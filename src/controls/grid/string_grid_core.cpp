/*
 * Keeps the grid's cells, sizes, current cell and scroll position without any window. Texts sit in
 * one row-major store, and objects in a second store with the same layout that is created only
 * when a nonzero object is first set. Each setter validates or clamps its input, fixes dependent
 * state in order (counts, then fixed counts, then current cell, then scroll), and calls notify;
 * its `layout` flag tells the listener whether geometry changed. The geometry helpers walk extents
 * in display order: the fixed indices first, then the scrolled ones from leftCol_ or topRow_.
 */
#include "controls/grid/string_grid_core.h"

#include <algorithm>

#include "text/sjis.h"

namespace vx::grid {

// The names must follow the GridOption enum order, because the array is indexed by option.
const std::array<const char*, kGridOptionCount> kGridOptionNames{
    "FixedVertLine",     "FixedHorzLine", "VertLine",  "HorzLine",         "RangeSelect",
    "DrawFocusSelected", "RowSizing",     "ColSizing", "RowMoving",        "ColMoving",
    "Editing",           "Tabs",          "RowSelect", "AlwaysShowEditor", "ThumbTracking"};

namespace {

// Moves block `from` of the n-element blocks starting at b to block `to`,
// shifting those between.
template <class It>
void moveBlock(It b, std::size_t n, std::size_t from, std::size_t to) {
  // Example with n=2, from=1, to=3: rotate(b+2, b+4, b+8) moves block 1 to the end of that range,
  // and blocks 2 and 3 each shift down one block.
  if (from < to)
    std::rotate(b + from * n, b + (from + 1) * n, b + (to + 1) * n);
  else if (from > to)
    std::rotate(b + to * n, b + from * n, b + (from + 1) * n);
}

// Moves a column within every row (n cells each) of a row-major store.
template <class V>
void moveColumnInRows(V& v, std::size_t n, int from, int to) {
  // Within a row each column is a block of one element, so this relies on v.size() being a
  // multiple of n.
  for (std::size_t row = 0; row < v.size(); row += n) moveBlock(v.begin() + row, 1, from, to);
}

// Columns (rows) are laid out as the fixed ones, then those from the first
// scrolled one; these walk that order along one axis.
template <class Extent>
long long edgeBefore(int index, int fixed, int first, Extent extent) {
  // Indices between the fixed ones and `first` are scrolled out and add nothing. Example with
  // fixed=1, first=3, index=5 and every extent 65: 65 + 65 + 65 = 195.
  long long pos = 0;
  for (int i = 0; i < std::min(index, fixed); ++i) pos += extent(i);
  for (int i = first; i < index; ++i) pos += extent(i);
  return pos;
}

template <class Extent>
int indexAt(int pos, int count, int fixed, int first, Extent extent) {
  // An index with extent 0 is never returned: the edge does not move past pos, so hidden rows and
  // columns cannot be hit.
  long long edge = 0;
  for (int i = 0; i < fixed; ++i)
    if (pos < (edge += extent(i))) return i;
  for (int i = first; i < count; ++i)
    if (pos < (edge += extent(i))) return i;
  return -1;
}

// The first scrolled index from which `last` still lies fully within
// `space` pixels after the fixed ones (`last` itself when even it does not).
template <class Extent>
int firstShowing(int last, int fixed, long long space, Extent extent) {
  // Example with space=200, last=9, fixed=1 and every extent 65: 135, 70, 5 remain, and the next
  // step would go negative, so the result is 7. The loop never goes below `fixed`.
  int first = last;
  space -= extent(last);
  while (first > fixed && space - extent(first - 1) >= 0) space -= extent(--first);
  return first;
}

// A row-major store laid out again for a new column count, keeping the
// cells both layouts have.
template <class V>
void relayOut(V& v, int oldCols, int oldRows, int cols, int rows) {
  // With the same column count the row-major layout is unchanged, so a resize keeps or drops whole
  // rows at the end.
  if (cols == oldCols) {
    v.resize(static_cast<std::size_t>(cols) * rows);
    return;
  }
  // Only the overlapping cells are moved across; the rest start default-constructed.
  V wider(static_cast<std::size_t>(cols) * rows);
  for (int r = 0; r < std::min(rows, oldRows); ++r)
    for (int c = 0; c < std::min(cols, oldCols); ++c)
      wider[static_cast<std::size_t>(r) * cols + c] =
          std::move(v[static_cast<std::size_t>(r) * oldCols + c]);
  v = std::move(wider);
}

// -1 marks a hidden row or column; for example 20000 becomes 10000 and -5 becomes -1.
int clampExtent(int v) { return std::clamp(v, -1, kMaxCellExtent); }

}  // namespace

// The defaults select all four line options and range selection. The fixed counts start at 1,
// which a 5x5 grid allows.
StringGridCore::StringGridCore() {
  options_.set(goFixedVertLine)
      .set(goFixedHorzLine)
      .set(goVertLine)
      .set(goHorzLine)
      .set(goRangeSelect);
  setSize(5, 5);
}

std::string gridSizeMessage(long long cols, long long rows, long long maxCells) {
  return sjis::fromUtf8("グリッドの大きさ " + std::to_string(cols) + " x " + std::to_string(rows) +
                        " は 1 から " + std::to_string(maxCells) + " セルの範囲を外れています。");
}

void StringGridCore::checkSize(long long cols, long long rows) {
  // The product is computed in long long, so a huge cols*rows cannot overflow before the
  // comparison.
  if (cols < 1 || rows < 1 || cols > kMaxGridCols || cols * rows > kMaxGridCells)
    throw GridError(gridSizeMessage(cols, rows, kMaxGridCells));
}

void StringGridCore::setSize(int cols, int rows) {
  // Checked before anything changes, so a refused size leaves the grid as it was.
  checkSize(cols, rows);
  const int oldCols = colCount(), oldRows = rowCount();
  relayOut(texts_, oldCols, oldRows, cols, rows);
  if (!objects_.empty()) relayOut(objects_, oldCols, oldRows, cols, rows);
  // Existing widths and heights are kept; only the added columns and rows get the default.
  colWidths_.resize(cols, defaultColWidth_);
  rowHeights_.resize(rows, defaultRowHeight_);
  // The fixed counts shrink to stay below the new counts; a one-column grid gets 0 fixed columns.
  fixedCols_ = std::min(fixedCols_, cols - 1);
  fixedRows_ = std::min(fixedRows_, rows - 1);
  // The current cell is forced into the data area without asking selectCell, and the selection
  // collapses onto it.
  current_.col = std::clamp(current_.col, fixedCols_, cols - 1);
  current_.row = std::clamp(current_.row, fixedRows_, rows - 1);
  anchor_ = current_;
  clampScroll();
  sizeChanged();
  notify(true);
}

void StringGridCore::setColCount(int n) { setSize(n, rowCount()); }
void StringGridCore::setRowCount(int n) { setSize(colCount(), n); }

void StringGridCore::setFixedCols(int n) {
  // Unlike setSize, an out-of-range fixed count is refused rather than clamped.
  if (n < 0 || n >= colCount())
    throw GridError("Fixed column count must be less than column count");
  fixedCols_ = n;
  // Uses forceCurrent, so a selection veto cannot leave the current cell inside the fixed area.
  forceCurrent(std::max(current_.col, n), current_.row);
  clampScroll();
  notify(true);
}

void StringGridCore::setFixedRows(int n) {
  if (n < 0 || n >= rowCount()) throw GridError("Fixed row count must be less than row count");
  fixedRows_ = n;
  forceCurrent(current_.col, std::max(current_.row, n));
  clampScroll();
  notify(true);
}

const std::string& StringGridCore::cell(int c, int r) const {
  static const std::string empty;
  // A function-local static, so the returned reference stays valid after the call.
  return inside(c, r) ? texts_[index(c, r)] : empty;
}

void StringGridCore::setCell(int c, int r, std::string text) {
  if (!inside(c, r)) return;
  texts_[index(c, r)] = std::move(text);
  notify(false);
}

std::intptr_t StringGridCore::object(int c, int r) const {
  return inside(c, r) && !objects_.empty() ? objects_[index(c, r)] : 0;
}

void StringGridCore::setObject(int c, int r, std::intptr_t o) {
  // Storing 0 while no objects exist does nothing, so the objects store is created only for a
  // nonzero value. notify still runs even when the cell is outside the grid.
  if (inside(c, r) && (o != 0 || !objects_.empty())) {
    if (objects_.empty()) objects_.resize(texts_.size());
    objects_[index(c, r)] = o;
  }
  notify(false);
}

void StringGridCore::clearObjects(int c0, int r0, int c1, int r1) {
  // Callers pass a block inside the grid; no bounds are checked here.
  if (objects_.empty()) return;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) objects_[index(c, r)] = 0;
}

std::vector<std::string> StringGridCore::rowTexts(int r) const {
  if (r < 0 || r >= rowCount()) return {};
  return {rowBegin(r), rowBegin(r) + colCount()};
}

void StringGridCore::setRowTexts(int r, const std::vector<std::string>& texts) {
  if (r < 0 || r >= rowCount()) return;
  std::string* row = rowBegin(r);
  for (std::size_t c = 0; c < std::size_t(colCount()); ++c)
    row[c] = c < texts.size() ? texts[c] : std::string();
  clearObjects(0, r, colCount() - 1, r);
  notify(false);
}

std::vector<std::string> StringGridCore::takeRowTexts(int r) {
  if (r < 0 || r >= rowCount()) return {};
  // The strings are moved out, so this is meant to be paired with putRowTexts. Objects are not
  // touched.
  return {std::make_move_iterator(rowBegin(r)), std::make_move_iterator(rowBegin(r) + colCount())};
}

void StringGridCore::putRowTexts(int r, std::vector<std::string>&& texts) {
  if (r < 0 || r >= rowCount()) return;
  std::string* row = rowBegin(r);
  for (std::size_t c = 0; c < std::size_t(colCount()); ++c)
    row[c] = c < texts.size() ? std::move(texts[c]) : std::string();
  notify(false);
}

std::vector<std::string> StringGridCore::colTexts(int c) const {
  std::vector<std::string> out;
  if (c < 0 || c >= colCount()) return out;
  // A column is not contiguous in the row-major store, so it is gathered one cell at a time.
  for (int r = 0; r < rowCount(); ++r) out.push_back(texts_[index(c, r)]);
  return out;
}

void StringGridCore::setColTexts(int c, const std::vector<std::string>& texts) {
  if (c < 0 || c >= colCount()) return;
  for (std::size_t r = 0; r < std::size_t(rowCount()); ++r)
    texts_[index(c, int(r))] = r < texts.size() ? texts[r] : std::string();
  clearObjects(c, 0, c, rowCount() - 1);
  notify(false);
}

void StringGridCore::setDefaultColWidth(int w) {
  defaultColWidth_ = w = clampExtent(w);
  // Overrides every per-column width set before.
  std::fill(colWidths_.begin(), colWidths_.end(), w);
  clampScroll();
  notify(true);
}

void StringGridCore::setDefaultRowHeight(int h) {
  defaultRowHeight_ = h = clampExtent(h);
  std::fill(rowHeights_.begin(), rowHeights_.end(), h);
  clampScroll();
  notify(true);
}

int StringGridCore::colWidth(int c) const { return c >= 0 && c < colCount() ? colWidths_[c] : 0; }
int StringGridCore::rowHeight(int r) const { return r >= 0 && r < rowCount() ? rowHeights_[r] : 0; }

void StringGridCore::setColWidth(int c, int w) {
  if (c < 0 || c >= colCount()) return;
  colWidths_[c] = clampExtent(w);
  clampScroll();
  notify(true);
}

void StringGridCore::setRowHeight(int r, int h) {
  if (r < 0 || r >= rowCount()) return;
  rowHeights_[r] = clampExtent(h);
  clampScroll();
  notify(true);
}

void StringGridCore::setGridLineWidth(int w) {
  // Negative widths become 0.
  gridLineWidth_ = std::max(0, w);
  notify(true);
}

void StringGridCore::setOptions(const GridOptions& o) {
  options_ = o;
  // Without range selection the anchor follows the current cell, so the selection is a single
  // cell.
  if (!o.test(goRangeSelect)) anchor_ = current_;
  notify(false);
}

GridRect StringGridCore::selection() const {
  // Row selection covers every column from the first non-fixed one, over the rows between anchor
  // and current.
  if (options_.test(goRowSelect))
    return {fixedCols_, std::min(anchor_.row, current_.row), colCount() - 1,
            std::max(anchor_.row, current_.row)};
  return {std::min(anchor_.col, current_.col), std::min(anchor_.row, current_.row),
          std::max(anchor_.col, current_.col), std::max(anchor_.row, current_.row)};
}

bool StringGridCore::selectCell(int, int) { return true; }

bool StringGridCore::focusCell(int c, int r, bool moveAnchor) {
  // Fixed and out-of-range cells are refused before any veto is asked. onSelectCell is asked
  // first, and selectCell only when onSelectCell allows the cell.
  if (c < fixedCols_ || c >= colCount() || r < fixedRows_ || r >= rowCount()) return false;
  if ((onSelectCell && !onSelectCell(c, r)) || !selectCell(c, r)) return false;
  current_ = {c, r};
  if (moveAnchor || !options_.test(goRangeSelect)) anchor_ = current_;
  scrollIntoView(c, r);
  notify(false);
  return true;
}

void StringGridCore::forceCurrent(int c, int r) {
  current_ = {std::clamp(c, fixedCols_, colCount() - 1), std::clamp(r, fixedRows_, rowCount() - 1)};
  anchor_ = current_;
  notify(false);
}

void StringGridCore::setLeftCol(int c) {
  // Taking the max keeps the upper bound at least the lower one, as std::clamp requires.
  const int v = std::clamp(c, fixedCols_, std::max(fixedCols_, maxLeftCol()));
  // An unchanged position sends no notification, so repeated scroll requests do not repaint.
  if (v == leftCol_) return;
  leftCol_ = v;
  notify(true);
}

void StringGridCore::setTopRow(int r) {
  const int v = std::clamp(r, fixedRows_, std::max(fixedRows_, maxTopRow()));
  if (v == topRow_) return;
  topRow_ = v;
  notify(true);
}

void StringGridCore::clampScroll() {
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeftCol()));
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTopRow()));
}

void StringGridCore::scrollIntoView(int c, int r) {
  // A row below the view scrolls so that it becomes the last fully visible row. This happens only
  // once a client height is known.
  if (r < topRow_)
    setTopRow(r);
  else if (clientHeight_ > 0 && r > lastFullyVisibleRow())
    setTopRow(firstShowing(r, fixedRows_, clientHeight_ - fixedHeight(),
                           [&](int i) { return rowExtent(i); }));
  if (c < leftCol_) {
    setLeftCol(c);
  } else if (clientWidth_ > 0) {
    const int left = firstShowing(c, fixedCols_, clientWidth_ - fixedWidth(),
                                  [&](int i) { return colExtent(i); });
    // Scrolls right only when needed; a column already in view keeps the current left column.
    if (left > leftCol_) setLeftCol(left);
  }
}

void StringGridCore::setClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  // No notification is sent here; only the scroll position is kept in range.
  clampScroll();
}

// A hidden column has width -1, so with a 1-pixel line its extent is 1 + (-1) = 0. The max(0, …)
// covers a line width of 0.
int StringGridCore::colExtent(int c) const { return std::max(0, colWidth(c) + gridLineWidth_); }
int StringGridCore::rowExtent(int r) const { return std::max(0, rowHeight(r) + gridLineWidth_); }

long long StringGridCore::fixedWidth() const {
  long long w = 0;
  for (int c = 0; c < fixedCols_; ++c) w += colExtent(c);
  return w;
}

long long StringGridCore::fixedHeight() const {
  long long h = 0;
  for (int r = 0; r < fixedRows_; ++r) h += rowExtent(r);
  return h;
}

PixelRect StringGridCore::cellRect(int c, int r) const {
  if (c < 0 || c >= colCount() || r < 0 || r >= rowCount()) return {};
  // A data cell scrolled out above or left of the view has no painted rectangle.
  if ((c >= fixedCols_ && c < leftCol_) || (r >= fixedRows_ && r < topRow_)) return {};
  const long long x = edgeBefore(c, fixedCols_, leftCol_, [&](int i) { return colExtent(i); });
  const long long y = edgeBefore(r, fixedRows_, topRow_, [&](int i) { return rowExtent(i); });
  if (x >= clientWidth_ || y >= clientHeight_) return {};
  const int l = static_cast<int>(x), t = static_cast<int>(y);
  // The rectangle leaves out the grid line, and a hidden cell gets zero width, which
  // PixelRect::empty reports as empty.
  return {l, t, l + std::max(0, colWidth(c)), t + std::max(0, rowHeight(r))};
}

GridCoord StringGridCore::mouseToCell(int x, int y) const {
  if (x < 0 || y < 0) return {-1, -1};
  const int c = indexAt(x, colCount(), fixedCols_, leftCol_, [&](int i) { return colExtent(i); });
  const int r = indexAt(y, rowCount(), fixedRows_, topRow_, [&](int i) { return rowExtent(i); });
  if (c < 0 || r < 0) return {-1, -1};
  return {c, r};
}

int StringGridCore::lastVisibleCol() const {
  long long x = fixedWidth();
  int c = leftCol_;
  while (c < colCount() - 1 && x + colExtent(c) < clientWidth_) x += colExtent(c++);
  return c;
}

int StringGridCore::lastVisibleRow() const {
  long long y = fixedHeight();
  int r = topRow_;
  while (r < rowCount() - 1 && y + rowExtent(r) < clientHeight_) y += rowExtent(r++);
  return r;
}

int StringGridCore::lastFullyVisibleRow() const {
  long long y = fixedHeight();
  int r = topRow_;
  while (r < rowCount() && y + rowExtent(r) <= clientHeight_) y += rowExtent(r++);
  // The loop stops after the last fully fitting row. The max makes topRow_ the answer even when
  // that row does not fit.
  return std::max(topRow_, r - 1);
}

int StringGridCore::maxLeftCol() const {
  // Without a known client width, any column may be scrolled to the left.
  if (clientWidth_ <= 0) return colCount() - 1;
  return firstShowing(colCount() - 1, fixedCols_, clientWidth_ - fixedWidth(),
                      [&](int i) { return colExtent(i); });
}

int StringGridCore::maxTopRow() const {
  if (clientHeight_ <= 0) return rowCount() - 1;
  return firstShowing(rowCount() - 1, fixedRows_, clientHeight_ - fixedHeight(),
                      [&](int i) { return rowExtent(i); });
}

void StringGridCore::moveRow(int from, int to) {
  // Out-of-range and no-op moves are ignored and send no notification.
  if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount() || from == to) return;
  moveBlock(texts_.begin(), colCount(), from, to);
  if (!objects_.empty()) moveBlock(objects_.begin(), colCount(), from, to);
  moveBlock(rowHeights_.begin(), 1, from, to);
  notify(true);
}

void StringGridCore::moveColumn(int from, int to) {
  if (from < 0 || to < 0 || from >= colCount() || to >= colCount() || from == to) return;
  moveColumnInRows(texts_, colCount(), from, to);
  if (!objects_.empty()) moveColumnInRows(objects_, colCount(), from, to);
  moveBlock(colWidths_.begin(), 1, from, to);
  // The hook runs after texts, objects and widths have moved, so derived state sees the new order.
  columnMoved(from, to);
  notify(true);
}

void StringGridCore::deleteRow(int r) {
  // The last row is never deleted. setRowCount goes through setSize, which also clamps the fixed
  // rows and the current cell.
  if (r < 0 || r >= rowCount() || rowCount() <= 1) return;
  moveRow(r, rowCount() - 1);
  setRowCount(rowCount() - 1);
}

}  // namespace vx::grid
