// TVrslGridEx on real widgets, offscreen: painting of the display language,
// the editor's keys and filters, navigation past non-selectable columns,
// dragging, the input method and block copying.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "../offscreen_app.h"
#include "controls/grid/inplace_edit.h"
#include "controls/grid/vrsl_grid_ex.h"
#include "text/sjis.h"

namespace vx {
namespace {

using grid::GridOptions;

class GridWidget : public ::testing::Test {
 protected:
  // The 5 × 8 grid is shown, activated and focused, with editing on. processEvents lets the window
  // settle before keys and paints are sent.
  void SetUp() override {
    g.resize(420, 220);
    g.model().setSize(5, 8);
    GridOptions o = g.model().options();
    g.model().setOptions(o.set(grid::goEditing));
    g.show();
    g.activateWindow();
    g.setFocus();
    QApplication::processEvents();
  }
  // Renders the viewport into an image for pixel checks.
  QImage shot() {
    QImage img(g.viewport()->size(), QImage::Format_RGB32);
    g.viewport()->render(&img);
    return img;
  }
  QPoint centre(int c, int r) { return g.CellRect(c, r).center(); }
  TVrslGridEx g;
};

TEST_F(GridWidget, RowsTakeTheColourOfTheirNumberInColumnZero) {
  g.model().setDisplayDataType("C,C");
  // Slot 0 (even rows) gets red and slot 1 (odd rows) gets lime.
  g.model().setDisplayColors("clRed,clLime,clNone");
  g.model().setCell(0, 2, "1");
  g.model().setCell(0, 3, "2");
  g.model().setCell(0, 4, "*3");
  const QImage img = shot();
  const QRect odd = g.CellRect(1, 2), even = g.CellRect(1, 3), marked = g.CellRect(2, 4);
  EXPECT_EQ(img.pixelColor(odd.right() - 2, odd.top() + 2), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(even.right() - 2, even.top() + 2), QColor(255, 0, 0));
  // The number after the '*' still decides the colour, so row "*3" is odd and lime.
  EXPECT_EQ(img.pixelColor(marked.right() - 2, marked.top() + 2), QColor(0, 255, 0));
  const QRect plain = g.CellRect(3, 2);  // an untyped column is the base grid's
  EXPECT_EQ(img.pixelColor(plain.right() - 2, plain.top() + 2), g.Color());
}

TEST_F(GridWidget, FixedCellsTakeTheGradientAndTitlesTheirUnderline) {
  g.model().setRowHeight(0, 30);
  g.model().gradientFillFixedCell = true;
  g.model().fixedGradStartColor = clWhite;
  g.model().fixedGradEndColor = clBlack;
  g.model().setDisplayColumnFixedBorder("2");
  g.model().setRowColor(grid::kColorFixedBorder, 0x0000FF);
  g.model().setDisplayTitle("^A,^B");
  const QImage img = shot();
  const QRect title = g.CellRect(1, 0);
  // The gradient runs from white at the top of the fixed cell to black at the bottom.
  EXPECT_GT(img.pixelColor(title.right() - 2, title.top() + 1).lightness(), 200);
  EXPECT_LT(img.pixelColor(title.right() - 2, title.bottom()).lightness(), 60);
  const QRect bordered = g.CellRect(2, 0);
  // Only column 2 is listed for the fixed border, and it is drawn in the border slot's colour,
  // red.
  EXPECT_EQ(img.pixelColor(bordered.left() + 4, bordered.bottom() - 1), QColor(255, 0, 0));
  EXPECT_NE(img.pixelColor(title.left() + 4, title.bottom() - 1), QColor(255, 0, 0));
}

TEST_F(GridWidget, CheckBoxesAreCheckedByAnyText) {
  g.model().setDisplayDataType("K,K,K");
  g.model().setCell(1, 1, "0");
  g.model().setCell(2, 1, "");
  g.model().setCell(3, 1, "x");
  // Moving to column 4 keeps the three compared boxes out of the current cell.
  g.model().setCol(4);
  const QImage img = shot();
  auto box = [&](int c) { return img.copy(g.CellRect(c, 1)); };
  EXPECT_NE(box(1), box(2));
  // "0" checks the box just as "x" does; only empty text leaves it unchecked.
  EXPECT_EQ(box(1), box(3));
}

TEST_F(GridWidget, DisplayTextsPassThroughTheColourEvent) {
  g.model().setDisplayDataType("N,D,T");
  g.model().setDisplayFormat("#_##0,yyyy/mm/dd");
  g.model().setCell(1, 1, "1234.5");
  g.model().setCell(2, 1, "20240115");
  g.model().setCell(3, 1, "0930");
  std::map<int, std::string> shown;
  g.OnDrawCellColor = [&](int c, int r, const QRect&, TGridDrawState, QPainter&,
                          std::string& text) {
    if (r == 1) shown[c] = text;
  };
  shot();
  // The '#_##0' format rounds 1234.5 to 1,235.
  EXPECT_EQ(shown[1], "1,235");
  EXPECT_EQ(shown[2], "2024/01/15");
  EXPECT_EQ(shown[3], "09:30");
}

TEST_F(GridWidget, EscRestoresTheTextTheEditorStartedWith) {
  g.model().setCell(1, 1, "before");
  QTest::keyClick(&g, Qt::Key_X);
  ASSERT_TRUE(g.EditorMode());
  QTest::keyClicks(g.InplaceEditor(), "yz");
  // Typing X opens the editor with that character. Each keystroke writes through to the cell at
  // once.
  EXPECT_EQ(g.model().cell(1, 1), "xyz");
  QTest::keyClick(g.InplaceEditor(), Qt::Key_Escape);
  EXPECT_EQ(g.InplaceEditor()->text(), "before");
  EXPECT_EQ(g.model().cell(1, 1), "before");
}

TEST_F(GridWidget, AllowKeysFiltersCharactersAboveSpace) {
  QTest::keyClick(&g, Qt::Key_F2);
  ASSERT_TRUE(g.EditorMode());
  g.InplaceEditor()->AllowKeys = "0123456789";
  QTest::keyClicks(g.InplaceEditor(), "1a 2");
  // The filter lets the space through but drops the letter.
  EXPECT_EQ(g.InplaceEditor()->text(), "1 2");
}

TEST_F(GridWidget, EnterMovesToTheNextSelectableColumnWithoutWrapping) {
  g.model().setNonSelectCol("2");
  QTest::keyClick(&g, Qt::Key_F2);
  QTest::keyClick(g.InplaceEditor(), Qt::Key_Return);
  EXPECT_FALSE(g.EditorMode());
  // Enter closes the editor and steps over barred column 2.
  EXPECT_EQ(g.Col(), 3);
  QTest::keyClick(&g, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(g.Col(), 1);
  g.model().setCol(4);
  QTest::keyClick(&g, Qt::Key_Return);
  // Column 4 is the last one: Enter neither wraps nor changes the row.
  EXPECT_EQ(g.Col(), 4);
  EXPECT_EQ(g.Row(), 1);
}

TEST_F(GridWidget, ArrowKeysSkipNonSelectableColumns) {
  g.model().setNonSelectCol("2");
  QTest::keyClick(&g, Qt::Key_Right);
  EXPECT_EQ(g.Col(), 3);
  QTest::keyClick(&g, Qt::Key_Left);
  EXPECT_EQ(g.Col(), 1);
  g.model().setNonSelectCol("2,3,4");
  QTest::keyClick(&g, Qt::Key_Right);
  // With every column to the right barred, Right and End leave the column at 1.
  EXPECT_EQ(g.Col(), 1);
  QTest::keyClick(&g, Qt::Key_End);
  EXPECT_EQ(g.Col(), 1);
}

TEST_F(GridWidget, ColumnsCannotBeDroppedIntoMergedColumns) {
  GridOptions o = g.model().options();
  g.model().setOptions(o.set(grid::goColMoving));
  g.model().setCell(3, 1, "third");
  g.model().setCellMerge(2);
  QTest::mousePress(g.viewport(), Qt::LeftButton, {}, centre(3, 0));
  QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, centre(1, 0));
  // The drop falls on column 1 inside the merged block, so it is refused and the text stays.
  EXPECT_EQ(g.model().cell(3, 1), "third");
  QTest::mousePress(g.viewport(), Qt::LeftButton, {}, centre(3, 0));
  QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, centre(4, 0));
  EXPECT_EQ(g.model().cell(4, 1), "third");
}

TEST_F(GridWidget, RowsMoveByDraggingTheirHeaderOutsideTheSelection) {
  GridOptions o = g.model().options();
  g.model().setOptions(o.set(grid::goRowMoving));
  g.model().setCell(1, 1, "first");
  g.model().setCell(1, 3, "third");
  QTest::mousePress(g.viewport(), Qt::LeftButton, {}, centre(0, 3));  // not in the selection
  QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, centre(0, 4));
  // The press starts outside the selection (the current row is 1), so nothing moves.
  EXPECT_EQ(g.model().cell(1, 3), "third");
  QTest::mousePress(g.viewport(), Qt::LeftButton, {}, centre(0, 1));
  QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, centre(0, 4));
  EXPECT_EQ(g.model().cell(1, 4), "first");
  // Row 1 moves to row 4, and rows 2 to 4 shift up, which brings "third" to row 2.
  EXPECT_EQ(g.model().cell(1, 2), "third");
}

// Dragging a header border sizes its column (row) from where the press
// began; a drag past the opposite border stops at 0, which still shows the
// grid line, unlike a hidden (-1) row.
TEST_F(GridWidget, HeaderBordersSizeColumnsAndRowsByDragging) {
  const QRect title = g.CellRect(2, 0), header = g.CellRect(0, 3);
  auto drag = [&](QPoint from, QPoint by) {
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(g.viewport(), from + by);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, from + by);
  };
  drag({title.right() - 1, title.center().y()}, {30, 0});
  EXPECT_EQ(g.model().colWidth(2), 64);  // without goColSizing the border is no handle

  GridOptions o = g.model().options();
  g.model().setOptions(o.set(grid::goColSizing).set(grid::goRowSizing));
  QTest::mousePress(g.viewport(), Qt::LeftButton, {}, {title.right() - 1, title.center().y()});
  // With goColSizing on, pressing just inside the title's right border starts a column sizing.
  EXPECT_EQ(g.GridState(), TGridState::gsColSizing);
  QTest::mouseMove(g.viewport(), {title.right() + 29, title.center().y()});
  // Moving 30 pixels from the press point widens column 2 from 64 to 94.
  EXPECT_EQ(g.model().colWidth(2), 94);
  QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, {title.right() + 29, title.center().y()});
  EXPECT_EQ(g.GridState(), TGridState::gsNormal);
  drag({g.CellRect(2, 0).right() - 1, title.center().y()}, {-200, 0});
  // Dragging far past the left border stops the width at 0.
  EXPECT_EQ(g.model().colWidth(2), 0);

  drag({header.center().x(), header.bottom() - 1}, {0, 12});
  EXPECT_EQ(g.model().rowHeight(3), g.model().defaultRowHeight() + 12);
  // Row 4 moves down by exactly the 12 added pixels.
  EXPECT_EQ(g.CellRect(1, 4).top(), header.bottom() + 1 + 12 + g.model().gridLineWidth());
  // A data cell's border is no handle: the drag selects from that cell on.
  const QRect data = g.CellRect(3, 2);
  drag({data.right() - 1, data.center().y()}, {30, 0});
  EXPECT_EQ(g.model().colWidth(3), 64);
  EXPECT_EQ(g.model().selection().left, 3);
  // The drag from column 3 selects columns 3 and 4 instead of sizing column 3.
  EXPECT_EQ(g.model().selection().right, 4);
}

TEST_F(GridWidget, HiddenRowsTakeNoSpaceAndAreSteppedOver) {
  const int rowTwoTop = g.CellRect(1, 2).top();
  g.model().setRowHeight(2, -1);
  EXPECT_TRUE(g.CellRect(1, 2).isEmpty() || g.CellRect(1, 2).height() == 0);
  // Row 3 takes the top that row 2 had.
  EXPECT_EQ(g.CellRect(1, 3).top(), rowTwoTop);  // grid line included
  EXPECT_EQ(g.MouseToCell(10, rowTwoTop + 2).row, 3);
  QTest::keyClick(&g, Qt::Key_Down);
  // Down from row 1 steps over hidden row 2.
  EXPECT_EQ(g.Row(), 3);
  QTest::keyClick(&g, Qt::Key_Up);
  EXPECT_EQ(g.Row(), 1);
  const QImage img = shot();  // nothing of the hidden row is painted
  // The pixel in row 3 shows the base colour, with no trace of row 2 painted into it.
  EXPECT_EQ(img.pixelColor(g.CellRect(3, 3).center()), g.Color());
}

TEST_F(GridWidget, CompositionOpensTheEditorAndReportsTheReading) {
  QString kanji, reading, text;
  g.OnGetFurigana = [&](const QString& f, const QString& k, const QString& t) {
    reading = f;
    kanji = k;
    text = t;
  };
  QInputMethodEvent preedit(QString::fromUtf8("かんじ"), {});
  // The preedit text opens the editor before anything is committed.
  QCoreApplication::sendEvent(&g, &preedit);
  ASSERT_TRUE(g.EditorMode());
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("漢字"));
  QCoreApplication::sendEvent(g.InplaceEditor(), &commit);
  EXPECT_EQ(kanji, QString::fromUtf8("漢字"));
  EXPECT_EQ(reading, QString::fromUtf8("かんじ"));
  EXPECT_EQ(text, QString::fromUtf8("漢字"));
  // The committed text is stored in the cell as Shift JIS.
  EXPECT_EQ(g.model().cell(1, 1), sjis::fromUtf8("漢字"));
}

TEST_F(GridWidget, CtrlCCopiesACellOrABlockAsTabSeparatedLines) {
  g.model().setCell(1, 1, "a");
  g.model().setCell(2, 1, "b");
  g.model().setCell(1, 2, "c");
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  // With a single cell selected, only that cell's text is copied.
  EXPECT_EQ(QApplication::clipboard()->text(), "a");
  g.model().focusCell(2, 2, false);
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  // Cells in a row are joined by tabs and rows by newlines. The empty cell at (2,2) leaves a
  // trailing tab.
  EXPECT_EQ(QApplication::clipboard()->text(), "a\tb\nc\t");
}

TEST_F(GridWidget, WheelScrollingSnapsWithRowScrollStep) {
  g.model().setRowCount(100);
  g.model().setRowScrollStep(2);
  QWheelEvent wheel(QPointF(50, 50), g.viewport()->mapToGlobal(QPointF(50, 50)), {},
                    QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
  // One wheel notch down, starting from the first data row.
  QCoreApplication::sendEvent(g.viewport(), &wheel);
  EXPECT_EQ(g.TopRow(), 4);
  // As in the model test, a step of 2 reads back as 3, and the top row snaps to 4.
  EXPECT_EQ(g.model().rowScrollStep(), 3);
}

}  // namespace
}  // namespace vx
