// The chart helper's operations and their checks.
#include "script/chart/chart_helper.h"

#include <string>

#include "script/chart/sample_values.h"

namespace vx::script {

namespace {

const char* const kNoChart = "Chart がセットされていません。";
const char* const kBadSeries = "SeriesIdx が不正です。";

// Valid kinds are the SeriesKind ordinals 0..4.
bool validKind(int kind) { return kind >= 0 && kind < kSeriesKindCount; }

}  // namespace

// The axis slots run Top, Left, Right, Bottom as AxisSide does, so the offset from the group's
// first slot is the axis index: AxisTitleRight - AxisTitleTop = 2, which is AxisSide::Right.
FontSpec& fontIn(ChartState& state, FontSlot slot) {
  int axis = 0;
  switch (slot) {
    case FontSlot::Title: return state.title.font;
    case FontSlot::Foot: return state.foot.font;
    case FontSlot::Legend: return state.legend.font;
    case FontSlot::AxisTitleTop:
    case FontSlot::AxisTitleLeft:
    case FontSlot::AxisTitleRight:
    case FontSlot::AxisTitleBottom:
      axis = int(slot) - int(FontSlot::AxisTitleTop);
      return state.axes[size_t(axis)].titleFont;
    case FontSlot::AxisLabelsTop:
    case FontSlot::AxisLabelsLeft:
    case FontSlot::AxisLabelsRight:
    case FontSlot::AxisLabelsBottom:
      axis = int(slot) - int(FontSlot::AxisLabelsTop);
      return state.axes[size_t(axis)].labelsFont;
  }
  // Only reached for a value outside the enum; it falls back to the title font.
  return state.title.font;
}

TChartHelper::TChartHelper() {
  // A handed-out font writes through to whatever chart is attached when it
  // changes, and raises like any other access when none is.
  for (int i = 0; i < kFontSlotCount; ++i)
    fonts_[size_t(i)].onChange = [this, i](const FontSpec& spec) { setFont(FontSlot(i), spec); };
}

// Every checked operation goes through here, so a missing chart raises before any index or
// argument is looked at.
ChartTarget& TChartHelper::target() const {
  if (!chart_) throw ChartError(kNoChart);
  return *chart_;
}

const ChartState& TChartHelper::view() const { return target().model().state(); }
// Each write goes through the model's edit(), which marks it changed so the widget brings itself
// up to date.
ChartState& TChartHelper::edit() { return target().model().edit(); }

// Reads through view(), so it too raises when no chart is attached.
bool TChartHelper::hasSeries(int series) const {
  return series >= 0 && series < int(view().series.size());
}

ChartSeries& TChartHelper::seriesAt(int series) {
  if (!hasSeries(series)) throw ChartError(kBadSeries);
  return edit().series[size_t(series)];
}

int TChartHelper::addSeries(int kind, const QString& name, TColor color) {
  // Called for its check alone: without a chart this raises rather than returning -1 for a bad
  // kind.
  target();
  if (!validKind(kind)) return -1;
  auto& series = edit().series;
  series.push_back({SeriesKind(kind), name, color, {}});
  return int(series.size()) - 1;
}

// The first series whose title matches; raises without a chart.
int TChartHelper::getSeriesIndex(const QString& name) const {
  const auto& series = view().series;
  for (size_t i = 0; i < series.size(); ++i)
    if (series[i].title == name) return int(i);
  return -1;
}

int TChartHelper::seriesCount() const { return chart_ ? int(view().series.size()) : 0; }

void TChartHelper::removeSeries(int series) {
  if (!hasSeries(series)) return;
  auto& list = edit().series;
  list.erase(list.begin() + series);
}

void TChartHelper::clear() { edit().series.clear(); }

void TChartHelper::seriesClear(int series) {
  if (hasSeries(series)) edit().series[size_t(series)].points.clear();
}

// Marks the model changed even when there are no series.
void TChartHelper::seriesClearAll() {
  for (ChartSeries& s : edit().series) s.points.clear();
}

int TChartHelper::seriesAddXY(int series, double x, double y, const QString& label, TColor color) {
  auto& points = seriesAt(series).points;
  points.push_back({x, y, label, color});
  return int(points.size()) - 1;
}

int TChartHelper::seriesAdd(int series, double value, const QString& label, TColor color) {
  // The x of an appended value is its position.
  auto& points = seriesAt(series).points;
  // After deletions x can repeat: deleting index 1 of x = 0..3 leaves three points, so the next
  // value gets x = 3 again.
  points.push_back({double(points.size()), value, label, color});
  return int(points.size()) - 1;
}

void TChartHelper::seriesDelValue(int series, int index) {
  auto& points = seriesAt(series).points;
  // A bad point index raises, as an EListError naming the index.
  if (index < 0 || index >= int(points.size()))
    throw ChartError("List index out of bounds (" + std::to_string(index) + ")", "EListError");
  points.erase(points.begin() + index);
}

void TChartHelper::seriesFillSampleValues(int series, int count) {
  ChartSeries& s = seriesAt(series);
  // Replaces every point of the series with generated ones for its kind.
  s.points = sampleValues(s.kind, count);
}

// The member pointer picks which text, such as &ChartState::title or &ChartState::foot.
void TChartHelper::textClear(ChartText ChartState::*text) { (edit().*text).lines.clear(); }

void TChartHelper::textAdd(ChartText ChartState::*text, const QString& line) {
  (edit().*text).lines.append(line);
}

ScriptFont& TChartHelper::font(FontSlot slot) {
  ScriptFont& f = fonts_[size_t(slot)];
  // Reloads the slot's font from the chart on every call, so it shows changes made by other
  // routes; each slot hands out the same object each time.
  f.load(fontIn(edit(), slot));
  return f;
}

void TChartHelper::setFont(FontSlot slot, const FontSpec& spec) { fontIn(edit(), slot) = spec; }

void TChartHelper::print(PrintOrientation orientation) { target().print(orientation); }

void TChartHelper::printPartial(ScriptCanvas* canvas, const QRect& rect) {
  ChartTarget& chart = target();
  // Checked after target(), so a missing chart is reported first.
  if (!canvas) throw ChartError("Canvas does not allow drawing", "EInvalidOperation");
  canvas->draw([&](QPainter& p) { chart.paintInto(p, rect); });
}

void TChartHelper::saveToBitmapFile(const QString& fileName) { target().saveImage(fileName); }
void TChartHelper::saveToMetafileEnh(const QString& fileName) { target().saveVector(fileName); }

}  // namespace vx::script
