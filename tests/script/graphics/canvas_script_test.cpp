// Canvases under scripts: a grid's canvas draws only while that grid
// paints, each grid has its own, a canvas kept past painting or past its
// grid is a script error and never a crash, and a bitmap's canvas draws
// into its image at any time.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "controls/grid/vrsl_grid_ex.h"
#include "controls/offscreen_app.h"
#include "pascal/script_host.h"
#include "script/graphics/graphics_unit.h"
#include "script/grid/grid_unit.h"
#include "text/sjis.h"

namespace vx::script {
namespace {

// Appended after the statement inside a try: it catches any exception and prints its class and
// message, so the expected output records each error while the script carries on.
constexpr const char* kCatch =
    "except on E: Exception do Writeln(E.ClassName + ': ' + E.Message); end;\n";

// grid lives on the heap so that DeleteGrid can destroy it partway through a run while handle
// still points at it; grid2 lives as long as the fixture.
class CanvasScriptTest : public ::testing::Test {
 protected:
  CanvasScriptTest() {
    // Both grids get the same size and 3 by 3 cells, so each has a cell (1, 1) to paint.
    for (auto* g : {grid.get(), &grid2}) {
      g->resize(300, 200);
      g->model().setColCount(3);
      g->model().setRowCount(3);
    }
    // Declarations are added before the script compiles, so Grid, Grid2 and DeleteGrid are known
    // by name; the objects behind them are bound later, at execution.
    host.extraDeclarations = [this](pascal::Engine& e) {
      registerGraphicsUnit(e);
      registerGridUnit(e);
      e.addVariable("Grid", "TVrslGridEx");
      e.addVariable("Grid2", "TVrslGridEx");
      // After this reset, handle still holds the address of the destroyed grid; the tests expect
      // the canvas to report a script error instead of touching it.
      e.addFunction("procedure DeleteGrid;", [this](pascal::Call&) { grid.reset(); });
    };
    // Runs on every execution, so each run's Grid and Grid2 refer to the two handles.
    host.engine.onExecute = [this](pascal::Engine& e) {
      e.bindObject("Grid", &handle);
      e.bindObject("Grid2", &handle2);
    };
  }
  std::string run(const std::string& source) { return host.run(source); }

  // Declared before handle, and members are initialised in declaration order, so grid.get() is
  // already valid when handle is built; the same holds for grid2 and handle2.
  std::unique_ptr<TVrslGridEx> grid = std::make_unique<TVrslGridEx>();
  TVrslGridEx grid2;
  GridObject handle{grid.get()};
  GridObject handle2{&grid2};
  // Declared last, so it is destroyed first, before the grids and handles its bindings refer to.
  pascal::test::ScriptHost host;
};

// Outside painting, style properties can still be read and written (c.Brush.Color reads back as
// 255), Pixels reads -1, and every drawing call raises EInvalidOperation. After DeleteGrid, the
// same canvas still raises rather than reaching the freed grid, and Grid.Canvas still returns the
// same canvas object.
TEST_F(CanvasScriptTest, DrawingOutsidePaintingIsAScriptErrorEvenAfterTheGridIsGone) {
  const std::string out = run(std::string("var c: TCanvas;\nbegin\n") +
                              "  c := Grid.Canvas;\n"
                              "  c.Brush.Color := clRed;\n"
                              "  Writeln(IntToStr(c.Brush.Color) + ' ' + IntToStr(c.Pixels[1, 1]));\n"
                              "  try c.FillRect(Rect(0, 0, 10, 10)); " + kCatch +
                              "  try GradientFillCanvas(c, clRed, clBlue, Rect(0, 0, 9, 9), "
                              "gdVertical); " + kCatch +
                              "  DeleteGrid;\n"
                              "  try c.TextOut(0, 0, 'x'); " + kCatch +
                              "  c.Font.Size := 12;\n"
                              "  if Grid.Canvas = c then Writeln('same canvas');\n"
                              "end.");
  EXPECT_EQ(out,
            "255 -1\n"
            "EInvalidOperation: Canvas does not allow drawing\n"
            "EInvalidOperation: Canvas does not allow drawing\n"
            "EInvalidOperation: Canvas does not allow drawing\n"
            "same canvas\n");
}

// The run only compiles PaintCell and checks that the two grids have different canvases; PaintCell
// is then called from the grid's OnDrawCell while grab paints. Grid draws red, and Grid2, which is
// not painting, raises an error that the procedure's own try catches.
TEST_F(CanvasScriptTest, EachGridDrawsOnItsOwnCanvasOnlyWhileItPaints) {
  const std::string out = run(std::string(
                                  "procedure PaintCell;\nbegin\n"
                                  "  Grid.Canvas.Brush.Color := clRed;\n"
                                  "  Grid.Canvas.FillRect(Rect(0, 0, 1000, 1000));\n"
                                  "  try Grid2.Canvas.FillRect(Rect(0, 0, 5, 5)); ") +
                              kCatch +
                              "end;\n"
                              "begin\n"
                              "  if Grid.Canvas <> Grid2.Canvas then Writeln('own canvases');\n"
                              "end.");
  ASSERT_EQ(out, "own canvases\n");
  // A procedure stays callable from the host after the main block has ended; the handle is found
  // once and reused by every cell.
  const pascal::ScriptProc paintCell = host.engine.findProc("PaintCell");
  int cellsPainted = 0;
  // Called for each cell that grab paints, so PaintCell runs only while the grid is painting.
  grid->OnDrawCell = [&](int, int, const QRect&, TGridDrawState) {
    ++cellsPainted;
    EXPECT_TRUE(host.engine.invoke(paintCell)) << host.engine.runtimeError().message;
  };
  const QRect cell = grid->CellRect(1, 1);
  const QImage shot = grid->grab().toImage();
  EXPECT_GT(cellsPainted, 0);
  EXPECT_EQ(shot.pixelColor(cell.center()), QColor(Qt::red));
  // The last line printed comes from the caught Grid2 error inside the last cell painted, which
  // shows the other grid refused to draw during this paint.
  EXPECT_EQ(host.output.back(), "EInvalidOperation: Canvas does not allow drawing");
  // Once painting is over the canvas draws no more.
  EXPECT_FALSE(host.engine.invoke(paintCell));
  EXPECT_EQ(host.engine.runtimeError().message, "Canvas does not allow drawing");
}

// Traced pixels: FillRect(0, 0, 20, 30) fills columns 0 to 19, so (19, 5) is red (255) and (20, 5)
// is still white (16777215). The line at row 29 is blue (16711680), (39, 0) is lime (65280), and
// column 40 is past the width, giving -1. TextOut advances PenPos.X by TextWidth, giving 0.
// Draw(20, 0, b) copies the bitmap onto itself, so (25, 5) takes the red of (5, 5).
TEST_F(CanvasScriptTest, ABitmapsCanvasDrawsIntoItsImage) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("picture.bmp").toStdString();
  const std::string missing = dir.filePath("none/missing.bmp").toStdString();
  const std::string out = run(
      std::string("var b, b2: TBitmap; c: TCanvas;\nbegin\n") +
      "  b := TBitmap.Create;\n"
      "  if b.Empty then Writeln('empty');\n"
      "  b.Width := 40; b.Height := 30;\n"
      "  c := b.Canvas;\n"
      "  c.Brush.Color := clRed; c.FillRect(Rect(0, 0, 20, 30));\n"
      "  c.Pen.Color := clBlue; c.MoveTo(0, 29); c.LineTo(39, 29);\n"
      "  c.Pixels[39, 0] := clLime;\n"
      "  Writeln(IntToStr(c.Pixels[5, 5]) + ' ' + IntToStr(c.Pixels[19, 5]) + ' ' +\n"
      "    IntToStr(c.Pixels[20, 5]) + ' ' + IntToStr(c.Pixels[10, 29]) + ' ' +\n"
      "    IntToStr(c.Pixels[39, 0]) + ' ' + IntToStr(c.Pixels[40, 0]));\n"
      "  c.Brush.Style := bsClear; c.TextOut(22, 2, 'Hi');\n"
      "  Writeln(IntToStr(c.PenPos.X - 22 - c.TextWidth('Hi')));\n"
      "  c.Draw(20, 0, b);\n"
      "  Writeln(IntToStr(c.Pixels[25, 5]));\n"
      "  b.SaveToFile('" + file + "');\n"
      "  b2 := TBitmap.Create;\n"
      "  b2.LoadFromFile('" + file + "');\n"
      "  Writeln(IntToStr(b2.Width) + 'x' + IntToStr(b2.Height) + ' ' + "
      "IntToStr(b2.Canvas.Pixels[5, 5]));\n"
      "  try b2.LoadFromFile('" + missing + "'); " + kCatch +
      "  try b2.SetSize(100000, 100000); " + kCatch +
      "  Writeln(IntToStr(b2.Width));\n"
      "  b.Free;\n"
      "  try c.FillRect(Rect(0, 0, 1, 1)); " + kCatch +
      "  b2.Free;\n"
      "end.");
  // Only the text before EFOpenError is compared exactly, because the later messages contain the
  // temporary directory's path.
  EXPECT_EQ(out.substr(0, out.find("EFOpenError")),
            "empty\n"
            "255 255 16777215 16711680 65280 -1\n"
            "0\n"
            "255\n"
            "40x30 255\n");
  // The error names the missing file exactly, in quotes and followed by a full stop.
  EXPECT_NE(out.find("EFOpenError: Cannot open file \"" + missing + "\"."), std::string::npos)
      << out;
  // These three lines must follow one another: the failed SetSize leaves the width at 40, and the
  // canvas of the freed bitmap then raises EAccessViolation.
  EXPECT_NE(out.find("EOutOfResources: Out of system resources\n40\n"
                     "EAccessViolation: Access violation\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace vx::script
