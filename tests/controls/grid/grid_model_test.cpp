// The grid's model: comma text, the display language, the display settings,
// the selection rules and the row operations, all without a window.
#include <gtest/gtest.h>

#include "controls/grid/cell_format.h"
#include "controls/grid/comma_text.h"
#include "controls/grid/grid_model.h"
#include "rtl/string_list.h"
#include "text/sjis.h"

namespace vx::grid {
namespace {

// Turns a UTF-8 literal into the Shift JIS bytes that the model stores and compares, so the tests
// can write Japanese text readably.
std::string sj(const char* utf8) { return sjis::fromUtf8(utf8); }

// Each case pairs a text with the items it must split into. For example, "  a ,  b" loses the
// blanks around each item, and an empty text gives no items at all.
TEST(CommaText, ReadsItemsAsTheListDoes) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"", {}},
      {"a,b", {"a", "b"}},
      {"a b", {"a", "b"}},  // a blank separates too
      {"  a ,  b", {"a", "b"}},
      {"\"x \"\"y\"\"\",z", {"x \"y\"", "z"}},  // doubled quote inside quotes
      {"\"open", {"open"}},                     // missing closing quote takes the rest
      {"a,", {"a", ""}},                        // a final comma adds an empty item
      {"a,,,b", {"a", "", "", "b"}},
      {"\"\"", {""}},
  };
  // Streaming the text after the check makes a failure show which case broke.
  for (const Case& c : cases) EXPECT_EQ(splitCommaText(c.text), c.items) << c.text;
}

// Uses rtl::StringList as the reference for both directions. The inputs cover lone commas, quotes
// left open or doubled, control characters and byte sequences above 0x7F.
TEST(CommaText, AgreesWithTheRunTimeLibrarysCommaText) {
  // clang-format off
  const std::string texts[] = {
      "a, b ,c", ",", ",,", " , x", "\"a\"b,c", "\"a\"\"", "x\x01y", "a\0b,c", "\x82\xA0 \x82\xA2",
      "\"\x82\xA0,\x82\xA2\"", "\"\"\"\"", "a,\t", "\x95\x5C,\"\x95\x5C x\"",
  };
  // clang-format on
  for (const std::string& t : texts) {
    // The reference items are read back one by one through the list's own accessors.
    rtl::StringList list;
    list.setCommaText(t);
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) items.push_back(list.get(i));
    EXPECT_EQ(splitCommaText(t), items) << t;
    // Joining must give the library's comma text byte for byte, so the model's quoting can be
    // swapped with the list's.
    EXPECT_EQ(joinCommaText(items), list.commaText()) << t;
  }
}

TEST(CommaText, QuotesOnlyWhereReadingNeedsIt) {
  // An item is quoted only when it holds a blank, a comma, a quote or a tab, and inner quotes are
  // doubled. "c" stays bare.
  EXPECT_EQ(joinCommaText({"a b", "c", "d,e", "q\"", "\t"}), "\"a b\",c,\"d,e\",\"q\"\"\",\"\t\"");
  // A lone empty item has to be quoted, because an empty text splits into no items at all (see the
  // first case above).
  EXPECT_EQ(joinCommaText({""}), "\"\"");
  EXPECT_EQ(joinCommaText({}), "");
  const std::vector<std::string> round{"",         " lead",  "x",       "",
                                       "\x8C\x76", ",,\x8E", "\x81\" ", "\x81"};
  // Splitting the joined text must give back the same items, including empty items, a leading
  // blank and items made only of commas or quotes.
  EXPECT_EQ(splitCommaText(joinCommaText(round)), round);  // stray lead bytes included
}

// One display case: the column's type letter, its alignment character (0 for none), the format
// picture, the raw cell, and the expected text and alignment.
struct Shown {
  char type;
  char align;
  const char* format;
  std::string cell;
  std::string text;
  CellAlign where;
};

// Worked cases. "#_##0" turns "1,234" into 1234 and shows it grouped. "0.___" replaces each
// trailing zero decimal with a blank, so the width stays five: "2" becomes "2    ". A 'D' column
// is padded with zeros to eight digits before it is read, and a date that cannot exist is shown
// unchanged.
TEST(CellFormat, TypedCellsShowTheirDisplayForm) {
  // clang-format off
  const Shown cases[] = {
      {'N', 0, "#_##0", sj("1,234円"), "1,234", CellAlign::Right},
      {'N', 0, "#_##0", "abc", "abc", CellAlign::Center},
      {'N', 0, "#_##0", "-", "-", CellAlign::Right},
      {'N', 0, "#_##0", "", "", CellAlign::Right},
      {'N', 0, "0.___", "1.5", "1.5  ", CellAlign::Right},   // zero decimals blanked
      {'N', 0, "0.___", "2", "2    ", CellAlign::Right},     // ... and then the point
      {'N', 0, "0.___", "1.25", "1.25 ", CellAlign::Right},
      {'N', 0, "#_##0.00", "1234567.891", "1,234,567.89", CellAlign::Right},
      {'N', 0, "0", "1_000", "0", CellAlign::Right},         // '_' in a cell is no number
      {'N', 0, "0", "99999999999999999", "0", CellAlign::Right},  // beyond the fixed-point range
      {'N', '<', "0", "12", "12", CellAlign::Left},
      {'N', 0, "yyyy/mm/dd", "20240115", "2024/01/15", CellAlign::Right},
      {'D', 0, "yy/mm/dd", "20240115", "24/01/15", CellAlign::Left},
      {'D', 0, "mmdd", "2024/01/15", "0115", CellAlign::Left},
      {'D', 0, "yyyy/mm/dd", "00991231", "1999/12/31", CellAlign::Left},
      {'D', 0, "yyyy/mm/dd", "00240115", "2024/01/15", CellAlign::Left},  // two-digit year
      {'D', 0, "yyyy/mm/dd", "240115", "2401/15/00", CellAlign::Left},    // short: zeros appended
      {'D', 0, "yyyy-mm-dd", "202401", "2024-01-00", CellAlign::Left},  // padded with zeros
      {'D', 0, "yyyymm", "20240115", "202401", CellAlign::Left},
      {'D', 0, "yymmdd", "20240115", "240115", CellAlign::Left},
      {'D', 0, "yyyy/mm/dd", "0", "", CellAlign::Left},
      {'D', 0, "", "20240115", "2024/01/15", CellAlign::Left},           // the date picture
      {'D', 0, "yyyy.m.d", "20241301", "20241301", CellAlign::Left},     // no such date
      {'T', 0, "", "1234", "12:34", CellAlign::Left},
      {'T', 0, "", "12:34:56", "12:34:56", CellAlign::Left},
      {'T', 0, "", "12", "12", CellAlign::Left},
      {'T', '>', "", "123", "12", CellAlign::Right},
      {'C', '^', "", " text ", " text ", CellAlign::Center},
  };
  // clang-format on
  for (const Shown& c : cases) {
    // The last argument is the subtotal flag, which is off here; the next test turns it on.
    const CellText t = typedCellText(c.type, c.align, c.format, c.cell, false);
    EXPECT_EQ(t.text, c.text) << c.type << " '" << c.cell << "' " << c.format;
    EXPECT_EQ(t.align, c.where) << c.type << " '" << c.cell << "' " << c.format;
  }
}

TEST(CellFormat, SubtotalRowsKeepTheirMarkAndAlignRight) {
  const std::string kei = sj("計");
  // With the flag on, the mark survives after the formatted number.
  EXPECT_EQ(typedCellText('N', '<', "#_##0", "1000" + kei, true).text, "1,000" + kei);
  // On a subtotal row the '<' alignment is overridden and the cell aligns right.
  EXPECT_EQ(typedCellText('N', '<', "#_##0", "1000" + kei, true).align, CellAlign::Right);
  EXPECT_EQ(typedCellText('C', 0, "", kei, true).text, kei);  // text columns always keep it
  EXPECT_EQ(typedCellText('D', 0, "yyyy/mm/dd", kei, true).text, "");  // an empty date does not
  // The same cell on an ordinary row drops the mark and keeps only the formatted number.
  EXPECT_EQ(typedCellText('N', 0, "#_##0", "1000" + kei, false).text, "1,000");
}

TEST(CellFormat, RowRolesComeFromColumnZero) {
  // The number is read after a leading '*' marker, and a trailing blank is ignored. Text that is
  // not a number gives 0, as the next line shows.
  EXPECT_EQ(rowNumber("*12 "), 12);
  EXPECT_EQ(rowNumber("x"), 0);
  EXPECT_TRUE(isGrandTotalRow(sj("総合計")));
  EXPECT_FALSE(isGrandTotalRow(sj("計1")));
}

// The fixture's grid has one fixed column and one fixed row. It uses a 400 by 200 client area,
// which the layout tests measure against.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.setSize(5, 6);  // four data columns, five data rows
    g.setClientSize(400, 200);
  }
  // Collects one column's texts from the data rows only, from fixedRows() up to rowCount().
  std::vector<std::string> column(int c) {
    std::vector<std::string> out;
    for (int r = g.fixedRows(); r < g.rowCount(); ++r) out.push_back(g.cell(c, r));
    return out;
  }
  GridModel g;
};

TEST_F(GridTest, DisplayColorsReadAndWriteByName) {
  // The nine colours are listed in their fixed order, and each colour is written by name when it
  // has one.
  EXPECT_EQ(
      g.displayColors(),
      "clWindow,clWindow,clHighlight,clHighlightText,clAqua,clWindowText,clBlack,clGray,clBtnFace");
  // Items are assigned by position. clRed goes to the even-row slot, "nonsense" and the empty item
  // change nothing, and the fourth item is a $-hex value.
  g.setDisplayColors("clRed,nonsense,,$00CCFFCC");
  // Colours are stored as $00BBGGRR, so clRed reads back as 0x0000FF.
  EXPECT_EQ(g.displayColor(kColorEvenRow), 0x0000FF);
  EXPECT_EQ(g.displayColor(kColorOddRow), clWindow);  // unreadable items leave colours alone
  EXPECT_EQ(g.displayColor(kColorSelectedText), 0xCCFFCC);
  // Index 9 lies past the nine slots. The list read back still begins with the first two colours
  // set above.
  g.setRowColor(9, clBlack);
  EXPECT_EQ(g.displayColors().substr(0, 14), "clRed,clWindow");
  // A value with a nonzero top byte does not read as that number; it gives clWindow.
  EXPECT_EQ(stringToColor("$FF000005"), clWindow);
  // Colours without a name are written as '$' and eight hex digits.
  EXPECT_EQ(colorToString(0x123456), "$00123456");
}

TEST_F(GridTest, ColumnTablesFollowTheListsAndRegenerateThem) {
  // The list's items go to the data columns from column 1 on. Blanks around an item are trimmed,
  // so " N " becomes 'N'.
  g.setDisplayDataType(" N ,C,,D");
  // A leading '>' or '^' in a format item is split off as the column's alignment, and the rest
  // becomes its format.
  g.setDisplayFormat(">#_##0,^,,yy/mm/dd");
  EXPECT_EQ(g.colDataType(0), 0);  // fixed columns have no type
  EXPECT_EQ(g.colDataType(1), 'N');
  EXPECT_EQ(g.colAlignment(1), '>');
  EXPECT_EQ(g.colDataFormat(1), "#_##0");
  EXPECT_EQ(g.colAlignment(2), '^');
  EXPECT_EQ(g.colDataType(3), 0);
  EXPECT_EQ(g.colDataFormat(4), "yy/mm/dd");
  // A column outside the grid reads as having no type; it does not throw.
  EXPECT_EQ(g.colDataType(99), 0);
  EXPECT_EQ(g.getColTypeChar(1), "N");
  EXPECT_EQ(g.getColTypeChar(0), "");

  g.setColDataType(3, 'T');
  // Changing one column rebuilds the whole list, with every item quoted.
  EXPECT_EQ(g.displayDataType(), "\"N\",\"C\",\"T\",\"D\"");
  g.setColDataFormat(3, "x y");
  // The alignment character is written back in front of its format.
  EXPECT_EQ(g.displayFormat(), "\">#_##0\",\"^\",\"x y\",\"yy/mm/dd\"");
  // The grid has columns 0 to 4, so column 5 is refused with a GridError.
  EXPECT_THROW(g.setColDataType(5, 'N'), GridError);

  // Earlier columns keep their settings; only columns 5 and 6 are new.
  g.setColCount(7);  // new columns get empty entries
  EXPECT_EQ(g.colDataType(6), 0);
  EXPECT_EQ(g.colDataType(4), 'D');
}

TEST_F(GridTest, TitlesFillTheLastFixedRowAndWidenOnly) {
  g.setColWidth(2, 300);
  g.setCell(4, 0, "old");
  // Titles go into the last fixed row, from column 1 on.
  g.setDisplayTitle("^Name,\"Long title\"");
  EXPECT_EQ(g.cell(1, 0), "^Name");
  EXPECT_EQ(g.cell(2, 0), "Long title");
  EXPECT_EQ(g.cell(4, 0), "");    // unlisted titles become empty
  EXPECT_EQ(g.colWidth(1), 64);   // 4 bytes of '@' fit in the default width
  EXPECT_EQ(g.colWidth(2), 300);  // never narrowed
  g.setDisplayTitle("\">A very long column title\"");
  // The 24-byte title, without its '>' prefix, is measured at 7 pixels per byte plus 5: 24 × 7 + 5
  // = 173.
  EXPECT_EQ(g.colWidth(1), 24 * 7 + 5);
}

TEST_F(GridTest, ColumnWidthsAndLinesPerRow) {
  // Items go to columns 1 to 4. An empty item keeps the default 64, "x" reads as 0, and -1 hides
  // the column.
  g.setDisplayColumnW("30,,x,-1");
  EXPECT_EQ(g.colWidth(1), 30);
  EXPECT_EQ(g.colWidth(2), 64);
  EXPECT_EQ(g.colWidth(3), 0);
  EXPECT_EQ(g.colWidth(4), -1);
  g.setDisplayLinesPerRow(10);
  // A count of 10 is not kept; the value read back is 1.
  EXPECT_EQ(g.displayLinesPerRow(), 1);
  g.setRowHeight(3, -1);
  g.setDisplayLinesPerRow(2);
  // Two lines per row double the 18-pixel default height on data rows, giving 36.
  EXPECT_EQ(g.rowHeight(1), 36);
  EXPECT_EQ(g.rowHeight(3), -1);  // hidden rows stay hidden
  // The fixed title row keeps its single-line height.
  EXPECT_EQ(g.rowHeight(0), 18);
}

TEST_F(GridTest, SizesStayWithinTheirLimits) {
  struct Case {
    int set, expected;
  } cases[] = {{-1, -1},
               {-7, -1},
               {0, 0},
               {kMaxCellExtent, kMaxCellExtent},
               {kMaxCellExtent + 1, kMaxCellExtent}};
  // Any negative size folds to -1 (hidden). Anything above kMaxCellExtent is clamped to it.
  for (const Case& k : cases) {
    g.setColWidth(2, k.set);
    g.setRowHeight(2, k.set);
    EXPECT_EQ(g.colWidth(2), k.expected) << k.set;
    EXPECT_EQ(g.rowHeight(2), k.expected) << k.set;
  }
  // An index outside the grid is ignored, and reading it gives 0.
  g.setColWidth(5, 40);  // beyond the grid: no column gets it
  g.setRowHeight(-1, 40);
  EXPECT_EQ(g.colWidth(5), 0);
  EXPECT_EQ(g.rowHeight(-1), 0);
  // A negative default folds to -1, the same as a single row.
  g.setDefaultRowHeight(-3);  // a default resets every row, hidden ones too
  EXPECT_EQ(g.defaultRowHeight(), -1);
  g.setDefaultRowHeight(20);
  EXPECT_EQ(g.rowHeight(2), 20);
  g.setRowCount(8);
  EXPECT_EQ(g.rowHeight(7), 20);  // new rows take the default
}

// A hidden row takes no pixels, not even its grid line; a zero-height row
// keeps its line. Scrolling counts the pixels, not the rows.
TEST_F(GridTest, HiddenRowsTakeNoSpace) {
  // h covers one row at the default height plus its grid line, so the layout can be written in
  // whole rows.
  const int h = g.rowExtent(1);  // the default height and its grid line
  g.setClientSize(400, 4 * h);   // the title and three rows
  EXPECT_EQ(g.lastFullyVisibleRow(), 3);
  g.setRowHeight(2, -1);
  EXPECT_EQ(g.rowExtent(2), 0);
  EXPECT_EQ(g.cellRect(1, 3).top, 2 * h);
  EXPECT_EQ(g.mouseToCell(5, 2 * h + 1).row, 3);
  // With row 2 hidden, rows 1, 3 and 4 fill the three slots under the title.
  EXPECT_EQ(g.lastFullyVisibleRow(), 4);
  g.setRowHeight(2, 0);
  // The extent is 1 because a zero-height row keeps its one-pixel grid line.
  EXPECT_EQ(g.rowExtent(2), 1);
  EXPECT_EQ(g.cellRect(1, 3).top, 2 * h + 1);
  g.setRowHeight(2, h - 1);
  // Rows 3, 4 and 5 then fill the three slots under the title, so row 3 becomes the top row.
  g.focusCell(1, 5, true);  // scrolled so that the last row just fits
  EXPECT_EQ(g.topRow(), 3);
}

// Objects are kept apart from the texts; they must still follow every move
// and resize of the cells.
TEST_F(GridTest, ObjectsTravelWithTheirCells) {
  // A cell has object 0 until one is set.
  EXPECT_EQ(g.object(2, 3), 0);
  g.setCell(2, 3, "x");
  g.setObject(2, 3, 42);
  // Moving row 3 to row 1 carries both its text and its object.
  g.moveRow(3, 1);
  EXPECT_EQ(g.cell(2, 1), "x");
  EXPECT_EQ(g.object(2, 1), 42);
  g.moveColumn(2, 4);
  EXPECT_EQ(g.object(4, 1), 42);
  g.setColCount(7);
  // Shrinking to three rows keeps row 1 with its text and object. Columns 5 and 6, added just
  // above, start with object 0.
  g.setRowCount(3);
  EXPECT_EQ(g.cell(4, 1), "x");
  EXPECT_EQ(g.object(4, 1), 42);
  EXPECT_EQ(g.object(6, 1), 0);
  g.setColTexts(4, {});  // assigning a whole column (row) drops its objects
  EXPECT_EQ(g.object(4, 1), 0);
  g.setObject(1, 2, 5);
  g.setRowTexts(2, {"a"});
  EXPECT_EQ(g.object(1, 2), 0);
}

TEST_F(GridTest, NonSelectableColumnsAreSkippedByKeys) {
  // The unreadable "x" is dropped, but the repeated 2 is kept, as the next line shows.
  g.setNonSelectCol("2,x,2");
  EXPECT_EQ(g.nonSelectCol(), "2,2");
  g.setCol(1);
  EXPECT_TRUE(g.selectNextCol());
  EXPECT_EQ(g.col(), 3);
  EXPECT_TRUE(g.selectPrevCol());
  EXPECT_EQ(g.col(), 1);
  g.setNonSelectCol("2,3,4");
  // With every column to the right of 1 barred, the step fails and the current column stays where
  // it is.
  EXPECT_FALSE(g.selectNextCol());
  EXPECT_EQ(g.col(), 1);
  g.setCol(3);
  EXPECT_EQ(g.col(), 1);  // refused by the rule
  EXPECT_FALSE(g.canSelectCell(4, 1));
  // Only the column rule is checked; row 99 does not make the cell unselectable.
  EXPECT_TRUE(g.canSelectCell(1, 99));

  g.setNonSelectCol("4");
  g.selectable = true;
  g.setSelectableCol(3);
  // With column 4 barred, End stops on column 3 and Home returns to column 1.
  EXPECT_TRUE(g.selectEndCol());
  EXPECT_EQ(g.col(), 3);
  EXPECT_TRUE(g.selectHomeCol());
  EXPECT_EQ(g.col(), 1);
}

TEST_F(GridTest, SelectionMovesTheCursorMarkerAndSkipsHiddenEnds) {
  g.setDisplayCursor(true);
  // The cursor marker '*' is written into column 0 of the current row.
  EXPECT_EQ(g.cell(0, 1), "*");
  g.setRow(3);
  EXPECT_EQ(g.cell(0, 1), "");
  EXPECT_EQ(g.cell(0, 3), "*");
  g.setRowHeight(5, -1);
  g.setRowHeight(4, 0);
  g.setRow(4);  // nothing visible at or below row 4
  // Row 4 has zero height and row 5 is hidden, so the move is refused and row 3 stays current.
  EXPECT_EQ(g.row(), 3);
  g.setRowHeight(5, 18);
  g.setRow(4);
  EXPECT_EQ(g.row(), 4);
}

TEST_F(GridTest, RowScrollStepSnapsToThreeRows) {
  g.setSize(3, 50);
  g.setRowScrollStep(2);
  g.setTopRow(2);  // one line down from the first data row
  // Top rows snap to 1 + k × 3. Passing true rounds up, so 2 becomes 4; passing false rounds down,
  // so 6 becomes 4.
  g.snapTopRow(true);
  EXPECT_EQ(g.topRow(), 4);
  EXPECT_EQ(g.rowScrollStep(), 3);
  g.setTopRow(6);
  g.snapTopRow(false);
  EXPECT_EQ(g.topRow(), 4);
  g.setRowScrollStep(0);
  // A step of 0 reads back as 1.
  EXPECT_EQ(g.rowScrollStep(), 1);
}

TEST_F(GridTest, DraggedColumnsCarryTheirSettings) {
  g.setDisplayDataType("N,C,D,T");
  g.setNonSelectCol("1,3");
  g.setCell(1, 1, "n");
  g.setCellMerge(1);
  // Column 1 is merged, so dropping column 3 there is refused, while moving column 1 to column 3
  // is allowed.
  EXPECT_FALSE(g.canDropColumn(3, 1));  // into the merged columns
  ASSERT_TRUE(g.canDropColumn(1, 3));
  g.moveColumn(1, 3);
  EXPECT_EQ(g.cell(3, 1), "n");
  EXPECT_EQ(g.colDataType(1), 'C');
  EXPECT_EQ(g.colDataType(3), 'N');
  // The old column 1 now sits at 3, and the old column 3 has shifted to 2. The non-selectable list
  // follows both moves.
  EXPECT_EQ(g.nonSelectCol(), "2,3");
}

TEST_F(GridTest, RenumberingWritesTheMarkerIntoTheCurrentRow) {
  g.setRow(2);
  // Counting down from the largest number, padded to three digits. The current row's number gets
  // the '*' prefix.
  g.doRenum(-1, 3);
  EXPECT_EQ(column(0), (std::vector<std::string>{"005", "*004", "003", "002", "001"}));
  g.doRenum(1, 0);
  EXPECT_EQ(column(0), (std::vector<std::string>{"1", "*2", "3", "4", "5"}));
  // Direction 0 clears the numbers but leaves the marker in the current row.
  g.doRenum(0, 0);
  EXPECT_EQ(column(0), (std::vector<std::string>{"", "*", "", "", ""}));
}

TEST_F(GridTest, InsertAndDeleteRows) {
  for (int r = 1; r < 6; ++r) g.setCell(1, r, "r" + std::to_string(r));
  // Row 0 is the fixed row, so nothing can be inserted there.
  EXPECT_FALSE(g.insertRow(0, 0));
  EXPECT_TRUE(g.insertRow(2, 1));
  EXPECT_EQ(column(1), (std::vector<std::string>{"r1", "", "r2", "r3", "r4", "r5"}));
  // Column 0 is renumbered after the insert, so row 3 reads "3".
  EXPECT_EQ(g.cell(0, 3), "3");

  g.setRow(4);
  // Deleting row 2, the empty row inserted above.
  EXPECT_TRUE(g.deleteRow(2, 0, true, false));
  EXPECT_EQ(g.rowCount(), 7);  // Count keeps the row count with an empty last row
  EXPECT_EQ(column(1), (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5", ""}));
  EXPECT_EQ(g.row(), 3);  // the current row moved up with its text

  g.setSize(3, 2);
  g.setCell(1, 1, "only");
  // The grid's only data row cannot be deleted, and its text stays.
  EXPECT_FALSE(g.deleteRow(1, 0, false, false));
  EXPECT_EQ(g.cell(1, 1), "only");
}

TEST_F(GridTest, MoveAndSwapRowsAnswerTrueWhenNothingHappened) {
  for (int r = 1; r < 6; ++r) g.setCell(1, r, std::to_string(r));
  g.setObject(1, 1, 7);
  g.setObject(1, 2, 8);
  // From the fixed row nothing moves, and the call answers true.
  EXPECT_TRUE(g.moveRowTo(0, 3, 0));
  EXPECT_FALSE(g.moveRowTo(1, 4, 1));
  // Moving row 1 to row 4 shifts rows 2 to 4 up by one.
  EXPECT_EQ(column(1), (std::vector<std::string>{"2", "3", "4", "1", "5"}));
  EXPECT_EQ(g.object(1, 4), 0);  // the moved cell loses its object
  // Row 2's object moved up with its row to row 1.
  EXPECT_EQ(g.object(1, 1), 8);
  // Column 0 keeps its plain 1 to 5 numbering.
  EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_FALSE(g.moveRowTo(4, 1, 0));
  EXPECT_EQ(column(1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // Row 9 lies outside the grid, so nothing is swapped and the call answers true.
  EXPECT_TRUE(g.swapRow(1, 9));
  EXPECT_FALSE(g.swapRow(1, 5));
  EXPECT_EQ(column(1), (std::vector<std::string>{"5", "2", "3", "4", "1"}));
}

TEST_F(GridTest, SortOrdersNumbersByValueAndKeepsEqualTextsInOrder) {
  g.setDisplayDataType("N");
  const char* numbers[] = {"1,000", "20", "", "-", "3.5"};
  for (int r = 1; r < 6; ++r) {
    g.setCell(1, r, numbers[r - 1]);
    g.setCell(2, r, std::to_string(r));
    g.setObject(2, r, r);
  }
  // In an 'N' column, "1,000" sorts as 1000. The empty text and "-" come before every number.
  g.sortGrid(1, false, 0);
  EXPECT_EQ(column(1), (std::vector<std::string>{"", "-", "3.5", "20", "1,000"}));
  // The row-number texts in column 2 were moved by the sort, but object 1 is still in row 1.
  EXPECT_EQ(g.object(2, 1), 1);  // objects stay with their row positions
  EXPECT_EQ(g.col(), 1);
  EXPECT_EQ(g.row(), 1);
  g.sortGrid(1, true, 0);
  EXPECT_EQ(column(1), (std::vector<std::string>{"1,000", "20", "3.5", "-", ""}));

  const char* negatives[] = {"-1", "2", "-5", "-0.5", "-1,000"};
  for (int r = 1; r < 6; ++r) g.setCell(1, r, negatives[r - 1]);
  g.sortGrid(1, false, 0);
  // Negative numbers order by value, so -1,000 comes first.
  EXPECT_EQ(column(1), (std::vector<std::string>{"-1,000", "-5", "-1", "-0.5", "2"}));

  const char* texts[] = {"b", "A", "a", "B", "a"};
  for (int r = 1; r < 6; ++r) {
    g.setCell(2, r, texts[r - 1]);
    g.setCell(3, r, std::to_string(r));
  }
  g.sortGrid(2, false, 0);  // case-insensitive, equal texts in row order
  // Equal texts keep their row order: the "A" from row 2, then the "a" from rows 3 and 5. Column 3
  // keeps a record of where each row came from.
  EXPECT_EQ(column(2), (std::vector<std::string>{"A", "a", "a", "b", "B"}));
  EXPECT_EQ(column(3), (std::vector<std::string>{"2", "3", "5", "1", "4"}));
  g.sortGrid(0, false, 0);  // fixed columns do not sort
  EXPECT_EQ(column(3), (std::vector<std::string>{"2", "3", "5", "1", "4"}));
}

TEST_F(GridTest, SortUsesJapaneseCollation) {
  const std::string words[] = {sj("カ"), sj("あ"), "z", sj("か"), "1"};
  for (int r = 1; r < 6; ++r) g.setCell(1, r, words[r - 1]);
  g.sortGrid(1, false, 0);
  // Digits come first, then Latin letters, then kana. あ comes before both forms of ka, and
  // katakana カ comes ahead of hiragana か.
  EXPECT_EQ(column(1), (std::vector<std::string>{"1", "z", sj("あ"), sj("カ"), sj("か")}));
}

TEST_F(GridTest, EmptinessTestsCheckTheirRange) {
  g.setCell(0, 2, "label");
  g.setCell(2, 3, " x ");
  // Text in fixed column 0 does not make the row count as non-empty.
  EXPECT_TRUE(g.isEmptyRow(2));
  EXPECT_FALSE(g.isEmptyRow(3));
  EXPECT_FALSE(g.isEmptyCol(2));
  EXPECT_TRUE(g.isEmptyCol(1));
  try {
    // Fixed row 0 is outside the rows that can be tested, so this throws. The Shift JIS message is
    // converted to UTF-8 for the comparison.
    g.isEmptyRow(0);
    FAIL();
  } catch (const GridError& e) {
    EXPECT_EQ(sjis::toUtf8(e.what()), "調査対象の行は範囲外です。");
  }
  try {
    // Column 5 lies past the last column (4), so this throws.
    g.isEmptyCol(5);
    FAIL();
  } catch (const GridError& e) {
    EXPECT_EQ(sjis::toUtf8(e.what()), "調査対象の列は範囲外です。");
  }
}

TEST_F(GridTest, MergedColumnsCompareEveryCellUpToTheirOwn) {
  const char* rows[][2] = {{"a", "x"}, {"a", "x"}, {"a", "y"}, {"b", "y"}, {"b", "y"}};
  for (int r = 1; r < 6; ++r) {
    g.setCell(1, r, rows[r - 1][0]);
    g.setCell(2, r, rows[r - 1][1]);
  }
  // Columns 1 and 2 are merged. Column 2 matches the row above only when columns 1 and 2 both
  // match.
  g.setCellMerge(2);
  // Row 1 has no data row above it, so it never matches.
  EXPECT_FALSE(g.likeRowAbove(1, 1));
  EXPECT_TRUE(g.likeRowAbove(1, 2));
  EXPECT_TRUE(g.likeRowAbove(1, 3));
  EXPECT_FALSE(g.likeRowAbove(2, 3));
  EXPECT_FALSE(g.likeRowAbove(2, 4));  // column 1 changed
  EXPECT_TRUE(g.likeRowAbove(2, 5));
  g.setCellMerge(-3);
  // A negative merge count reads back as 0.
  EXPECT_EQ(g.mergedCols(), 0);
}

TEST_F(GridTest, AfterLoadingFromItsFormTheGridMarksItsFirstRow) {
  g.setDisplayRenum(1);  // numbers the rows, the marker in the current row
  g.setRow(3);           // takes the marker away (the cursor display is off)
  // Row 1 lacks the marker, so loading moves to row 1, writes "*1" there and turns the cursor
  // display on.
  g.loaded();
  EXPECT_EQ(g.cell(0, 1), "*1");
  EXPECT_EQ(g.row(), 1);
  EXPECT_TRUE(g.displayCursor());
  g.setDisplayCursor(false);
  g.setRow(3);
  g.setCell(0, 1, "*1");
  g.loaded();  // already marked: nothing more happens
  EXPECT_EQ(g.row(), 3);
  EXPECT_FALSE(g.displayCursor());
  GridModel fresh;
  fresh.setNonSelectCol("1");
  fresh.loaded();
  // Column 1 is barred, so the first selectable column, 2, is chosen.
  EXPECT_EQ(fresh.col(), 2);
  EXPECT_EQ(fresh.row(), 1);
  EXPECT_TRUE(fresh.displayCursor());
}

TEST_F(GridTest, SizeLimitsAreRefused) {
  EXPECT_THROW(g.setRowCount(1'000'000'000), GridError);
  EXPECT_THROW(g.setColCount(0), GridError);
  // The refused row count leaves the grid at its 6 rows.
  EXPECT_EQ(g.rowCount(), 6);
  // Five fixed columns would leave no data column.
  EXPECT_THROW(g.setFixedCols(5), GridError);
}

TEST_F(GridTest, LastColumnStretchesAndColSizingMeasuresFormattedText) {
  g.setColWidth(0, 14);
  g.lastColWidth();
  // The last column takes the space left: 400 − 1 − 15 − 3 × 65 = 189. That is the client width,
  // minus column 0 (14 plus its line), minus three columns of 64 plus their lines, minus 1.
  EXPECT_EQ(g.colWidth(4), 400 - 1 - 15 - 3 * 65);
  g.setDisplayDataType("N,D");
  g.setDisplayFormat("#_##0.00,yyyy/mm/dd");
  g.setCell(1, 2, "1234567");
  g.setCell(2, 2, "20240101");
  // Each item names a column, a '/' and a number.
  g.colSizing("1/2,2/0,9/5", 3);
  // The formatted number plus a '/' is 13 bytes: 7 × 13 + 3 + 4 + 4 = 102.
  EXPECT_EQ(g.colWidth(1), 7 * int(std::string("1,234,567.00/").size()) + 3 + 4 + 4);
  EXPECT_EQ(g.colWidth(2), 7 * int(std::string("20240101//").size()) + 3 + 8);
}

}  // namespace
}  // namespace vx::grid
