// The display settings, per-column tables and selection rules of the grid.
#include "controls/grid/grid_model.h"

#include <algorithm>

#include "controls/grid/cell_format.h"
#include "controls/grid/comma_text.h"
#include "controls/grid/cp932_words.h"
#include "rtl/number_parse.h"
#include "rtl/substrings.h"

namespace vx::grid {


// Index i names bit i of FontStyles, so the order must follow the FontStyle enum; the grid text
// file writes and reads font style sets with these names.
const std::array<const char*, kFontStyleCount> kFontStyleNames{"Bold", "Italic", "Underline",
                                                               "StrikeOut"};

namespace {

// Each item in double quotes, inner quotes doubled: the form in which the
// type and format lists are written back from the tables.
std::string quotedList(const std::vector<std::string>& items) {
  // Unlike joinCommaText, this quotes every item even when it needs no quotes, and an empty item
  // becomes "": the items N, empty and a"b give "N","","a""b", which splitCommaText reads back as
  // the same three items.
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += '"';
    for (char c : items[i]) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    out += '"';
  }
  return out;
}

}  // namespace

GridModel::GridModel() {
  // Seven pixels a byte until the widget installs its font metrics, so title widening and column
  // sizing already work from construction on.
  measureText = [](std::string_view t) { return static_cast<int>(t.size()) * 7; };
  setDefaultRowHeight(18);
  setColWidth(0, 14);
  // The selectable limits start at the last column and row, so at the initial size turning on
  // selectable restricts nothing.
  selectableCol_ = colCount() - 1;
  selectableRow_ = rowCount() - 1;
  // Sizes the per-column tables to colCount, which colDataType and setColDataType rely on.
  setColsAttr();
}

// Item i of a positional list belongs to column FixedCols + i.
std::vector<std::string> GridModel::positional(std::string_view text) const {
  // Returns the items alone; callers add fixedCols() to an index to find its column.
  return splitCommaText(text);
}

// --- colours -------------------------------------------------------------

std::string GridModel::displayColors() const {
  std::string out;
  // The nine colours in DisplayColor order, comma-joined without quoting; setDisplayColors reads
  // them back in the same order.
  for (int i = 0; i < kDisplayColorCount; ++i) out += (i ? "," : "") + colorToString(colors_[i]);
  return out;
}

void GridModel::setDisplayColors(std::string_view text) {
  const auto items = splitCommaText(text);
  // A missing item, or one that stringToColor rejects, leaves that colour as it is, so a one-item
  // text changes only the even-row colour.
  for (int i = 0; i < kDisplayColorCount; ++i)
    if (auto c = stringToColor(itemAt(items, i))) colors_[i] = *c;
  notify(false);
}

void GridModel::setRowColor(int no, TColor color) {
  // An out-of-range number changes nothing, but observers are still notified.
  if (no >= 0 && no < kDisplayColorCount) colors_[no] = color;
  notify(false);
}

// --- column lists ----------------------------------------------------------

void GridModel::setDisplayColumnAdjust(bool on) {
  displayColumnAdjust_ = on;
  // Switching on refits the last column to the client width at once; switching off keeps the
  // current widths.
  if (on) lastColWidth();
}

void GridModel::setDisplayColumnFixedBorder(std::string_view t) {
  displayColumnFixedBorder_ = t;
  notify(false);
}

bool GridModel::hasFixedBorder(int c) const {
  // Both the list and the number are wrapped in commas so only whole items match: for column 1 the
  // text ",10,11," holds no ",1,".
  return ("," + displayColumnFixedBorder_ + ",").find("," + std::to_string(c) + ",") !=
         std::string::npos;
}

void GridModel::setDisplayColumnW(std::string_view t) {
  displayColumnW_ = t;
  const auto items = positional(t);
  // Item i sets column fixedCols()+i: with one fixed column, "80,,40" sets column 1 to 80, leaves
  // column 2 and sets column 3 to 40; an item that is not a number sets width 0, and items past
  // the last column are dropped.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int c = fixedCols() + static_cast<int>(i);
    if (c >= colCount()) break;
    if (items[i].empty()) continue;
    setColWidth(c, rtl::tryStrToInt(items[i]).value_or(0));
  }
}

void GridModel::setDisplayCursor(bool on) {
  displayCursor_ = on;
  std::string t = cell(0, row());
  // Only the first '*' is removed before the marker is added again, so repeated calls never put
  // two markers on the current row.
  if (const auto star = t.find('*'); star != std::string::npos) t.erase(star, 1);
  setCell(0, row(), on ? "*" + t : t);
}

void GridModel::setDisplayDataType(std::string_view t) {
  displayDataType_ = t;
  setColsAttr();
}

void GridModel::setDisplayFormat(std::string_view t) {
  displayFormat_ = t;
  setColsAttr();
}

void GridModel::setDisplayTitle(std::string_view t) {
  displayTitle_ = t;
  const auto items = positional(t);
  // Titles go into the last fixed row; with no fixed rows nothing is written, but the columns are
  // still widened.
  const int titleRow = fixedRows() - 1;
  for (int c = fixedCols(); c < colCount(); ++c) {
    const std::string item = itemAt(items, c - fixedCols());
    if (titleRow >= 0) setCell(c, titleRow, item);
    std::size_t bytes = item.size();
    if (bytes && (item[0] == '^' || item[0] == '<' || item[0] == '>')) --bytes;
    // Width is the byte count, less a leading alignment mark, as '@' characters plus 5: "^Name"
    // gives 4 × 7 + 5 = 33 with the default metrics; a column is only widened here, never
    // narrowed.
    const int w = measureText(std::string(bytes, '@')) + 5;
    if (w > colWidth(c)) setColWidth(c, w);
  }
}

void GridModel::setDisplayRenum(int mode) {
  displayRenum_ = mode;
  doRenum(mode, renumDigits);
}

void GridModel::setDisplayLinesPerRow(int n) {
  // Out-of-range counts return before anything changes or notifies.
  if (n < 1 || n > 9) return;
  Batch batch(*this);
  linesPerRow_ = n;
  for (int r = fixedRows(); r < rowCount(); ++r)
    if (rowHeight(r) >= 0) setRowHeight(r, defaultRowHeight() * n);
  notify(true);
}

// --- per-column tables -----------------------------------------------------

void GridModel::setColsAttr() {
  // Rebuilds all three tables to colCount, leaving fixed columns at 0 or empty; sizeChanged calls
  // this, so the tables follow every size change.
  const auto types = positional(displayDataType_), formats = positional(displayFormat_);
  colType_.assign(colCount(), 0);
  colAlign_.assign(colCount(), 0);
  colFormat_.assign(colCount(), std::string());
  for (int c = fixedCols(); c < colCount(); ++c) {
    const std::size_t i = c - fixedCols();
    const std::string type = rtl::trim(itemAt(types, i));
    // Only the first character of the trimmed item counts: " Number " gives 'N'.
    colType_[c] = type.empty() ? 0 : type[0];
    std::string format = rtl::trim(itemAt(formats, i));
    // A leading alignment mark moves into colAlign_: ">#,##0" gives alignment '>' and format
    // "#,##0".
    if (!format.empty() && (format[0] == '<' || format[0] == '^' || format[0] == '>')) {
      colAlign_[c] = format[0];
      format.erase(0, 1);
    }
    colFormat_[c] = std::move(format);
  }
  notify(false);
}

void GridModel::regenerateTypeList() {
  // The text is rebuilt from the table alone, so an item that was "Number" comes back as "N";
  // setColsAttr is not called, because the tables already hold these values.
  std::vector<std::string> items;
  for (int c = fixedCols(); c < colCount(); ++c)
    items.push_back(colType_[c] ? std::string(1, colType_[c]) : "");
  displayDataType_ = quotedList(items);
}

void GridModel::regenerateFormatList() {
  // The alignment mark is put back in front of the format, so a later setColsAttr splits it into
  // the same two entries: '>' and "0.0" give ">0.0".
  std::vector<std::string> items;
  for (int c = fixedCols(); c < colCount(); ++c)
    items.push_back((colAlign_[c] ? std::string(1, colAlign_[c]) : "") + colFormat_[c]);
  displayFormat_ = quotedList(items);
}

namespace {
void checkColumn(int c, int count) {
  // Raises GridError naming the index, e.g. "List index out of bounds (7)" for column 7 of a
  // seven-column grid.
  if (c < 0 || c >= count) throw GridError("List index out of bounds (" + std::to_string(c) + ")");
}
}  // namespace

void GridModel::setColDataType(int c, char type) {
  checkColumn(c, colCount());
  colType_[c] = type;
  regenerateTypeList();
  notify(false);
}

void GridModel::setColAlignment(int c, char align) {
  checkColumn(c, colCount());
  colAlign_[c] = align;
  regenerateFormatList();
  notify(false);
}

void GridModel::setColDataFormat(int c, std::string_view format) {
  checkColumn(c, colCount());
  colFormat_[c] = format;
  regenerateFormatList();
  notify(false);
}

std::string GridModel::getColTypeChar(int c) const {
  if (c < fixedCols()) return {};
  // Reads the stored untrimmed text rather than colType_, so an item that starts with a blank
  // gives that blank where colDataType gives the letter.
  return itemAt(positional(displayDataType_), c - fixedCols()).substr(0, 1);
}

// --- merging and sizing ------------------------------------------------------

bool GridModel::likeRowAbove(int c, int r) const {
  // The first data row has no data row above it, and rows outside the grid never match.
  if (r <= fixedRows() || r >= rowCount()) return false;
  for (int k = fixedCols(); k <= c; ++k)
    if (cell(k, r) != cell(k, r - 1)) return false;
  return true;
}

void GridModel::lastColWidth() {
  int w = clientWidth() - 1;
  for (int c = 0; c < colCount() - 1; ++c)
    if (c < fixedCols() || c >= leftCol()) w -= colWidth(c) + gridLineWidth();
  if (w > 1) setColWidth(colCount() - 1, w);
}

void GridModel::colSizing(std::string_view columns, int plus) {
  // Each item is "c" or "c/min"; an item whose column does not parse or lies outside the grid is
  // skipped, and min sets a floor of that many 'X' characters.
  for (const std::string& item : splitCommaText(columns)) {
    const auto slash = item.find('/');
    const int c = rtl::tryStrToInt(item.substr(0, slash)).value_or(-1);
    const int min =
        slash == std::string::npos ? 0 : rtl::tryStrToInt(item.substr(slash + 1)).value_or(0);
    if (c < 0 || c >= colCount()) continue;
    std::string measure(std::max(0, min), 'X');
    const char type = colDataType(c);
    const std::string& format = colFormat_[c];
    // The longest text by byte count wins, measured after adjustment: row 0 drops its alignment
    // mark, date columns with a "/mm/" format gain two bytes, and parsable values in a formatted
    // numeric column count as formatted plus one byte.
    for (int r = 0; r < rowCount(); ++r) {
      std::string t = cell(c, r);
      if (r == 0 && !t.empty() && (t[0] == '<' || t[0] == '^' || t[0] == '>')) t.erase(0, 1);
      if (r >= fixedRows() && (type == 'D' || type == 'd') &&
          format.find("/mm/") != std::string::npos)
        t += "//";
      if (r >= fixedRows() && (type == 'N' || type == 'n') && !t.empty() && !format.empty()) {
        std::string n = removeAll(t, ",");
        if (n.find('.') == std::string::npos) n += ".0";
        if (rtl::tryStrToCurr(n)) t = formatFixedPoint(format, toFixedPoint(n)) + "/";
      }
      if (t.size() > measure.size()) measure = std::move(t);
    }
    // Example: "2/5" with plus 0, border 2 and a longest cell "abc" measures "XXXXX": 35 + 0 + 4 +
    // 4 = 43 with the default metrics.
    setColWidth(c, measureText(measure) + plus + 2 * displayBorderW_ + 4);
  }
}

// --- row roles ----------------------------------------------------------------

int GridModel::subtotalLabelCount(int r) const { return static_cast<int>(object(0, r)); }
// Decided by the text in column 0 of the row.
bool GridModel::isGrandTotal(int r) const { return isGrandTotalRow(cell(0, r)); }

// --- selection ----------------------------------------------------------------

void GridModel::setNonSelectCol(std::string_view t) {
  // The same text returns without parsing again or notifying.
  if (t == nonSelectColText_) return;
  std::vector<std::string> accepted;
  nonSelectCols_.clear();
  // Items that are not integers are dropped; the kept text stays in the written order, while the
  // numbers are sorted for binary_search: "5,x,2" stores "5,2" and {2, 5}.
  for (const std::string& item : splitCommaText(t))
    if (auto n = rtl::tryStrToInt(item)) {
      accepted.push_back(item);
      nonSelectCols_.push_back(*n);
    }
  std::sort(nonSelectCols_.begin(), nonSelectCols_.end());
  std::string text;
  for (std::size_t i = 0; i < accepted.size(); ++i) text += (i ? "," : "") + accepted[i];
  nonSelectColText_ = text;
  notify(false);
}

bool GridModel::canSelectCell(int c, int) const {
  // Only the column matters; the row argument is ignored.
  return !std::binary_search(nonSelectCols_.begin(), nonSelectCols_.end(), c);
}

void GridModel::setSelectableCol(int c) {
  // A column outside the data columns is ignored; the same holds for rows below.
  if (c >= fixedCols() && c < colCount()) selectableCol_ = c;
}

void GridModel::setSelectableRow(int r) {
  if (r >= fixedRows() && r < rowCount()) selectableRow_ = r;
}

bool GridModel::selectCell(int c, int r) {
  // With selectable set, cells past the selectable row or column are refused before any other
  // check.
  if (selectable && (r > selectableRow_ || c > selectableCol_)) return false;
  if (!canSelectCell(c, r)) return false;
  bool reachable = false;
  // The target is accepted if it, or some row beyond it in the direction of travel, has a positive
  // height: going down the search runs to the last row, otherwise back to the first data row. A
  // hidden row can therefore be selected when a shown row lies past it.
  if (r > row()) {
    for (int k = r; k < rowCount() && !reachable; ++k) reachable = rowHeight(k) > 0;
  } else {
    for (int k = r; k >= fixedRows() && !reachable; --k) reachable = rowHeight(k) > 0;
  }
  if (!reachable) return false;
  // The cursor marker moves only when the row changes.
  if (r != row()) moveCursorMarker(row(), r);
  return true;
}

void GridModel::moveCursorMarker(int fromRow, int toRow) {
  // Every '*' is removed from the old row, and the new row gets one only while the cursor is
  // displayed; onRowChanged is called in both cases.
  setCell(0, fromRow, removeAll(cell(0, fromRow), "*"));
  if (displayCursor_) setCell(0, toRow, "*" + cell(0, toRow));
  if (onRowChanged) onRowChanged();
}

bool GridModel::selectNearest(int from, int step, int stop) {
  // Scans the current row from `from` to `stop` inclusive and focuses the first column that is not
  // in the non-select list, returning what focusCell returns.
  for (int c = from; step > 0 ? c <= stop : c >= stop; c += step)
    if (canSelectCell(c, row())) return focusCell(c, row(), true);
  return false;
}

bool GridModel::selectNextCol() { return selectNearest(col() + 1, 1, colCount() - 1); }
bool GridModel::selectPrevCol() { return selectNearest(col() - 1, -1, fixedCols()); }
bool GridModel::selectEndCol() {
  // With selectable set, End searches left from the selectable limit instead of from the last
  // column.
  return selectNearest(selectable ? selectableCol_ : colCount() - 1, -1, fixedCols());
}
bool GridModel::selectHomeCol() { return selectNearest(fixedCols(), 1, colCount() - 1); }

void GridModel::snapTopRow(bool scrolledDown) {
  // A step of 1 turns snapping off; any other step is reset to 3.
  if (rowScrollStep_ == 1) return;
  constexpr int kSnap = 3;
  rowScrollStep_ = kSnap;
  const int offset = topRow() - fixedRows();
  if (offset % kSnap == 0) return;
  // An unaligned top row rounds down after scrolling up and up after scrolling down: with one
  // fixed row and top row 6 the offset is 5, so the target is 7 going down or 4 going up; a target
  // past the last row is not applied.
  const int target = fixedRows() + (offset / kSnap + (scrolledDown ? 1 : 0)) * kSnap;
  if (target < rowCount()) setTopRow(target);
}

bool GridModel::canDragRow(int origin) const {
  const GridRect s = selection();
  return origin >= s.top && origin <= s.bottom;
}

bool GridModel::canDropRow(int origin, int target) const {
  const GridRect s = selection();
  // Drops onto the selected rows or outside the data rows are refused; with selectable set, both
  // ends must lie within the selectable rows.
  if (target >= s.top && target <= s.bottom) return false;
  if (target < fixedRows() || target >= rowCount()) return false;
  return !selectable || (origin <= selectableRow_ && target <= selectableRow_);
}

bool GridModel::canDropColumn(int origin, int target) const {
  // Fixed and merged columns are never targets: with one fixed and two merged columns, targets 1
  // and 2 are refused and 3 is allowed.
  if (target < fixedCols() || target >= colCount() || target <= fixedCols() + mergedCols_ - 1)
    return false;
  return !selectable || (origin <= selectableCol_ && target <= selectableCol_);
}

void GridModel::columnMoved(int from, int to) {
  const int a = from - fixedCols(), b = to - fixedCols();
  auto moveItem = [&](std::string& list) {
    auto items = splitCommaText(list);
    // Padding with colCount empty items keeps both positions in range for short lists; the padding
    // is written back with the list, quoted by the comma text rules.
    items.resize(items.size() + colCount());
    if (a >= 0 && b >= 0 && a < int(items.size()) && b < int(items.size())) {
      std::string moved = std::move(items[a]);
      items.erase(items.begin() + a);
      items.insert(items.begin() + b, std::move(moved));
    }
    list = joinCommaText(items);
  };
  for (std::string* list :
       {&displayColumnW_, &displayDataType_, &displayFormat_, &displayTotal_, &displayList_})
    moveItem(*list);
  // Rebuilds the tables from the moved type and format lists.
  setColsAttr();
  // The moved column takes its new index, and the columns between shift one place toward the gap:
  // moving 2 to 5 turns 2, 3, 4, 5 into 5, 2, 3, 4.
  for (int& n : nonSelectCols_) {
    if (n == from)
      n = to;
    else if (from < to && n > from && n <= to)
      --n;
    else if (from > to && n >= to && n < from)
      ++n;
  }
  std::sort(nonSelectCols_.begin(), nonSelectCols_.end());
  // The text is rebuilt from the remapped numbers in sorted order.
  nonSelectColText_.clear();
  for (std::size_t i = 0; i < nonSelectCols_.size(); ++i)
    nonSelectColText_ += (i ? "," : "") + std::to_string(nonSelectCols_[i]);
}

void GridModel::loaded() {
  // With renumbering on, a marker already on the first data row ends the call at once, leaving the
  // column, the cursor flag and the current row untouched; otherwise the marker is added there.
  if (displayRenum_ != 0) {
    if (hasCursorMarker(cell(0, fixedRows()))) return;
    setCell(0, fixedRows(), "*" + cell(0, fixedRows()));
  }
  // If the first data column is in the non-select list, the nearest selectable column to its right
  // is focused.
  if (!canSelectCell(fixedCols(), fixedRows())) selectNearest(fixedCols() + 1, 1, colCount() - 1);
  displayCursor_ = true;
  // The current row is forced to the first data row, and the column is kept.
  forceCurrent(col(), fixedRows());
}

}  // namespace vx::grid
