// Scripts drawing on a chart through the variable `Chart`, run by the
// engine as the script window runs them.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtCharts/QLineSeries>

#include "../../controls/offscreen_app.h"
#include "../session_harness.h"
#include "script/chart/chart_helper.h"
#include "script/chart/tchart.h"
#include "text/sjis.h"

namespace vx::script {
namespace {

class ChartScriptTest : public ::testing::Test {
 protected:
  // Each test's chart is 640x480, which is the size the saved image must have.
  ChartScriptTest() { chart.resize(640, 480); }
  // Output lines (UTF-8) of a script written in UTF-8, then what stopped it.
  std::string run(const std::string& source) {
    const test::SessionHarness::Result r = harness.run(source);
    if (r.outcome != RunOutcome::RuntimeError) return r.out;
    return r.out + "error: " + sjis::toUtf8(r.error);
  }
  std::string file(const char* name) { return dir.filePath(name).toStdString(); }

  QTemporaryDir dir;
  test::SessionHarness harness;
  // These refer into the harness's session, so they must be declared after harness, which is
  // constructed first.
  TChart& chart = *harness.session.surfaces().chart();
  TChartHelper& helper = harness.session.chartHelper();
};

TEST_F(ChartScriptTest, ScriptDrawsEveryKindAndSavesAnImage) {
  // The picture of all five kinds stays where VX_CHART_SHOT says, for a look.
  QString shot = qEnvironmentVariable("VX_CHART_SHOT", dir.filePath("kinds.png"));
  std::string out = run(R"(
var i, s: Integer;
begin
  Chart.TitleClear;
  Chart.TitleAddText('五種類の系列');
  Chart.FootAddText('Vantrix');
  s := Chart.AddSeries(stArea, 'Area', clTeeColor);
  for i := 0 to 20 do Chart.SeriesAddXY(s, i, 5 + 3 * Sin(i / 3));
  s := Chart.AddSeries(stBar, 'Bar', clRed);
  for i := 0 to 8 do Chart.SeriesAdd(s, (i mod 4) + 1);
  s := Chart.AddSeries(stHorizBar, 'HorizBar', clGreen);
  for i := 0 to 4 do Chart.SeriesAdd(s, i * 2);
  s := Chart.AddSeries(stLine, 'Line', clBlue);
  for i := 0 to 20 do Chart.SeriesAddXY(s, i, 10 - i / 2);
  s := Chart.AddSeries(stPie, 'Pie', clTeeColor);
  Chart.SeriesAddEx(s, 30, '茶', clYellow);
  Chart.SeriesAddEx(s, 70, 'Coffee', clTeeColor);
  Chart.LegendAlignment := laBottom;
  Chart.LegendTextStyle := ltsRightPercent;
  Writeln(IntToStr(Chart.SeriesCount) + ' ' + IntToStr(Chart.GetSeriesIndex('Pie')));
  Chart.SaveToBitmapFile(')" +
                        shot.toStdString() + R"(');
end.)");
  // Five series were added, and 'Pie', the fifth, has index 4.
  EXPECT_EQ(out, "5 4\n");
  QImage image(shot);
  EXPECT_EQ(image.size(), QSize(640, 480));
  EXPECT_EQ(image.format() != QImage::Format_Invalid, true);
  // TitleClear left only the one line added after it, and the Japanese label survives the trip
  // from the script to the model.
  EXPECT_EQ(helper.view().title.lines, QStringList{"五種類の系列"});
  EXPECT_EQ(helper.view().series[4].points[0].label, "茶");
}

TEST_F(ChartScriptTest, ScriptReadsAndWritesAxesLegendAndFonts) {
  // The left axis starts automatic with the y range 10..30. The record d is changed and then
  // stored back with Chart.AxisLeft := d before it is read again. LegendFont takes over the
  // assigned font's size 16 and clRed, which prints as 255.
  std::string out = run(R"(
var d: TAxisData;
    f: TFont;
begin
  Chart.AddSeries(stLine, 'L', clTeeColor);
  Chart.SeriesAddXY(0, 2, 10);
  Chart.SeriesAddXY(0, 6, 30);
  d := Chart.AxisLeft;
  if d.AxisAuto then Writeln('auto ' + FloatToStr(d.Minimum) + '..' + FloatToStr(d.Maximum));
  d.AxisAuto := False;
  d.Minimum := -1;
  d.Maximum := 50;
  d.Title := '電圧';
  d.TitleFont.Size := 14;
  Chart.AxisLeft := d;
  d := Chart.AxisLeft;
  Writeln(FloatToStr(d.Minimum) + '..' + FloatToStr(d.Maximum) + ' ' + d.Title + ' ' + IntToStr(d.TitleFont.Size));
  Chart.TitleFont.Size := 16;
  Chart.TitleFont.Style := [fsBold];
  f := TFont.Create;
  f.Assign(Chart.TitleFont);
  f.Color := clRed;
  Chart.LegendFont := f;
  f.Free;
  Writeln(IntToStr(Chart.LegendFont.Size) + ' ' + IntToStr(Chart.LegendFont.Color));
  Chart.LegendVisible := False;
  Chart.LegendAlignment := laTop;
  if (not Chart.LegendVisible) and (Chart.LegendAlignment = laTop) then Writeln('legend');
  Chart.View3D := False;
  Chart.GradVisible := True;
  Chart.GradStartColor := clYellow;
  if Chart.Color = clWhite then Writeln('white');
  Writeln(IntToStr(clTeeColor));
end.)");
  EXPECT_EQ(out, "auto 10..30\n-1..50 電圧 14\n16 255\nlegend\nwhite\n536870912\n");
  EXPECT_EQ(helper.view().title.font.style, fsBold);
  EXPECT_FALSE(helper.view().view3D);
}

TEST_F(ChartScriptTest, MisuseGivesTheChartsMessagesAsScriptExceptions) {
  // AddSeries with kind 5 gives -1 and adds nothing. RemoveSeries(3) and SeriesClear(-1) pass
  // silently. The bad SeriesAdd is caught by the script, but the bad SeriesAddXY is not, so it
  // stops the script before 'not reached'.
  std::string out = run(R"(
begin
  Chart.AddSeries(stBar, 'A', clRed);
  Chart.AddSeries(stBar, 'B', clRed);
  Writeln(IntToStr(Chart.AddSeries(TSeriesType(5), 'C', clRed)) + ' ' + IntToStr(Chart.SeriesCount));
  Chart.RemoveSeries(3);
  Chart.SeriesClear(-1);
  try
    Chart.SeriesAdd(3, 1);
  except
    on E: Exception do Writeln(E.ClassName + ': ' + E.Message);
  end;
  Chart.SeriesAddXY(2, 1, 1);
  Writeln('not reached');
end.)");
  EXPECT_NE(out.find("SeriesIdx が不正です。"), std::string::npos) << out;
  EXPECT_EQ(out.rfind("-1 2\n", 0), 0u) << out;
  EXPECT_EQ(out.find("not reached"), std::string::npos);
  // The uncaught error leaves the bad-series message, in Shift JIS, as the engine's runtime error.
  EXPECT_EQ(sjis::toUtf8(harness.session.engine().runtimeError().message), "SeriesIdx が不正です。");
}

TEST_F(ChartScriptTest, WithoutAChartOnlySeriesCountAnswers) {
  // Detaching the chart leaves SeriesCount answering 0, while the next chart call stops the script
  // with the no-chart message.
  helper.setChart(nullptr);
  std::string out = run(R"(
begin
  Writeln(IntToStr(Chart.SeriesCount));
  Chart.TitleAddText('x');
end.)");
  EXPECT_EQ(out, "0\nerror: Chart がセットされていません。");
}

TEST_F(ChartScriptTest, EveryRemainingMethodTakesItsArgumentsInOrder) {
  // Sending the prints to a PDF file lets the three print calls run offscreen and leave a file
  // that can be checked.
  chart.setPrintFile(dir.filePath("chart.pdf"));
  // The first point of series 1 gets index 0. After DelSeries(2), two series remain;
  // SeriesClearAll keeps them and RemoveAllSeries leaves none. The nil canvas raises
  // EInvalidOperation, which the script catches.
  std::string out = run(R"(
var r: TRect;
begin
  Chart.AddSeries(stPie, 'P', clTeeColor);
  Chart.AddSeries(stLine, 'L', clRed);
  Chart.AddSeries(stBar, 'B', clRed);
  Writeln(IntToStr(Chart.SeriesAddXYEx(1, 2.5, 7, 'seven', clBlue)));
  Chart.SeriesFillSampleValues(0, 4);
  Chart.SeriesDelValue(0, 3);
  Chart.DelSeries(2);
  Chart.FootAddText('f');
  Chart.FootClear;
  Chart.PrintLandscape;
  Chart.PrintPortrait;
  Chart.Print;
  Chart.SaveToMetafileEnh(')" +
                        file("chart.svg") + R"(');
  try
    Chart.PrintPartialCanvas(nil, r);
  except
    on E: Exception do Writeln(E.ClassName + ': ' + E.Message);
  end;
  Writeln(IntToStr(Chart.SeriesCount));
  Chart.SeriesClearAll;
  Chart.RemoveAllSeries;
  Writeln(IntToStr(Chart.SeriesCount));
end.)");
  EXPECT_EQ(out, "0\nEInvalidOperation: Canvas does not allow drawing\n2\n0\n");
  EXPECT_TRUE(QFile::exists(dir.filePath("chart.pdf")));
  EXPECT_TRUE(QFile::exists(dir.filePath("chart.svg")));
}

TEST_F(ChartScriptTest, ManyPointsFromAScriptReachTheChartInOneBatch) {
  // Points 1..20000 take indexes 0..19999, so the extra point gets index 20000, and after one
  // refresh the Qt line holds all 20001.
  std::string out = run(R"(
var i: Integer;
begin
  Chart.AddSeries(stLine, 'L', clTeeColor);
  for i := 1 to 20000 do Chart.SeriesAddXY(0, i, i * i);
  Writeln(IntToStr(Chart.SeriesAddXY(0, 0, 0)));
end.)");
  EXPECT_EQ(out, "20000\n");
  chart.refresh();
  EXPECT_EQ(static_cast<QLineSeries*>(chart.chart()->series()[0])->count(), 20001);
}

}  // namespace
}  // namespace vx::script
