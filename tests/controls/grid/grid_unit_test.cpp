// The grid's script unit: a script fills, formats, sorts and inspects a grid
// bound through the engine, and grid errors stop the script with their text.
#include <QApplication>
#include <gtest/gtest.h>

#include "../offscreen_app.h"
#include "controls/grid/inplace_edit.h"
#include "controls/grid/vrsl_grid_ex.h"
#include "script/graphics/graphics_unit.h"
#include "script/grid/grid_unit.h"
#include "text/sjis.h"

namespace vx::script {
namespace {

// The script's Grid variable is bound to handle, which points at grid; Writeln appends to output.
struct GridScript {
  TVrslGridEx grid;
  GridObject handle{&grid};
  pascal::Engine engine;
  std::vector<std::string> output;

  GridScript() {
    grid.resize(300, 200);
    // The compile hook registers both units and Writeln and declares Grid. The object is bound
    // only in the execute hook, so each run binds Grid afresh.
    engine.onCompile = [this](pascal::Engine& e) {
      registerGraphicsUnit(e);
      registerGridUnit(e);
      e.addFunction("procedure Writeln(s: String);",
                    [this](pascal::Call& k) { output.push_back(k.string(0)); });
      e.addVariable("Grid", "TVrslGridEx");
    };
    engine.onExecute = [this](pascal::Engine& e) { e.bindObject("Grid", &handle); };
  }
  // The output lines joined by '|', or what stopped the script.
  std::string run(const std::string& source) {
    output.clear();
    engine.setScriptText(source);
    // A failed compile reports only the first message, and the script is not executed.
    if (!engine.compile()) return "compile: " + engine.messages().front().formatted();
    const bool ok = engine.execute();
    std::string out;
    for (const auto& l : output) out += (out.empty() ? "" : "|") + l;
    // When the script stops with an error, the lines written before it are kept and the error
    // message is appended.
    return ok ? out : out + "|error: " + engine.runtimeError().message;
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
  // Chr(Ord('e') − i) fills d, c, b, a. The sort brings the "a"/4000 row to row 1. The merge of -2
  // reads back as 0. DoRenum pads to two digits and marks current row 1. CellRect(0,0) is 14
  // pixels wide.
  EXPECT_EQ(out, ",a,4000,|0 N #_##0|1 1|,*01,02,03,04|rows ok|14") << out;
  EXPECT_EQ(s.grid.model().displayDataType(), "\"\",\"N\",\"\"");
  // Insert succeeds and deleting row 0 fails, so five rows grow to six.
  EXPECT_EQ(s.grid.model().rowCount(), 6);
}

TEST(GridUnit, GridErrorsStopTheScriptWithTheirMessage) {
  GridScript s;
  std::string out = s.run(
      "begin Grid.ColCount := 3; Writeln('a'); if Grid.IsEmptyRow(0) then Writeln('b'); end.");
  // The 'a' written before the error is kept, and the range message ends the script.
  EXPECT_EQ(sjis::toUtf8(out), "a|error: 調査対象の行は範囲外です。");
  out = s.run("begin Grid.RowCount := 2000000000; end.");
  EXPECT_NE(sjis::toUtf8(out).find("error: グリッドの大きさ 3 x 2000000000"), std::string::npos)
      << out;
  // The refused size leaves the row count at its previous value, 5.
  EXPECT_EQ(s.grid.model().rowCount(), 5);
}

TEST(GridUnit, EditorMembersReachTheLiveEditor) {
  GridScript s;
  grid::GridOptions o = s.grid.model().options();
  // goEditing is turned on so that setting EditorMode can open the in-place editor.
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
  // The editor opens on cell 1,1. Hiding it turns EditorMode off.
  EXPECT_EQ(out, "no editor yet|1,1|hidden");
  // The character set '0'..'9' reaches the live editor as the string of those digits.
  EXPECT_EQ(s.grid.InplaceEditor()->AllowKeys, "0123456789");
}

}  // namespace
}  // namespace vx::script
