// TFont, TPen and TBrush tell their owner of every change a script makes,
// once per change; and a system colour looks the same in a grid and a chart.
#include <gtest/gtest.h>

#include <QImage>

#include "controls/grid/vrsl_grid_ex.h"
#include "controls/offscreen_app.h"
#include "pascal/script_host.h"
#include "script/chart/chart_scene.h"
#include "script/graphics/graphics_style.h"
#include "script/graphics/graphics_unit.h"

namespace vx::script {
namespace {

// A script changes a style bound to `Watched`; the count is how often the
// owner heard of it.
template <class Spec>
int notificationsOf(const char* type, const std::string& statements) {
  // A new style and a new host on every call, so the notification counts of different cases never
  // add up.
  GraphicsStyle<Spec> watched;
  int heard = 0;
  // Only the calls are counted; the Spec passed to the handler is ignored.
  watched.onChange = [&](const Spec&) { ++heard; };
  pascal::test::ScriptHost host;
  host.extraDeclarations = [&](pascal::Engine& e) {
    registerGraphicsUnit(e);
    e.addVariable("Watched", type);
  };
  // The script's Watched is bound to this style at execution, so every change the script makes
  // goes through watched.onChange.
  host.engine.onExecute = [&](pascal::Engine& e) { e.bindObject("Watched", &watched); };
  const std::string out = host.run("var f: TFont; p: TPen; b: TBrush;\nbegin\n" + statements +
                                   "\nend.");
  // Empty output means the statements ran without printing anything; a case that failed would hear
  // nothing and could be mistaken for a case that changes nothing.
  EXPECT_EQ(out, "") << statements;
  return heard;
}

// From the table: setting a value the style already has is not heard (Size 8, psSolid, clWhite).
// Assign is heard once even when it changes several fields, and a second Assign of the same values
// is not heard. Each of several separate property writes is heard once.
TEST(StyleChanges, EachChangeReachesTheOwnerOnce) {
  enum Kind { Font, Pen, Brush };
  const struct { Kind kind; const char* statements; int heard; } cases[] = {
      {Font, "Watched.Size := 14;", 1},
      {Font, "Watched.Size := 8;", 0},  // the size it has
      {Font, "Watched.Name := 'Courier'; Watched.Color := clRed;", 2},
      {Font, "Watched.Style := [fsBold, fsItalic];", 1},
      {Font, "Watched.Height := -20;", 1},
      {Font, "f := TFont.Create; f.Size := 20; Watched.Assign(f); Watched.Assign(f); f.Free;", 1},
      {Pen, "Watched.Color := clBlue; Watched.Width := 3; Watched.Style := psDot;", 3},
      {Pen, "Watched.Style := psSolid;", 0},
      {Pen, "p := TPen.Create; p.Width := 5; Watched.Assign(p); p.Free;", 1},
      {Brush, "Watched.Color := clBtnFace; Watched.Style := bsClear;", 2},
      {Brush, "Watched.Color := clWhite;", 0},
      {Brush, "b := TBrush.Create; b.Style := bsCross; Watched.Assign(b); b.Free;", 1},
  };
  for (const auto& c : cases) {
    // Picks the Spec that matches the script type name; the name and the Spec must agree, or the
    // script's assignments would not fit the bound object.
    const int heard = c.kind == Font  ? notificationsOf<FontSpec>("TFont", c.statements)
                      : c.kind == Pen ? notificationsOf<PenSpec>("TPen", c.statements)
                                      : notificationsOf<BrushSpec>("TBrush", c.statements);
    EXPECT_EQ(heard, c.heard) << c.statements;
  }
}

// Assign raises EConvertError when given nil or a style of another class, and the message names
// both the source and the target class.
TEST(StyleChanges, AssigningWhatIsNoSuchStyleIsAConvertError) {
  pascal::test::ScriptHost host;
  ScriptFont watched;
  host.extraDeclarations = [&](pascal::Engine& e) {
    registerGraphicsUnit(e);
    e.addVariable("Watched", "TFont");
  };
  host.engine.onExecute = [&](pascal::Engine& e) { e.bindObject("Watched", &watched); };
  const std::string out = host.run(
      "var p: TPen;\nbegin\n"
      "  try Watched.Assign(nil); except on E: Exception do Writeln(E.ClassName + ': ' + "
      "E.Message); end;\n"
      "  p := TPen.Create;\n"
      "  try Watched.Assign(p); except on E: Exception do Writeln(E.ClassName + ': ' + "
      "E.Message); end;\n"
      "  p.Free;\n"
      "end.");
  EXPECT_EQ(out,
            "EConvertError: Cannot assign a nil to a TFont\n"
            "EConvertError: Cannot assign a TPen to a TFont\n");
}

// clBtnShadow turns into the palette's Dark colour in the chart, and the grid paints the same RGB
// value when clBtnShadow is its Color.
TEST(SystemColorsShared, ButtonShadowLooksTheSameInTheGridAndTheChart) {
  TVrslGridEx grid;
  grid.resize(300, 200);
  grid.model().setColCount(2);
  grid.model().setRowCount(2);
  // The grid's Color paints the area beyond its last cell; the 2 by 2 cells are far smaller than
  // 300 by 200, so that area exists.
  grid.model().look.color = clBtnShadow;
  grid.show();
  const QImage shot = grid.grab().toImage();
  const QColor chart = chartColor(clBtnShadow);
  // The chart's colour is pinned to the palette first, so a mismatch in the pixel check below
  // points at the grid.
  EXPECT_EQ(chart, QGuiApplication::palette().color(QPalette::Dark));
  // The background below and right of the last cell is the grid's Color.
  EXPECT_EQ(shot.pixel(shot.width() - 30, shot.height() - 30), chart.rgb());
}

}  // namespace
}  // namespace vx::script
