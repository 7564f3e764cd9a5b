// Brings a QChart up to a chart model: one Qt series per model series
// (line, bar, horizontal bar, pie or area), four value axes, the title, a
// foot text under the plot, the legend and the background. Series are
// rebuilt only when the kinds change; otherwise their data is replaced in
// one call each.
#pragma once

#include <QtCharts/QChart>
#include <array>
#include <vector>

#include "script/chart/chart_model.h"

class QGraphicsTextItem;
class QAbstractSeries;
class QValueAxis;

namespace vx::script {

// A chart colour as drawn: an invalid QColor for clTeeColor (the drawing
// side picks the colour), transparent for clNone, a system colour as the
// application's palette shows it.
QColor chartColor(TColor c);

class ChartScene {
 public:
  explicit ChartScene(QChart& chart);
  void apply(const ChartState& state);
  // Keeps the foot text at the bottom of the chart as it is resized.
  void placeFoot();

 private:
  void rebuildSeries(const ChartState& state);
  void applySeries(const ChartSeries& model, QAbstractSeries& series, LegendTextStyle style);
  void applyAxes(const ChartState& state);
  void applyTexts(const ChartState& state);
  void applyBackground(const ChartState& state);

  QChart& chart_;
  QMargins baseMargins_;  // the chart's own, before room is made for the foot
  std::array<QValueAxis*, kAxisCount> axes_{};
  QGraphicsTextItem* foot_ = nullptr;
  std::vector<SeriesKind> kinds_;
  bool plotted_ = false;  // some series is drawn against the axes
  std::vector<QAbstractSeries*> series_;
};

}  // namespace vx::script
