// Automatic axis ranges from the series data.
#include "script/chart/axis_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx::script {

namespace {

bool isHorizontal(AxisSide side) { return side == AxisSide::Top || side == AxisSide::Bottom; }

// Widens the range to hold v; an infinite or NaN value has no place on it.
void include(AxisRange& r, double v) {
  if (!std::isfinite(v)) return;
  r.minimum = std::min(r.minimum, v);
  r.maximum = std::max(r.maximum, v);
}

// What one series puts on a horizontal or vertical axis.
void includeSeries(AxisRange& r, const ChartSeries& s, bool horizontal) {
  if (s.kind == SeriesKind::Pie || s.points.empty()) return;
  bool bar = s.kind == SeriesKind::Bar || s.kind == SeriesKind::HorizBar;
  // A vertical bar's index runs along the horizontal axis, a horizontal
  // bar's along the vertical one.
  bool indexAxis = bar && (horizontal == (s.kind == SeriesKind::Bar));
  if (indexAxis) {
    include(r, -0.5);
    include(r, double(s.points.size()) - 0.5);
    return;
  }
  if (bar) include(r, 0);
  bool xAxis = horizontal && !bar;
  for (const ChartPoint& p : s.points) include(r, xAxis ? p.x : p.y);
}

}  // namespace

AxisRange axisRange(const ChartState& chart, AxisSide side) {
  const ChartAxis& axis = chart.axes[size_t(side)];
  if (!axis.automatic) return {axis.minimum, axis.maximum};
  constexpr double inf = std::numeric_limits<double>::infinity();
  AxisRange r{inf, -inf};
  for (const ChartSeries& s : chart.series) includeSeries(r, s, isHorizontal(side));
  if (r.minimum > r.maximum) return {0, 1};  // nothing drawn against the axis
  if (r.minimum == r.maximum) return {r.minimum - 1, r.maximum + 1};
  return r;
}

}  // namespace vx::script
