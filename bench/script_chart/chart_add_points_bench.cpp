// 100,000 points added one by one through the chart helper, from a script
// (SeriesAddXY in a loop) and from C++, each until the chart shows them,
// against one bulk replace of a QLineSeries with the same points.
//   RATIO chart_addxy_script_vs_0.5s_goal <x>   goal / script time
//   RATIO chart_addxy_vs_bulk_replace <x>       bulk replace / helper time
#include <QApplication>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <chrono>
#include <cstdio>

#include "pascal/pascal.h"
#include "script/chart/chart_helper.h"
#include "script/chart/chart_unit.h"
#include "script/chart/tchart.h"

namespace {

using vx::script::TChart;
using vx::script::TChartHelper;

constexpr int kPoints = 100000;
constexpr double kGoalSeconds = 0.5;
constexpr int kRepeats = 5;

template <class F>
double bestSeconds(F&& run) {
  double best = 1e9;
  for (int i = 0; i < kRepeats; ++i) {
    auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double scriptSeconds(TChart& chart, TChartHelper& helper) {
  vx::pascal::Engine engine;
  engine.onCompile = [](vx::pascal::Engine& e) {
    vx::script::registerChartUnit(e);
    e.addVariable("Chart", "TChartHelper");
  };
  engine.onExecute = [&](vx::pascal::Engine& e) { e.bindObject("Chart", &helper); };
  engine.setScriptText(
      "var i: Integer;\n"
      "begin\n"
      "  Chart.Clear;\n"
      "  Chart.AddSeries(stLine, 'L', clTeeColor);\n"
      "  for i := 1 to " +
      std::to_string(kPoints) +
      " do Chart.SeriesAddXY(0, i, i mod 97);\n"
      "end.\n");
  if (!engine.compile()) {
    std::fprintf(stderr, "%s\n", engine.messages()[0].formatted().c_str());
    return 0;
  }
  return bestSeconds([&] {
    engine.execute();
    chart.refresh();
  });
}

double helperSeconds(TChart& chart, TChartHelper& helper) {
  return bestSeconds([&] {
    helper.clear();
    int s = helper.addSeries(0, "L", vx::script::clTeeColor);
    for (int i = 1; i <= kPoints; ++i) helper.seriesAddXY(s, i, i % 97);
    chart.refresh();
  });
}

// The same points handed to a line series of a shown-size chart in one
// call. Two lists take turns: replacing a series with its own points is
// free.
double bulkReplaceSeconds() {
  QList<QPointF> lists[2];
  for (int i = 1; i <= kPoints; ++i) {
    lists[0].append(QPointF(i, i % 97));
    lists[1].append(QPointF(i, i % 89));
  }
  QChartView view;
  view.resize(640, 480);
  auto* series = new QLineSeries;
  view.chart()->addSeries(series);
  view.chart()->createDefaultAxes();
  int turn = 0;
  return bestSeconds([&] { series->replace(lists[turn++ % 2]); });
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TChart chart;
  chart.resize(640, 480);
  TChartHelper helper;
  helper.setChart(&chart);
  double script = scriptSeconds(chart, helper);
  double direct = helperSeconds(chart, helper);
  double bulk = bulkReplaceSeconds();
  std::printf(
      "chart: %d SeriesAddXY from a script %.1f ms, from C++ %.1f ms; one bulk replace %.1f ms\n",
      kPoints, script * 1e3, direct * 1e3, bulk * 1e3);
  std::printf("RATIO chart_addxy_script_vs_0.5s_goal %.2f\n", kGoalSeconds / script);
  std::printf("RATIO chart_addxy_vs_bulk_replace %.2f\n", bulk / direct);
  return 0;
}
