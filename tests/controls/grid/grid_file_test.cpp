// The grid text file: what a save writes and a load restores, and loads of
// files the grid refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/file_error.h"
#include "controls/grid/grid_text_file.h"
#include "text/sjis.h"

namespace vx::grid {
namespace {

// Builds a 4 by 6 grid that touches each setting the text file carries. It serves both as the
// saved reference and as the text source in later tests.
GridModel filledGrid() {
  GridModel g;
  g.setClientSize(500, 300);
  g.setSize(4, 6);
  g.setDisplayTitle("^Name,>Amount,Date");
  g.setDisplayDataType("C,N,D");
  g.setDisplayFormat("<,>#_##0,yy/mm/dd");
  g.setDisplayColors("clRed");
  g.setDisplayColumnFixedBorder("1,3");
  g.setDisplayLinesPerRow(1);
  g.setColWidth(2, 90);
  // A height of -1 must come back unchanged after a load.
  g.setRowHeight(3, -1);
  g.setOptions(GridOptions().set(goEditing).set(goRowSelect));
  g.totalFontStyle = FontStyles().set(fsItalic);
  g.look.hint = "hint";
  g.look.tag = 5;
  g.look.fontName = "IPAPGothic";
  // This cell holds a comma and quotes, so saving and loading must quote and unquote it.
  g.setCell(1, 1, sjis::fromUtf8("りんご, \"赤\""));
  g.setCell(2, 1, "1200");
  g.setCell(3, 5, "20240115");
  g.setCell(0, 2, "2");
  return g;
}

TEST(GridTextFile, WritesTheNamedLinesInOrder) {
  const std::string text = gridText(filledGrid());
  // The first line before CRLF is the object header with its version.
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "object grdGrid: TVrslGridEx version:1.0");
  // Each setting is its own line, indented by two spaces and ended by CRLF.
  for (const char* line :
       {"  Count = 4,6\r\n", "  Fixed = clBtnFace,1,1\r\n", "  ColWidths = 64,14,64,90,64\r\n",
        "  RowHeights = 18,18,3\r\n", "  Options = [Editing,RowSelect]\r\n",
        "  ScrollBars = Both\r\n", "  Hint = hint,False\r\n", "  Tag = 5\r\n",
        "  DspColumnFB = 1,3\r\n", "  TotalFontStyle = [Italic]\r\n",
        "  R[0] = ,^Name,>Amount,Date\r\n",
        "  Font = SHIFTJIS_CHARSET,clWindowText,-12,IPAPGothic,Default,9,[]\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // The file ends with the 15-character closing line.
  EXPECT_EQ(text.substr(text.size() - 15), "end //grdGrid\r\n");
}

TEST(GridTextFile, ALoadRestoresWhatASaveWrote) {
  const GridModel saved = filledGrid();
  GridModel loaded;
  loaded.setClientSize(500, 300);
  loaded.look.hint = "kept";
  // With false, the bounds in the text are not applied.
  applyGridText(loaded, gridText(saved), false);
  EXPECT_EQ(loaded.colCount(), 4);
  EXPECT_EQ(loaded.rowCount(), 6);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(loaded.rowTexts(r), saved.rowTexts(r)) << r;
  for (int c = 0; c < 4; ++c) EXPECT_EQ(loaded.colWidth(c), saved.colWidth(c)) << c;
  EXPECT_EQ(loaded.rowHeight(3), -1);
  EXPECT_EQ(loaded.rowHeight(2), 18);
  EXPECT_EQ(loaded.displayDataType(), saved.displayDataType());
  EXPECT_EQ(loaded.displayFormat(), saved.displayFormat());
  EXPECT_EQ(loaded.colDataType(2), 'N');
  EXPECT_EQ(loaded.displayColors(), saved.displayColors());
  EXPECT_EQ(loaded.displayColumnFixedBorder(), "1,3");
  EXPECT_EQ(loaded.options(), saved.options());
  EXPECT_EQ(loaded.totalFontStyle, saved.totalFontStyle);
  EXPECT_EQ(loaded.look.fontName, "IPAPGothic");
  // Hint, tab and tag are not read, so the grid keeps its own hint and the tag stays 0.
  EXPECT_EQ(loaded.look.hint, "kept");  // hint, tab and tag are not read
  EXPECT_EQ(loaded.look.tag, 0);
  const std::string again = gridText(loaded), first = gridText(saved);
  // Because of those unread lines, the texts are compared only from the Position line onward.
  EXPECT_EQ(again.substr(again.find("  Position")), first.substr(first.find("  Position")));
}

TEST(GridTextFile, PositionNeedsFourItems) {
  GridModel g = filledGrid();
  g.setCol(2);
  g.setRow(4);
  std::string text = gridText(g);
  GridModel four;
  // Four Position items restore the column 2 and row 4.
  applyGridText(four, text, false);
  EXPECT_EQ(four.col(), 2);
  EXPECT_EQ(four.row(), 4);
  const auto at = text.find("  Position = ");
  text.replace(at, text.find("\r\n", at) - at, "  Position = 1,1,2");
  GridModel three;
  // With only three items the line is ignored, and the position stays at 1,1.
  applyGridText(three, text, false);
  EXPECT_EQ(three.col(), 1);
  EXPECT_EQ(three.row(), 1);
}

TEST(GridTextFile, BoundsApplyOnlyWithSize) {
  GridModel g;
  applyGridText(g, gridText(filledGrid()), false);
  EXPECT_EQ(g.look.width, 320);
  std::string text = gridText(filledGrid());
  // The saved bounds read 0,0,320,120; they are swapped for 5,6,700,800.
  text.replace(text.find("0,0,320,120"), 11, "5,6,700,800");
  // With true, the width and height from the bounds are taken, while left stays 0.
  applyGridText(g, text, true);
  EXPECT_EQ(g.look.width, 700);
  EXPECT_EQ(g.look.height, 800);
  EXPECT_EQ(g.look.left, 0);
}

TEST(GridTextFile, RefusedFilesLeaveAUsableGrid) {
  // clang-format off
  const char* bad[] = {
      "",                                                         // no Count
      "Color = clWindow\nCount = 1000000000,1000000000\n",        // absurd size
      "Color = clWindow\nCount = 3,100000000\n",
      "Color = clWindow\nCount = x,3\n",
      "Color = nonsense\nCount = 3,3\n",
      "Color = clWindow\nCount = 3,3\nFixed = clBtnFace,3,1\n",    // as many fixed as all columns
  };
  // clang-format on
  for (const char* text : bad) {
    GridModel g;
    // Each text here must throw GridError: no Count, sizes outside the cell limit, a count that is
    // not a number, an unknown colour, and as many fixed columns as there are columns.
    EXPECT_THROW(applyGridText(g, text, false), GridError) << text;
    // After a refused load the grid still takes and returns cells.
    g.setCell(1, 1, "still works");
    EXPECT_EQ(g.cell(1, 1), "still works");
  }
  GridModel g;
  try {
    // The message states the requested size and the allowed range of 1 to 10000000 cells.
    applyGridText(g, "Color = clWindow\nCount = 1000000000,1000000000\n", false);
  } catch (const GridError& e) {
    EXPECT_EQ(
        sjis::toUtf8(e.what()),
        "グリッドの大きさ 1000000000 x 1000000000 は 1 から 10000000 セルの範囲を外れています。");
  }
}

TEST(GridTextFile, FileErrorsReachTheCaller) {
  const auto dir = std::filesystem::temp_directory_path() / "vx_grid_file_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "grid.txt";
  // This round trip goes through a real file in a private temp directory.
  saveGridFile(filledGrid(), path);
  GridModel g;
  loadGridFile(g, path, false);
  EXPECT_EQ(g.cell(2, 1), "1200");
  // A missing file raises files::FileError, not GridError.
  EXPECT_THROW(loadGridFile(g, dir / "missing.txt", false), files::FileError);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vx::grid
