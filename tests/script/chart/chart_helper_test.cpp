// The chart helper on a real offscreen chart: series and points, the checks
// and their messages, how edits reach the Qt chart, fonts, and the outputs.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#include <functional>

#include "script/chart/chart_helper.h"
#include "script/chart/tchart.h"
#include "script/graphics/script_bitmap.h"
#include "../../controls/offscreen_app.h"

namespace vx::script {
namespace {

// Raised by every helper call except seriesCount while no chart is set.
const char* const kNoChart = "Chart がセットされていません。";
// Raised by point operations on a series index outside 0..seriesCount()-1.
const char* const kBadSeries = "SeriesIdx が不正です。";

// The message a call raises, or "" when it raises none.
std::string raised(const std::function<void()>& call) {
  // Only ChartError is caught; any other exception passes on to the test framework and fails the
  // test there.
  try {
    call();
  } catch (const ChartError& e) {
    return e.what();
  }
  return "";
}

// Each test gets a 400x300 chart that is already attached; the helper edits a model, and the Qt
// chart is rebuilt from it.
class ChartHelperTest : public ::testing::Test {
 protected:
  ChartHelperTest() {
    chart.resize(400, 300);
    helper.setChart(&chart);
  }
  // The Qt series of the chart after it caught up with the edits.
  QList<QAbstractSeries*> drawn() {
    // The refresh applies pending model edits at once, so the series read afterwards match the
    // latest calls without running the event loop.
    chart.refresh();
    return chart.chart()->series();
  }

  TChart chart;
  TChartHelper helper;
};

// Indexes follow the order of addition, and names match case-sensitively, so "a" finds nothing. A
// kind outside 0..kSeriesKindCount-1 (5 and -1 here) returns -1 and adds no series, which leaves
// the count at 2.
TEST_F(ChartHelperTest, SeriesAreNumberedInOrderAndFoundByExactName) {
  EXPECT_EQ(helper.addSeries(int(SeriesKind::Bar), "A", clRed), 0);
  EXPECT_EQ(helper.addSeries(int(SeriesKind::Line), "B", clBlue), 1);
  EXPECT_EQ(helper.getSeriesIndex("a"), -1);
  EXPECT_EQ(helper.getSeriesIndex("A"), 0);
  EXPECT_EQ(helper.getSeriesIndex("B"), 1);
  EXPECT_EQ(helper.addSeries(5, "C", clRed), -1);
  EXPECT_EQ(helper.addSeries(-1, "C", clRed), -1);
  EXPECT_EQ(helper.seriesCount(), 2);
}

// seriesAddXY and seriesAdd return the new point's index. seriesAdd gives the point an x equal to
// that index, so the second point gets x 1. The points reference points into view(), so it sees
// the deletion shift 7 down to index 0.
TEST_F(ChartHelperTest, PointIndexesCountFromZeroAndAppendedValuesTakeTheNextX) {
  helper.addSeries(int(SeriesKind::Line), "L", clTeeColor);
  EXPECT_EQ(helper.seriesAddXY(0, 1.5, 2), 0);
  EXPECT_EQ(helper.seriesAdd(0, 7), 1);
  EXPECT_EQ(helper.seriesAddXY(0, 9, 3, "nine", clRed), 2);
  const auto& points = helper.view().series[0].points;
  EXPECT_EQ(points[1].x, 1);
  EXPECT_EQ(points[1].color, clTeeColor);
  EXPECT_EQ(points[2].label, "nine");
  helper.seriesDelValue(0, 0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].y, 7);
  // After the deletion only indexes 0 and 1 remain, so point 5 raises the list message naming the
  // index.
  EXPECT_EQ(raised([&] { helper.seriesDelValue(0, 5); }), "List index out of bounds (5)");
}

TEST_F(ChartHelperTest, BadSeriesIndexRaisesForPointsAndIsIgnoredForRemoval) {
  helper.addSeries(int(SeriesKind::Line), "L", clTeeColor);
  helper.addSeries(int(SeriesKind::Pie), "P", clTeeColor);
  helper.seriesAdd(1, 10);
  // With two series, -1, 2 and 3 all lie outside 0..1; the last two lines show that removal and
  // clearing pass over a bad index without raising.
  for (int bad : {-1, 2, 3}) {
    EXPECT_EQ(raised([&] { helper.seriesAdd(bad, 1); }), kBadSeries) << bad;
    EXPECT_EQ(raised([&] { helper.seriesAddXY(bad, 1, 2, "x", clRed); }), kBadSeries) << bad;
    EXPECT_EQ(raised([&] { helper.seriesDelValue(bad, 0); }), kBadSeries) << bad;
    EXPECT_EQ(raised([&] { helper.seriesFillSampleValues(bad, 5); }), kBadSeries) << bad;
    EXPECT_EQ(raised([&] { helper.removeSeries(bad); }), "") << bad;
    EXPECT_EQ(raised([&] { helper.seriesClear(bad); }), "") << bad;
  }
  EXPECT_EQ(helper.seriesCount(), 2);
  // None of the bad calls changed anything: both series remain, and the pie keeps its single
  // point.
  EXPECT_EQ(helper.view().series[1].points.size(), 1u);
}

TEST_F(ChartHelperTest, ClearAllEmptiesSeriesWhileClearRemovesThem) {
  // One series of each kind, named by its number; because each one is added in order, the kind
  // value also serves as its series index.
  for (int kind = 0; kind < kSeriesKindCount; ++kind) {
    helper.addSeries(kind, QString::number(kind), clTeeColor);
    helper.seriesFillSampleValues(kind, 6);
  }
  // Removing index 1 shifts the later series down, so "2" is found at index 1 afterwards.
  helper.removeSeries(1);
  EXPECT_EQ(helper.getSeriesIndex("2"), 1);
  // seriesClearAll empties the points but keeps all four series, and they still appear as four Qt
  // series; clear() then removes the series themselves.
  helper.seriesClearAll();
  EXPECT_EQ(helper.seriesCount(), 4);
  for (const ChartSeries& s : helper.view().series) EXPECT_TRUE(s.points.empty());
  EXPECT_EQ(drawn().size(), 4);
  helper.clear();
  EXPECT_EQ(helper.seriesCount(), 0);
  EXPECT_TRUE(drawn().isEmpty());
}

// With no chart attached, seriesCount is the only call that answers, giving 0. Every entry below,
// including edit(), font() and the outputs, must raise the no-chart message.
TEST(ChartHelperWithoutChart, CountsNothingAndRaisesOnEverythingElse) {
  TChartHelper helper;
  EXPECT_EQ(helper.seriesCount(), 0);
  // clang-format off
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"AddSeries", [&] { helper.addSeries(0, "A", clRed); }},
      {"GetSeriesIndex", [&] { helper.getSeriesIndex("A"); }},
      {"RemoveSeries", [&] { helper.removeSeries(0); }},
      {"Clear", [&] { helper.clear(); }},
      {"SeriesClearAll", [&] { helper.seriesClearAll(); }},
      {"SeriesAdd", [&] { helper.seriesAdd(0, 1); }},
      {"TitleAddText", [&] { helper.textAdd(&ChartState::title, "t"); }},
      {"FootClear", [&] { helper.textClear(&ChartState::foot); }},
      {"TitleFont", [&] { helper.font(FontSlot::Title); }},
      {"property", [&] { helper.edit().view3D = false; }},
      {"Print", [&] { helper.print(PrintOrientation::Landscape); }},
      {"SaveToBitmapFile", [&] { helper.saveToBitmapFile("x.png"); }},
  };
  // clang-format on
  for (const auto& [name, call] : calls) EXPECT_EQ(raised(call), kNoChart) << name;
}

TEST_F(ChartHelperTest, EachKindBecomesItsQtSeriesWithTheModelsData) {
  const char* names[] = {"line", "bar", "horiz", "pie", "area"};
  for (int kind = 0; kind < kSeriesKindCount; ++kind) {
    // Only the bar series gets an explicit colour (clRed), so that its QBarSet colour can be
    // checked against Qt::red.
    helper.addSeries(kind, names[kind], kind == 1 ? clRed : clTeeColor);
    helper.seriesAddXY(kind, 1, 10, "ten", clTeeColor);
    helper.seriesAddXY(kind, 2, 30, "thirty", clBlue);
  }
  QList<QAbstractSeries*> series = drawn();
  ASSERT_EQ(series.size(), 5);
  EXPECT_EQ(series[0]->type(), QAbstractSeries::SeriesTypeLine);
  // The line series carries the model's x and y unchanged.
  EXPECT_EQ(static_cast<QLineSeries*>(series[0])->points(), (QList<QPointF>{{1, 10}, {2, 30}}));
  EXPECT_EQ(series[1]->type(), QAbstractSeries::SeriesTypeBar);
  QBarSet* bars = static_cast<QBarSeries*>(series[1])->barSets().first();
  EXPECT_EQ(bars->at(1), 30);
  EXPECT_EQ(bars->color(), QColor(Qt::red));
  EXPECT_EQ(series[2]->type(), QAbstractSeries::SeriesTypeHorizontalBar);
  EXPECT_EQ(series[3]->type(), QAbstractSeries::SeriesTypePie);
  QList<QPieSlice*> slices = static_cast<QPieSeries*>(series[3])->slices();
  ASSERT_EQ(slices.size(), 2);
  // Under the default legend text style a slice label reads value then label, so point (1, 10,
  // "ten") gives "10 ten".
  EXPECT_EQ(slices[0]->label(), "10 ten");  // the default style puts the value first
  // A point's own colour (clBlue) becomes its slice colour.
  EXPECT_EQ(slices[1]->color(), QColor(Qt::blue));
  EXPECT_EQ(series[4]->type(), QAbstractSeries::SeriesTypeArea);
  EXPECT_EQ(static_cast<QAreaSeries*>(series[4])->upperSeries()->count(), 2);
  EXPECT_EQ(series[4]->name(), "area");

  // With RightPercent the pie's total becomes 10+30+60=100, so the new point reads 60 %, placed
  // after its label.
  helper.edit().legend.textStyle = LegendTextStyle::RightPercent;
  helper.seriesAdd(3, 60, "sixty");
  slices = static_cast<QPieSeries*>(drawn()[3])->slices();
  EXPECT_EQ(slices[2]->label(), "sixty 60 %");
}

TEST_F(ChartHelperTest, EditsReachTheChartWhenTheEventLoopRuns) {
  helper.addSeries(int(SeriesKind::Line), "L", clTeeColor);
  // No refresh is called here, so the 1000 edits reach the Qt chart only when processEvents runs
  // the queued update.
  for (int i = 0; i < 1000; ++i) helper.seriesAdd(0, i);
  QCoreApplication::processEvents();
  ASSERT_EQ(chart.chart()->series().size(), 1);
  EXPECT_EQ(static_cast<QLineSeries*>(chart.chart()->series()[0])->count(), 1000);
}

TEST_F(ChartHelperTest, TextsLegendAxesAndBackgroundReachTheChart) {
  helper.textAdd(&ChartState::title, "First");
  // Title lines are joined with <br>, and each line is HTML-escaped, which turns "a<b" into
  // "a&lt;b".
  helper.textAdd(&ChartState::title, "a<b");
  helper.textAdd(&ChartState::foot, "Foot");
  ChartState& s = helper.edit();
  s.legend.alignment = LegendAlignment::Bottom;
  s.legend.visible = false;
  // The left axis is given a manual range of -3..8, while the bottom and top axes stay automatic;
  // the top one is also made visible.
  ChartAxis& left = s.axes[size_t(AxisSide::Left)];
  left.automatic = false;
  left.minimum = -3;
  left.maximum = 8;
  left.title = "Volts";
  s.axes[size_t(AxisSide::Top)].visible = true;
  helper.addSeries(int(SeriesKind::Line), "L", clTeeColor);
  helper.seriesAddXY(0, 1, 100);
  helper.seriesAddXY(0, 4, 200);
  chart.refresh();
  QChart* c = chart.chart();
  EXPECT_EQ(c->title(), "First<br>a&lt;b");
  EXPECT_EQ(c->legend()->alignment(), Qt::AlignBottom);
  EXPECT_FALSE(c->legend()->isVisible());
  auto* leftAxis = static_cast<QValueAxis*>(c->axes(Qt::Vertical)[0]);
  EXPECT_EQ(leftAxis->min(), -3);
  EXPECT_EQ(leftAxis->max(), 8);
  EXPECT_EQ(leftAxis->titleText(), "Volts");
  // Both horizontal axes, bottom and the visible top, take the automatic x range of the points,
  // 1..4.
  for (QAbstractAxis* a : c->axes(Qt::Horizontal)) {
    auto* axis = static_cast<QValueAxis*>(a);
    EXPECT_EQ(axis->min(), 1);
    EXPECT_EQ(axis->max(), 4);
    EXPECT_TRUE(axis->isVisible());
  }
  // Hiding the title empties the Qt title even though its lines are still in the model.
  helper.edit().title.visible = false;
  chart.refresh();
  EXPECT_EQ(c->title(), "");
}

TEST_F(ChartHelperTest, AHandedOutFontWritesThroughToTheChart) {
  // The handed-out font starts from the model's title font, whose colour is clBlue; change()
  // writes into the model, as view() shows right after.
  ScriptFont& title = helper.font(FontSlot::Title);
  EXPECT_EQ(title.spec().color, clBlue);
  title.change([](FontSpec& f) { f.size = 20; });
  EXPECT_EQ(helper.view().title.font.size, 20);
  ScriptFont& labels = helper.font(FontSlot::AxisLabelsRight);
  labels.change([](FontSpec& f) { f.style = fsBold; });
  EXPECT_EQ(helper.view().axes[size_t(AxisSide::Right)].labelsFont.style, fsBold);
  // The font handle keeps no chart of its own: once the chart is detached, a change through the
  // old handle raises the no-chart message.
  helper.setChart(nullptr);
  EXPECT_EQ(raised([&] { title.change([](FontSpec& f) { f.size = 9; }); }), kNoChart);
}

class ChartOutputTest : public ChartHelperTest {
 protected:
  // Every output test draws one red bar series with 8 sample values into a fresh temporary folder.
  ChartOutputTest() {
    helper.addSeries(int(SeriesKind::Bar), "B", clRed);
    helper.seriesFillSampleValues(0, 8);
  }
  QString path(const char* name) { return dir.filePath(name); }
  QByteArray contents(const char* name) {
    QFile file(path(name));
    // A file that cannot be opened gives an empty array, so the prefix checks fail instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(ChartOutputTest, BitmapIsAnImageOfTheChartsSize) {
  // The same call writes PNG for ".png" and BMP for ".bmp", so the file extension picks the
  // format; the image keeps the chart's 400x300 size.
  helper.saveToBitmapFile(path("chart.png"));
  EXPECT_TRUE(contents("chart.png").startsWith("\x89PNG\r\n\x1a\n"));
  QImage image(path("chart.png"));
  EXPECT_EQ(image.size(), QSize(400, 300));
  // Some red bar was drawn.
  bool red = false;
  // The scan stops at the first red pixel, which is enough to show that a bar was drawn in the
  // series colour.
  for (int y = 0; y < image.height() && !red; ++y)
    for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(red);

  helper.saveToBitmapFile(path("chart.bmp"));
  EXPECT_TRUE(contents("chart.bmp").startsWith("BM"));
}

TEST_F(ChartOutputTest, MetafileIsAnSvgDrawing) {
  // The ".emf" name still gets SVG text, whose viewBox has the chart's 400x300 size.
  helper.saveToMetafileEnh(path("chart.emf"));
  QByteArray svg = contents("chart.emf");
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 400 300\""));
}

TEST_F(ChartOutputTest, AFileThatCannotBeWrittenRaisesAndLeavesNothingBehind) {
  // The folder "missing" does not exist, so the file cannot be created.
  QString bad = path("missing/chart.png");
  EXPECT_EQ(raised([&] {
              // rfind(..., 0) == 0 checks that the message starts with the quoted path; anything
              // after it may vary.
              helper.saveToBitmapFile(bad);
            }).rfind("Cannot create file \"" + bad.toStdString() + "\".", 0),
            0u);
  // No file is left at the path after the failure.
  EXPECT_FALSE(QFile::exists(bad));
}

TEST_F(ChartOutputTest, PrintingWritesOnePageInTheAskedOrientation) {
  const std::pair<PrintOrientation, bool> cases[] = {{PrintOrientation::Landscape, true},
                                                     {PrintOrientation::Portrait, false}};
  for (auto [orientation, landscape] : cases) {
    // The print output is sent to this PDF path, which is written again for each orientation.
    chart.setPrintFile(path("chart.pdf"));
    helper.print(orientation);
    QByteArray pdf = contents("chart.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 1"));
    // "/MediaBox [0 0 width height]"
    QList<QByteArray> box = pdf.mid(pdf.indexOf("/MediaBox [") + 11, 40).split(' ');
    ASSERT_GE(box.size(), 4);
    // The page is wider than it is tall exactly when landscape was asked for.
    EXPECT_EQ(box[2].toDouble() > box[3].split(']')[0].toDouble(), landscape);
  }
}

TEST_F(ChartOutputTest, PartialPrintDrawsIntoTheGivenRectangleOnly) {
  ScriptBitmap page;
  page.setSize(200, 200);
  // The whole 200x200 page starts black, so any pixel the chart does not paint stays black.
  page.canvas().draw([](QPainter& p) { p.fillRect(QRect(0, 0, 200, 200), Qt::black); });
  // The chart is drawn into the lower-right quarter; (50,50) lies outside that rectangle and must
  // stay black, while (150,102) lies inside it.
  helper.printPartial(&page.canvas(), QRect(100, 100, 100, 100));
  EXPECT_EQ(page.image().pixelColor(50, 50), QColor(Qt::black));
  EXPECT_NE(page.image().pixelColor(150, 102), QColor(Qt::black));
  // A null canvas raises instead of drawing.
  EXPECT_EQ(raised([&] { helper.printPartial(nullptr, QRect()); }),
            "Canvas does not allow drawing");
}

}  // namespace
}  // namespace vx::script
