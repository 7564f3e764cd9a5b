// Row operations of the grid: clearing, numbering, inserting, deleting,
// moving and swapping rows, emptiness tests and redraw suspension.
#include <algorithm>
#include <cstdio>

#include "controls/grid/cell_format.h"
#include "controls/grid/grid_model.h"
#include "rtl/substrings.h"
#include "text/sjis.h"

namespace vx::grid {

namespace {

// An update scope that also ends when the operation throws.
class UpdateScope {
 public:
  // An inactive scope holds null and neither begins nor ends an update, so deleteRow can run
  // without suspending redraw.
  UpdateScope(GridModel& g, bool active = true) : g_(active ? &g : nullptr) {
    if (g_) g_->beginUpdate();
  }
  ~UpdateScope() {
    // The destructor also runs when the operation throws, so redraw always resumes.
    if (g_) g_->endUpdate();
  }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  GridModel* g_;
};

std::string numberText(int n, int digits) {
  char buf[32];
  // %0*d pads to `digits` places, capped at 20 so the result fits the buffer, and digits of 0 or
  // less means no padding. For example, numberText(7, 3) gives "007".
  std::snprintf(buf, sizeof buf, "%0*d", digits > 0 ? std::min(digits, 20) : 0, n);
  return buf;
}

}  // namespace

void GridModel::beginUpdate() {
  updating_ = true;
  if (onUpdateSuspended) onUpdateSuspended(true);
}

void GridModel::endUpdate() {
  updating_ = false;
  if (onUpdateSuspended) onUpdateSuspended(false);
  // One notification after the suspension ends covers every change made during it.
  notify(true);
}

void GridModel::clearFld() {
  UpdateScope scope(*this);
  Batch batch(*this);
  // Only data cells are cleared, and the fixed titles are kept.
  for (int r = fixedRows(); r < rowCount(); ++r)
    for (int c = fixedCols(); c < colCount(); ++c) setCell(c, r, "");
  // When the first data cell refuses focus, it is made current anyway and selectNextCol moves on
  // from it.
  if (!focusCell(fixedCols(), fixedRows(), true)) {
    forceCurrent(fixedCols(), fixedRows());
    selectNextCol();
  }
}

void GridModel::doRenum(int renum, int digits) {
  UpdateScope scope(*this);
  Batch batch(*this);
  const int dataRows = rowCount() - fixedRows();
  for (int r = fixedRows(); r < rowCount(); ++r) {
    const int k = r - fixedRows();
    // Positive renum counts up from 1 and negative renum counts down, so with 3 data rows and
    // renum -1 the rows read 3, 2, 1. Zero empties column 0.
    std::string t = renum > 0   ? numberText(k + 1, digits)
                    : renum < 0 ? numberText(dataRows - k, digits)
                                : "";
    // The current row gets a '*' before its number.
    setCell(0, r, r == row() ? "*" + t : t);
  }
}

bool GridModel::insertRow(int r, int renum) {
  // The row is added at the end and then moved to r, so r and every row after it shift down one.
  if (r < fixedRows() || r >= rowCount()) return false;
  UpdateScope scope(*this);
  try {
    setRowCount(rowCount() + 1);
    moveRow(rowCount() - 1, r);
    if (renum != 0) doRenum(renum, renumDigits);
  } catch (...) {
    return false;
  }
  return true;
}

bool GridModel::deleteRow(int r, int renum, bool count, bool stopRedraw) {
  // The last remaining data row is never deleted.
  if (r < fixedRows() || r >= rowCount() || rowCount() - fixedRows() <= 1) return false;
  UpdateScope scope(*this, stopRedraw);
  try {
    // The current row moves up one when a row above it goes away. For example, with current row 5,
    // deleting row 2 gives 4.
    const int target = std::max(0, row() - (r < row() ? 1 : 0));
    StringGridCore::deleteRow(r);
    // With count set, a row is appended after the delete, so the row count stays the same.
    if (count) setRowCount(rowCount() + 1);
    forceCurrent(col(), std::min(target, rowCount() - 1));
    if (renum != 0) doRenum(renum, renumDigits);
  } catch (...) {
    return false;
  }
  return true;
}

bool GridModel::moveRowTo(int r1, int r2, int renum) {
  auto dataRow = [&](int r) { return r >= fixedRows() && r < rowCount(); };
  // Out-of-range rows return true and change nothing, while a completed move returns false, as
  // swapRow does.
  if (!dataRow(r1) || !dataRow(r2)) return true;
  const int lo = std::min(r1, r2), hi = std::max(r1, r2);
  std::vector<std::vector<std::string>> texts;
  std::vector<std::vector<std::intptr_t>> objects;
  for (int r = lo; r <= hi; ++r) {
    texts.push_back(takeRowTexts(r));
    std::vector<std::intptr_t> o;
    // The object of r1 is taken as 0, so the moved row lands without its object.
    for (int c = 0; c < colCount(); ++c) o.push_back(r == r1 ? 0 : object(c, r));
    objects.push_back(std::move(o));
  }
  // The block is rotated so that r1's row ends at r2. Moving down rotates left, and moving up
  // rotates right. For example, with r1=2 and r2=4, rows 2,3,4 hold the old 3,4,2.
  auto rotate = [&](auto& v) {
    if (r1 < r2)
      std::rotate(v.begin(), v.begin() + 1, v.end());
    else
      std::rotate(v.rbegin(), v.rbegin() + 1, v.rend());
  };
  rotate(texts);
  rotate(objects);
  for (int r = lo; r <= hi; ++r) {
    putRowTexts(r, std::move(texts[r - lo]));
    for (int c = 0; c < colCount(); ++c) setObject(c, r, objects[r - lo][c]);
  }
  // Renumbering here always counts up in plain numbers, with no padding digits and no '*'.
  if (renum > 0)
    for (int r = fixedRows(); r < rowCount(); ++r)
      setCell(0, r, std::to_string(r - fixedRows() + 1));
  return false;
}

bool GridModel::swapRow(int r1, int r2) {
  auto dataRow = [&](int r) { return r >= fixedRows() && r < rowCount(); };
  if (!dataRow(r1) || !dataRow(r2)) return true;
  // Only the texts are exchanged, and the objects stay with their row positions.
  auto a = takeRowTexts(r1), b = takeRowTexts(r2);
  putRowTexts(r1, std::move(b));
  putRowTexts(r2, std::move(a));
  return false;
}

bool GridModel::isEmptyRow(int r) const {
  // A fixed or out-of-range row throws instead of returning a result.
  if (r < fixedRows() || r >= rowCount())
    throw GridError(sjis::fromUtf8("調査対象の行は範囲外です。"));
  // Whitespace-only cells count as empty.
  for (int c = fixedCols(); c < colCount(); ++c)
    if (!rtl::trim(cell(c, r)).empty()) return false;
  return true;
}

bool GridModel::isEmptyCol(int c) const {
  if (c < fixedCols() || c >= colCount())
    throw GridError(sjis::fromUtf8("調査対象の列は範囲外です。"));
  for (int r = fixedRows(); r < rowCount(); ++r)
    if (!rtl::trim(cell(c, r)).empty()) return false;
  return true;
}

void GridModel::colAndRow(int c, int r) {
  // Coordinates outside the data area are ignored without an error.
  if (c < fixedCols() || c >= colCount() || r < fixedRows() || r >= rowCount()) return;
  focusCell(c, r, true);
}

}  // namespace vx::grid
