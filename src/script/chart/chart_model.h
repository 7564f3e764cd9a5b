// Everything a chart shows, as plain data: its series with their points,
// title and foot texts, legend, four axes and background. Scripts change it
// through the chart helper; the chart widget draws it. Edits only mark the
// model changed: the widget brings its Qt objects up to date once per batch
// (before it paints, prints or saves), so adding a point costs a vector
// append however many points a script adds in a row.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "controls/color/color_names.h"
#include "script/graphics/font_spec.h"

namespace vx::script {

// "Use the default": for a series, the chart's next colour; for a point,
// its series' colour.
inline constexpr TColor clTeeColor = clDefault;

// In the ordinal order of TSeriesType.
enum class SeriesKind { Line, Bar, HorizBar, Pie, Area };
inline constexpr int kSeriesKindCount = 5;

// In the ordinal order of TChartLegendAlignment and TChartLegendTextStyle.
enum class LegendAlignment { Left, Right, Top, Bottom };
inline constexpr int kLegendAlignmentCount = 4;
enum class LegendTextStyle { Plain, LeftValue, RightValue, LeftPercent, RightPercent, XValue };
inline constexpr int kLegendTextStyleCount = 6;

// In the order the helper's properties name them (AxisTop ... AxisBottom).
enum class AxisSide { Top, Left, Right, Bottom };
inline constexpr int kAxisCount = 4;

struct ChartPoint {
  double x = 0;
  double y = 0;
  QString label;
  TColor color = clTeeColor;
};

struct ChartSeries {
  SeriesKind kind = SeriesKind::Line;
  QString title;
  TColor color = clTeeColor;
  std::vector<ChartPoint> points;
};

struct ChartText {
  QStringList lines;
  bool visible = true;
  FontSpec font;
};

struct ChartLegend {
  bool visible = true;
  FontSpec font;
  LegendAlignment alignment = LegendAlignment::Right;
  LegendTextStyle textStyle = LegendTextStyle::LeftValue;
};

struct ChartAxis {
  bool automatic = true;
  TColor color = clBlack;
  FontSpec titleFont;
  QString title;
  FontSpec labelsFont;
  TColor gridColor = clGray;
  double maximum = 0;  // the manual range, used while `automatic` is off
  double minimum = 0;
  bool visible = true;
};

struct ChartState {
  std::vector<ChartSeries> series;
  ChartText title{{}, true, {QStringLiteral("Arial"), 8, clBlue, 0}};
  ChartText foot{{}, true, {QStringLiteral("Arial"), 8, clRed, fsItalic}};
  ChartLegend legend;
  // The top and right axes repeat the bottom and left ones; they are hidden
  // until a script shows them.
  std::array<ChartAxis, kAxisCount> axes = [] {
    std::array<ChartAxis, kAxisCount> a;
    a[size_t(AxisSide::Top)].visible = a[size_t(AxisSide::Right)].visible = false;
    return a;
  }();
  TColor color = clWhite;
  TColor frameColor = clBlack;
  bool frameVisible = true;
  TColor gradStartColor = clWhite;
  TColor gradEndColor = clSilver;
  bool gradVisible = false;
  bool view3D = true;
};

class ChartModel {
 public:
  const ChartState& state() const { return state_; }
  // Write access; the first edit after the view caught up tells it once.
  ChartState& edit() {
    if (!changed_) {
      changed_ = true;
      if (onChanged) onChanged();
    }
    return state_;
  }
  // True once per batch of edits: the view calls it before it redraws.
  bool takeChanges() { return std::exchange(changed_, false); }

  std::function<void()> onChanged;

 private:
  ChartState state_;
  bool changed_ = false;
};

}  // namespace vx::script
