// The Grid page's own editing on its real grid, offscreen: check-box
// columns toggled by Space and clicks instead of edited, Delete emptying a
// cell, Escape putting back the grid undo text, and Undo in the popup menu.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "../controls/offscreen_app.h"
#include "controls/grid/inplace_edit.h"
#include "controls/grid/vrsl_grid_ex.h"
#include "script/window/grid_page_editing.h"
#include "script/window/grid_page_menu.h"
#include "script/host/page_grid.h"

namespace vx::script {
namespace {

class GridPage : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpPageGrid(grid);
    grid.resize(640, 400);
    grid.model().setColDataType(2, 'K');
    grid.model().setColDataType(3, 'k');
    grid.show();
    grid.activateWindow();
    grid.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
  }
  const std::string& cell(int c, int r) { return grid.model().cell(c, r); }
  void click(int c, int r) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(c, r).center());
  }
  bool editing() const { return grid.model().hasOption(grid::goEditing); }
  // The first character opens the editor, which has the focus from then on.
  void type(const QString& text) {
    QTest::keyClick(&grid, text[0].toLatin1());
    QTest::keyClicks(grid.InplaceEditor(), text.mid(1));
  }

  TVrslGridEx grid;
  GridPageEditing editing_{grid};
  GridPageMenu menu{grid, editing_};
};

TEST_F(GridPage, CheckColumnsAreToggledNotEdited) {
  grid.FocusCell(2, 1, true);
  EXPECT_FALSE(editing());
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_EQ(cell(2, 1), "1");
  EXPECT_FALSE(grid.EditorMode());
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_EQ(cell(2, 1), "");

  // Any text counts as checked, and a click clears it; lower-case k is a
  // check column too.
  grid.model().setCell(3, 2, "x");
  click(3, 2);
  EXPECT_EQ(cell(3, 2), "");
  click(3, 2);
  EXPECT_EQ(cell(3, 2), "1");

  // Text columns switch editing back on: Space opens the editor there.
  click(4, 2);
  EXPECT_TRUE(editing());
  EXPECT_EQ(cell(4, 2), "");
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_TRUE(grid.EditorMode());
}

TEST_F(GridPage, ClicksOnHeadersAndRightClicksToggleNothing) {
  click(2, 0);  // the title over a check column
  EXPECT_EQ(cell(2, 0), "");
  QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.CellRect(2, 3).center());
  EXPECT_EQ(cell(2, 3), "");
}

TEST_F(GridPage, DeleteEmptiesTheCellOnlyOutsideTheEditor) {
  grid.model().setCell(5, 3, "abc");
  grid.FocusCell(5, 3, true);
  QTest::keyClick(&grid, Qt::Key_Delete);
  EXPECT_EQ(cell(5, 3), "");

  grid.model().setCell(5, 3, "abc");
  grid.showEditor();
  ASSERT_TRUE(grid.EditorMode());
  grid.InplaceEditor()->home(false);
  QTest::keyClick(grid.InplaceEditor(), Qt::Key_Delete);
  EXPECT_EQ(cell(5, 3), "bc");  // the editor's own Delete
}

TEST_F(GridPage, EscapeLeavesTheEditorWithTheUndoTextBack) {
  grid.model().setCell(4, 5, "old");
  grid.FocusCell(4, 5, true);
  type("new");
  ASSERT_TRUE(grid.EditorMode());
  EXPECT_EQ(cell(4, 5), "new");
  QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(cell(4, 5), "old");
  EXPECT_TRUE(grid.hasFocus());

  // Leaving the editor by Enter makes the edited text the undo text.
  grid.model().enterNextCell = false;
  type("kept");
  QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
  ASSERT_FALSE(grid.EditorMode());
  grid.model().setCell(4, 5, "changed by a script");
  QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cell(4, 5), "kept");
}

}  // namespace
}  // namespace vx::script
