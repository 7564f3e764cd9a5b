// The grid's script unit: a script fills, formats, sorts and inspects a grid
// bound through the engine, and grid errors stop the script with their text.
#include <gtest/gtest.h>

#include "../controls/offscreen_app.h"
#include "controls/grid/inplace_edit.h"
#include "controls/grid/vrsl_grid_ex.h"
#include "session_harness.h"
#include "text/sjis.h"

namespace vx::script {
namespace {

// The Grid page's grid as scripts reach it through the variable Grid.
struct GridScript {
  test::SessionHarness harness;
  TVrslGridEx& grid = *harness.session.surfaces().grid();
  test::SessionHarness::Result last;

  // The output lines joined by '|', or with what stopped the script.
  std::string run(const std::string& source) {
    last = harness.run(sjis::toUtf8(source));
    std::string out = last.out;
    if (!out.empty()) out.pop_back();
    for (char& c : out)
      if (c == '\n') c = '|';
    out = sjis::fromUtf8(out);
    return last.outcome == RunOutcome::RuntimeError ? out + "|error: " + last.error : out;
  }
};

TEST(GridUnit, AScriptFillsFormatsAndSortsTheGrid) {
  GridScript s;
  const std::string out = s.run(
      "var i: Integer; r: TRect;\n"
      "begin\n"
      "  Grid.ColCount := 4; Grid.RowCount := 5;\n"
      "  Grid.SetCellMerge(-2);\n"
      "  Grid.ColDataType[2] := 'N';\n"
      "  Grid.ColDataFormat[2] := '#_##0';\n"
      "  for i := 1 to 4 do begin\n"
      "    Grid.Cells[1, i] := Chr(Ord('e') - i);\n"
      "    Grid.Cells[2, i] := IntToStr(i * 1000);\n"
      "  end;\n"
      "  Grid.Objects[0, 2] := 1;\n"
      "  Grid.SortGrid(1, False, 0);\n"
      "  Writeln(Grid.Rows[1]);\n"
      "  Writeln(IntToStr(Grid.GetCellMerge) + ' ' + Grid.GetColTypeChar(2) + ' ' + "
      "Grid.ColDataFormat[2]);\n"
      "  Writeln(IntToStr(Grid.Objects[0, 2]) + ' ' + IntToStr(Grid.Row));\n"
      "  Grid.DoRenum(1, 2);\n"
      "  Writeln(Grid.Cols[0]);\n"
      "  if Grid.InsertRow(2, 1) and not Grid.DeleteRow(0, 0, False, False) then Writeln('rows "
      "ok');\n"
      "  r := Grid.CellRect(0, 0);\n"
      "  Writeln(IntToStr(r.Right - r.Left));\n"
      "end.\n");
  EXPECT_EQ(out, ",a,4000,|0 N #_##0|1 1|,*01,02,03,04|rows ok|51") << out;
  // The page's columns are typed "C" until a script types them.
  EXPECT_EQ(s.grid.model().displayDataType(), "\"C\",\"N\",\"C\"");
  EXPECT_EQ(s.grid.model().rowCount(), 6);
}

TEST(GridUnit, GridErrorsStopTheScriptWithTheirMessage) {
  GridScript s;
  std::string out = s.run(
      "begin Grid.ColCount := 3; Writeln('a'); if Grid.IsEmptyRow(0) then Writeln('b'); end.");
  EXPECT_EQ(sjis::toUtf8(out), "a|error: 調査対象の行は範囲外です。");
  out = s.run("begin Grid.RowCount := 2000000000; end.");
  EXPECT_NE(sjis::toUtf8(out).find("error: グリッドの大きさ 3 x 2000000000"), std::string::npos)
      << out;
  EXPECT_EQ(s.grid.model().rowCount(), 201) << "the page's rows stay";
  EXPECT_EQ(s.last.exceptionClass, "Exception");
}

// A grid routine's failure keeps its own class: a script exception raised
// inside passes through, a file failure says which way the file failed.
TEST(GridUnit, GridFailuresReachTheScriptAsTheirOwnClass) {
  GridScript s;
  struct Case {
    const char* statement;
    const char* exceptionClass;
  };
  for (const Case& c : {
           Case{"TMyInplaceEdit(TObject(Grid)).Hide", "EAccessViolation"},
           Case{"Grid.SaveToFile('/nonexistent-folder/grid.txt')", "EFCreateError"},
           Case{"Grid.LoadFromFile('/nonexistent-folder/grid.txt', False)", "EFOpenError"},
       }) {
    s.run(std::string("begin ") + c.statement + "; end.");
    EXPECT_EQ(s.last.outcome, RunOutcome::RuntimeError) << c.statement;
    EXPECT_EQ(s.last.exceptionClass, c.exceptionClass) << c.statement << ": " << s.last.error;
  }
}

TEST(GridUnit, EditorMembersReachTheLiveEditor) {
  GridScript s;
  grid::GridOptions o = s.grid.model().options();
  s.grid.model().setOptions(o.set(grid::goEditing));
  const std::string out = s.run(
      "begin\n"
      "  if Grid.IEditor = nil then Writeln('no editor yet');\n"
      "  Grid.EditorMode := True;\n"
      "  Grid.IEditor.AllowKeys := ['0'..'9'];\n"
      "  Writeln(IntToStr(Grid.IEditor.CurrCol) + ',' + IntToStr(Grid.IEditor.CurrRow));\n"
      "  Grid.IEditor.Hide;\n"
      "  if not Grid.EditorMode then Writeln('hidden');\n"
      "end.\n");
  EXPECT_EQ(out, "no editor yet|1,1|hidden");
  EXPECT_EQ(s.grid.InplaceEditor()->AllowKeys, "0123456789");
}

}  // namespace
}  // namespace vx::script
