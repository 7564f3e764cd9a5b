// TChartHelper: the flat set of chart operations scripts use through the
// variable `Chart`. It holds a chart (or none) and owns nothing of it.
// Every operation first checks that a chart is there; operations on one
// series check its index. Misuse raises ChartError with the message a
// script shows.
#pragma once

#include <QRect>
#include <QString>
#include <array>

#include "pascal/pascal.h"
#include "script/chart/chart_target.h"
#include "script/graphics/graphics_style.h"
#include "script/graphics/script_canvas.h"

namespace vx::script {

// The fonts a chart hands out, one live TFont object each.
enum class FontSlot {
  Title,
  Foot,
  Legend,
  AxisTitleTop,
  AxisTitleLeft,
  AxisTitleRight,
  AxisTitleBottom,
  AxisLabelsTop,
  AxisLabelsLeft,
  AxisLabelsRight,
  AxisLabelsBottom,
};
inline constexpr int kFontSlotCount = 11;

class TChartHelper : public vx::pascal::Object {
 public:
  TChartHelper();
  TChartHelper(const TChartHelper&) = delete;
  TChartHelper& operator=(const TChartHelper&) = delete;

  ChartTarget* chart() const { return chart_; }
  void setChart(ChartTarget* chart) { chart_ = chart; }

  // The chart's data, after the check that a chart is attached.
  const ChartState& view() const;
  ChartState& edit();

  // Series. `kind` is a TSeriesType ordinal; outside the five kinds the
  // result is -1 and nothing is made.
  int addSeries(int kind, const QString& name, TColor color);
  int getSeriesIndex(const QString& name) const;
  int seriesCount() const;        // 0 without a chart, where everything else raises
  void removeSeries(int series);  // a bad index does nothing
  void clear();
  void seriesClear(int series);  // a bad index does nothing
  void seriesClearAll();

  // Points; each returns the new point's index.
  int seriesAddXY(int series, double x, double y, const QString& label = {},
                  TColor color = clTeeColor);
  int seriesAdd(int series, double value, const QString& label = {}, TColor color = clTeeColor);
  void seriesDelValue(int series, int index);
  void seriesFillSampleValues(int series, int count);

  // Title and foot lines.
  void textClear(ChartText ChartState::*text);
  void textAdd(ChartText ChartState::*text, const QString& line);

  // A live font of the chart, and assigning another font's look to it.
  ScriptFont& font(FontSlot slot);
  void setFont(FontSlot slot, const FontSpec& spec);

  // Outputs.
  void print(PrintOrientation orientation);
  // Draws the chart into `rect` of the canvas; a nil canvas, like one that
  // is not painting, does not allow drawing.
  void printPartial(ScriptCanvas* canvas, const QRect& rect);
  void saveToBitmapFile(const QString& fileName);
  void saveToMetafileEnh(const QString& fileName);

 private:
  ChartTarget& target() const;
  bool hasSeries(int series) const;
  ChartSeries& seriesAt(int series);  // raises on a bad index

  ChartTarget* chart_ = nullptr;
  std::array<ScriptFont, kFontSlotCount> fonts_;
};

// The font of a slot inside the chart's data.
FontSpec& fontIn(ChartState& state, FontSlot slot);

}  // namespace vx::script
