// TVrslGridEx without its window: the string grid plus the display settings
// (column types, formats, widths, titles, colours), the per-column tables
// derived from them, the selection rules, the row operations with sorting,
// and what the grid text file holds about the window (bounds, colours,
// font). The widget paints from this and forwards its input to it; every
// text is CP932 bytes, as scripts and the grid text file hold them.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/color/color_names.h"
#include "controls/grid/string_grid_core.h"

namespace vx::grid {

// The nine display colours, in the order of TColorsRec and SetRowColor.
enum DisplayColor : int {
  kColorEvenRow,
  kColorOddRow,
  kColorSelected,
  kColorSelectedText,
  kColorActive,
  kColorTotalRow,
  kColorTotalRowFont,
  kColorGrandRow,
  kColorFixedBorder,
  kDisplayColorCount
};

enum FontStyle : int { fsBold, fsItalic, fsUnderline, fsStrikeOut, kFontStyleCount };
using FontStyles = std::bitset<kFontStyleCount>;
extern const std::array<const char*, kFontStyleCount> kFontStyleNames;

enum class ScrollBars { None, Horizontal, Vertical, Both };

// What the grid text file keeps about the window around the cells. The
// widget applies it after a load and refreshes it before a save.
struct GridLook {
  std::string name = "grdGrid";
  int left = 0, top = 0, width = 320, height = 120;
  TColor color = clWindow;
  TColor fixedColor = clBtnFace;
  TColor fontColor = clWindowText;
  int fontHeight = -12;  // negative: a size in points, as the platform writes it
  std::string fontName = "IPAGothic";
  int fontSize = 9;
  FontStyles fontStyle;
  std::string hint;
  bool showHint = false;
  bool parentFont = false;
  ScrollBars scrollBars = ScrollBars::Both;
  int tabOrder = 0;
  bool tabStop = true;
  int tag = 0;
};

class GridModel : public StringGridCore {
 public:
  GridModel();

  // Width in pixels of a CP932 text in the grid font; the widget installs
  // its font metrics (the default counts 7 pixels a byte).
  std::function<int(std::string_view)> measureText;
  // Redraw suspension for long operations (BeginUpdate / EndUpdate).
  std::function<void(bool suspended)> onUpdateSuspended;
  // Raised when a selection moved to another row (after the cursor marker).
  std::function<void()> onRowChanged;

  GridLook look;

  // --- display properties -------------------------------------------------
  int displayBorderW() const { return displayBorderW_; }
  void setDisplayBorderW(int px) { displayBorderW_ = px; }
  std::string displayColors() const;
  void setDisplayColors(std::string_view text);
  TColor displayColor(int no) const { return colors_[no]; }
  // no outside 0..8 changes nothing (the caller still repaints).
  void setRowColor(int no, TColor color);
  bool displayColumnAdjust() const { return displayColumnAdjust_; }
  void setDisplayColumnAdjust(bool on);
  const std::string& displayColumnFixedBorder() const { return displayColumnFixedBorder_; }
  void setDisplayColumnFixedBorder(std::string_view t);
  bool hasFixedBorder(int c) const;
  const std::string& displayColumnW() const { return displayColumnW_; }
  void setDisplayColumnW(std::string_view t);
  bool displayCursor() const { return displayCursor_; }
  void setDisplayCursor(bool on);
  const std::string& displayDataType() const { return displayDataType_; }
  void setDisplayDataType(std::string_view t);
  const std::string& displayFormat() const { return displayFormat_; }
  void setDisplayFormat(std::string_view t);
  bool displayMove() const { return displayMove_; }
  void setDisplayMove(bool on) { displayMove_ = on; }
  const std::string& displayTitle() const { return displayTitle_; }
  void setDisplayTitle(std::string_view t);
  const std::string& displayTotal() const { return displayTotal_; }
  void setDisplayTotal(std::string_view t) { displayTotal_ = t; }
  const std::string& displayList() const { return displayList_; }
  void setDisplayList(std::string_view t) { displayList_ = t; }
  int displayRenum() const { return displayRenum_; }
  void setDisplayRenum(int mode);
  int displayLinesPerRow() const { return linesPerRow_; }
  void setDisplayLinesPerRow(int n);  // outside 1..9 ignored
  TColor colorActive() const { return colors_[kColorActive]; }
  void setColorActive(TColor c) { setRowColor(kColorActive, c); }
  TColor nonSelColorEven = clWindow;
  TColor nonSelColorOdd = clWindow;
  TColor colorEditorActive = clAqua;
  int limitEdit = 0;
  bool enterNextCell = true;
  bool hideColZero = false;
  int renumDigits = 0;
  TColor fixedGradStartColor = clWhite;
  TColor fixedGradEndColor = clGradientInactiveCaption;
  bool gradientFillFixedCell = false;
  FontStyles totalFontStyle{1u << fsBold};
  int ieAlignment = 0;  // in-place editor: 0 left, 1 centre, 2 right

  // --- per-column tables ----------------------------------------------------
  void setColsAttr();  // rebuilds the tables from DisplayDataType / DisplayFormat
  char colDataType(int c) const { return c >= 0 && c < int(colType_.size()) ? colType_[c] : 0; }
  char colAlignment(int c) const { return c >= 0 && c < int(colAlign_.size()) ? colAlign_[c] : 0; }
  std::string colDataFormat(int c) const {
    return c >= 0 && c < int(colFormat_.size()) ? colFormat_[c] : "";
  }
  // Writing regenerates DisplayDataType (DisplayFormat); c must be a column.
  void setColDataType(int c, char type);
  void setColAlignment(int c, char align);
  void setColDataFormat(int c, std::string_view format);
  // First character of the column's DisplayDataType item ("" for fixed or
  // unlisted columns).
  std::string getColTypeChar(int c) const;

  // --- merged columns, sizing -----------------------------------------------
  int mergedCols() const { return mergedCols_; }
  void setCellMerge(int count) {
    mergedCols_ = count > 0 ? count : 0;
    notify(false);
  }
  bool isMergedColumn(int c) const {
    return mergedCols_ > 0 && c >= fixedCols() && c < fixedCols() + mergedCols_;
  }
  // Every cell from FixedCols up to c equals the one above it.
  bool likeRowAbove(int c, int r) const;
  void lastColWidth();
  void colSizing(std::string_view columns, int plus);

  // --- row roles ------------------------------------------------------------
  int subtotalLabelCount(int r) const;  // 0 when the row is no subtotal row
  bool isGrandTotal(int r) const;

  // --- selection --------------------------------------------------------------
  const std::string& nonSelectCol() const { return nonSelectColText_; }
  void setNonSelectCol(std::string_view t);
  bool canSelectCell(int c, int r) const;
  bool selectable = false;
  int selectableCol() const { return selectableCol_; }
  int selectableRow() const { return selectableRow_; }
  void setSelectableCol(int c);
  void setSelectableRow(int r);
  int rowScrollStep() const { return rowScrollStep_; }
  void setRowScrollStep(int n) { rowScrollStep_ = n < 1 ? 1 : n; }
  // Moves to the nearest selectable column right (left) in the current row;
  // neither wraps to another row. False when none.
  bool selectNextCol();
  bool selectPrevCol();
  bool selectEndCol();   // End: the last selectable column
  bool selectHomeCol();  // Home: the first selectable column
  // Snaps the top row to multiples of three data rows after a scroll.
  void snapTopRow(bool scrolledDown);
  // The row drag and column drag checks (goRowMoving / goColMoving).
  bool canDragRow(int origin) const;
  bool canDropRow(int origin, int target) const;
  bool canDropColumn(int origin, int target) const;
  // Marker, editor start column and current row after a load from a form.
  void loaded();

  // --- row operations --------------------------------------------------------
  void clearFld();
  void doRenum(int renum, int digits);
  bool insertRow(int r, int renum);
  bool deleteRow(int r, int renum, bool count, bool stopRedraw);
  bool moveRowTo(int r1, int r2, int renum);
  bool swapRow(int r1, int r2);
  void sortGrid(int c, bool desc, int seq);
  bool isEmptyRow(int r) const;  // raises GridError outside the data rows
  bool isEmptyCol(int c) const;
  void beginUpdate();
  void endUpdate();
  bool updating() const { return updating_; }
  void colAndRow(int c, int r);

 protected:
  bool selectCell(int c, int r) override;
  // The display lists and NonSelectCol follow a moved column.
  void columnMoved(int from, int to) override;
  void sizeChanged() override { setColsAttr(); }

 private:
  void moveCursorMarker(int fromRow, int toRow);
  bool selectNearest(int from, int step, int stop);
  void regenerateTypeList();
  void regenerateFormatList();
  std::vector<std::string> positional(std::string_view text) const;

  int displayBorderW_ = 2;
  std::array<TColor, kDisplayColorCount> colors_{clWindow,        clWindow, clHighlight,
                                                 clHighlightText, clAqua,   clWindowText,
                                                 clBlack,         clGray,   clBtnFace};
  bool displayColumnAdjust_ = false;
  std::string displayColumnFixedBorder_, displayColumnW_;
  bool displayCursor_ = false;
  std::string displayDataType_, displayFormat_, displayTitle_, displayTotal_, displayList_;
  bool displayMove_ = false;
  int displayRenum_ = 0;
  int linesPerRow_ = 1;
  std::vector<char> colType_, colAlign_;
  std::vector<std::string> colFormat_;
  int mergedCols_ = 0;
  std::string nonSelectColText_;
  std::vector<int> nonSelectCols_;
  int selectableCol_ = 0, selectableRow_ = 0;
  int rowScrollStep_ = 1;
  bool updating_ = false;
};

}  // namespace vx::grid
