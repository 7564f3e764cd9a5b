// The string grid without a window: text cells with one attached object
// each, fixed rows and columns, per-column widths and per-row heights (a
// height of -1 hides the row, grid line included), the fifteen options, the
// current cell with its selection, and the scroll position over a client
// area of a given size. The widget paints and scrolls from this; every rule
// that does not paint lives here, so it is tested without a window.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/grid/huge_page_allocator.h"

namespace vx::grid {

enum GridOption : int {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking,
  kGridOptionCount
};
using GridOptions = std::bitset<kGridOptionCount>;

// The option names as the grid text file writes them, in option order.
extern const std::array<const char*, kGridOptionCount> kGridOptionNames;

struct GridCoord {
  int col = 0, row = 0;
  bool operator==(const GridCoord&) const = default;
};

// A block of cells, both corners included (TGridRect).
struct GridRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool contains(int c, int r) const { return c >= left && c <= right && r >= top && r <= bottom; }
};

// Pixels of the client area; right and bottom are exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

// A refused operation on the grid. The message is CP932 text.
class GridError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every cell costs 32 bytes even when empty (40 once objects are used), so
// the cell count is bounded to keep an absurd size (from a file or a
// script) from exhausting memory: ten million cells are 320 to 400 MB.
inline constexpr long long kMaxGridCells = 10'000'000;
// A column count beyond this cannot be looked at or scrolled sensibly.
inline constexpr int kMaxGridCols = 16'384;
// Widths and heights are kept within -1 (hidden) and this, so that sums of
// extents over every column stay far inside an int.
inline constexpr int kMaxCellExtent = 10'000;

// The refusal of a size: "グリッドの大きさ <cols> x <rows> は 1 から <max>
// セルの範囲を外れています。" (CP932).
std::string gridSizeMessage(long long cols, long long rows, long long maxCells);

class StringGridCore {
 public:
  StringGridCore();
  virtual ~StringGridCore() = default;

  // Called after a change that needs a repaint; `layout` when sizes,
  // counts or the scroll position changed too.
  std::function<void(bool layout)> onChanged;
  // OnSelectCell: may refuse a cell before the grid's own rules are asked.
  std::function<bool(int c, int r)> onSelectCell;

  // Holds back change notifications while it lives and sends one layout
  // change at its end: a load or a renumbering of 10^5 rows repaints once.
  class Batch {
   public:
    explicit Batch(StringGridCore& g) : g_(g), outer_(g.notifying_) { g.notifying_ = false; }
    ~Batch() {
      g_.notifying_ = outer_;
      g_.notify(true);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    StringGridCore& g_;
    bool outer_;
  };

  int colCount() const { return static_cast<int>(colWidths_.size()); }
  int rowCount() const { return static_cast<int>(rowHeights_.size()); }
  // Both raise GridError beyond kMaxGridCells / kMaxGridCols or below 1.
  void setColCount(int n);
  void setRowCount(int n);
  void setSize(int cols, int rows);
  int fixedCols() const { return fixedCols_; }
  int fixedRows() const { return fixedRows_; }
  // Must stay below the column (row) count, as the platform grid demands.
  void setFixedCols(int n);
  void setFixedRows(int n);

  const std::string& cell(int c, int r) const;  // "" outside the grid
  void setCell(int c, int r, std::string text);
  std::intptr_t object(int c, int r) const;
  void setObject(int c, int r, std::intptr_t o);
  std::vector<std::string> rowTexts(int r) const;
  // Assigning a whole row empties it (texts and objects) first.
  void setRowTexts(int r, const std::vector<std::string>& texts);
  // The texts alone, objects staying where they are (sorting, swapping);
  // missing items leave empty cells.
  std::vector<std::string> takeRowTexts(int r);
  void putRowTexts(int r, std::vector<std::string>&& texts);
  std::vector<std::string> colTexts(int c) const;
  void setColTexts(int c, const std::vector<std::string>& texts);

  int defaultColWidth() const { return defaultColWidth_; }
  int defaultRowHeight() const { return defaultRowHeight_; }
  // Setting a default gives every column (row) that size.
  void setDefaultColWidth(int w);
  void setDefaultRowHeight(int h);
  int colWidth(int c) const;
  int rowHeight(int r) const;
  void setColWidth(int c, int w);
  void setRowHeight(int r, int h);
  int gridLineWidth() const { return gridLineWidth_; }
  void setGridLineWidth(int w);

  const GridOptions& options() const { return options_; }
  bool hasOption(GridOption o) const { return options_.test(o); }
  void setOptions(const GridOptions& o);

  // --- current cell, selection, scrolling ---------------------------------
  int col() const { return current_.col; }
  int row() const { return current_.row; }
  void setCol(int c) { focusCell(c, row(), true); }
  void setRow(int r) { focusCell(col(), r, true); }
  GridRect selection() const;
  // Makes (c, r) current when it is a data cell and selectCell allows it;
  // with moveAnchor the selection shrinks to it, else it extends from the
  // anchor (goRangeSelect). Scrolls it into view. False when refused.
  bool focusCell(int c, int r, bool moveAnchor);
  // Sets the current cell without asking selectCell (the platform's own
  // moves on resets and loads).
  void forceCurrent(int c, int r);
  int leftCol() const { return leftCol_; }
  int topRow() const { return topRow_; }
  void setLeftCol(int c);
  void setTopRow(int r);
  void scrollIntoView(int c, int r);

  void setClientSize(int width, int height);
  int clientWidth() const { return clientWidth_; }
  int clientHeight() const { return clientHeight_; }

  // --- geometry -------------------------------------------------------------
  int colExtent(int c) const;  // width plus grid line, 0 for hidden
  int rowExtent(int r) const;
  long long fixedWidth() const;
  long long fixedHeight() const;
  // Where the cell is painted; empty when it is scrolled out of view.
  PixelRect cellRect(int c, int r) const;
  // The cell under a client point; (-1, -1) outside every cell.
  GridCoord mouseToCell(int x, int y) const;
  // Last column (row) at least partly visible, and the last one fully so.
  int lastVisibleCol() const;
  int lastVisibleRow() const;
  int lastFullyVisibleRow() const;
  int maxLeftCol() const;
  int maxTopRow() const;

  // --- moving ---------------------------------------------------------------
  // The row (column) at `from` goes to `to`, texts, objects and height
  // (width) with it; those between shift by one.
  void moveRow(int from, int to);
  void moveColumn(int from, int to);
  // Moves the row to the end and drops it.
  void deleteRow(int r);

 protected:
  // The selection veto of the derived grid (OnSelectCell and its rules).
  virtual bool selectCell(int c, int r);
  void notify(bool layout) const {
    if (notifying_ && onChanged) onChanged(layout);
  }
  // After a column move and after a change of the counts, so derived
  // state can follow.
  virtual void columnMoved(int /*from*/, int /*to*/) {}
  virtual void sizeChanged() {}
  void clampScroll();

 private:
  std::size_t index(int c, int r) const { return static_cast<std::size_t>(r) * colCount() + c; }
  bool inside(int c, int r) const { return r >= 0 && r < rowCount() && c >= 0 && c < colCount(); }
  std::string* rowBegin(int r) { return texts_.data() + index(0, r); }
  const std::string* rowBegin(int r) const { return texts_.data() + index(0, r); }
  static void checkSize(long long cols, long long rows);
  // Empties the objects of a row (of a column) that was assigned whole.
  void clearObjects(int c0, int r0, int c1, int r1);

  // Row-major, one allocation for the whole grid: a grid of 10^5 rows
  // loads without 10^5 row allocations.
  std::vector<std::string, HugePageAllocator<std::string>> texts_;
  // The cell objects in the same layout, but only once one is set: most
  // grids hold texts alone, and a grid of texts then costs one string a
  // cell.
  std::vector<std::intptr_t> objects_;
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  GridOptions options_;
  GridCoord current_{1, 1}, anchor_{1, 1};
  int leftCol_ = 1, topRow_ = 1;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool notifying_ = true;
};

}  // namespace vx::grid
