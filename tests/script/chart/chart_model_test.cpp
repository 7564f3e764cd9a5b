// The chart's widget-free rules: automatic axis ranges, legend texts of
// points and colour numbers.
#include <gtest/gtest.h>

#include <limits>

#include "script/chart/axis_range.h"
#include "script/chart/legend_text.h"
#include "script/chart/chart_scene.h"

namespace vx::script {
namespace {

// Builds a series of the given kind whose points have empty labels and the colour clTeeColor.
ChartSeries series(SeriesKind kind, std::vector<std::pair<double, double>> xy) {
  ChartSeries s;
  s.kind = kind;
  for (auto [x, y] : xy) s.points.push_back({x, y, {}, clTeeColor});
  return s;
}

struct RangeCase {
  const char* name;
  std::vector<ChartSeries> series;
  AxisSide side;
  double minimum, maximum;
};

TEST(AxisRange, AutomaticRangeHoldsThePointsDrawnAgainstTheAxis) {
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  const RangeCase cases[] = {
      {"line x on the bottom", {series(SeriesKind::Line, {{2, 5}, {7, -1}})}, AxisSide::Bottom, 2, 7},
      {"line y on the left", {series(SeriesKind::Line, {{2, 5}, {7, -1}})}, AxisSide::Left, -1, 5},
      {"bars stand at their index", {series(SeriesKind::Bar, {{10, 3}, {20, 4}})}, AxisSide::Bottom, -0.5, 1.5},
      {"bars start at zero", {series(SeriesKind::Bar, {{10, 3}, {20, 4}})}, AxisSide::Left, 0, 4},
      {"horizontal bars turn the axes", {series(SeriesKind::HorizBar, {{0, -2}, {0, 6}})}, AxisSide::Bottom, -2, 6},
      {"horizontal bar index is vertical", {series(SeriesKind::HorizBar, {{0, 1}})}, AxisSide::Left, -0.5, 0.5},
      {"pies are not on axes", {series(SeriesKind::Pie, {{0, 50}})}, AxisSide::Left, 0, 1},
      {"one value is widened", {series(SeriesKind::Area, {{1, 3}})}, AxisSide::Left, 2, 4},
      {"non-finite values are left out", {series(SeriesKind::Line, {{0, inf}, {1, 2}, {2, 4}})}, AxisSide::Left, 2, 4},
      {"top repeats bottom", {series(SeriesKind::Line, {{-3, 0}, {3, 1}})}, AxisSide::Top, -3, 3},
  };
  // clang-format on
  for (const RangeCase& c : cases) {
    ChartState state;
    state.series = c.series;
    AxisRange r = axisRange(state, c.side);
    EXPECT_DOUBLE_EQ(r.minimum, c.minimum) << c.name;
    EXPECT_DOUBLE_EQ(r.maximum, c.maximum) << c.name;
  }
}

TEST(AxisRange, ManualRangeIsKeptAsWritten) {
  ChartState state;
  // The data spans 0..100, but a manual axis keeps -5..5 as written.
  state.series = {series(SeriesKind::Line, {{0, 0}, {1, 100}})};
  ChartAxis& left = state.axes[size_t(AxisSide::Left)];
  left.automatic = false;
  left.minimum = -5;
  left.maximum = 5;
  AxisRange r = axisRange(state, AxisSide::Left);
  EXPECT_EQ(r.minimum, -5);
  EXPECT_EQ(r.maximum, 5);
}

TEST(LegendText, EachStyleShowsItsPartOfThePoint) {
  // With a series total of 200, the value 25 is 12.5 %, and XValue shows the x, 4.
  ChartPoint p{4, 25, QStringLiteral("Tea"), clTeeColor};
  // clang-format off
  const std::pair<LegendTextStyle, const char*> cases[] = {
      {LegendTextStyle::Plain, "Tea"},          {LegendTextStyle::LeftValue, "25 Tea"},
      {LegendTextStyle::RightValue, "Tea 25"},  {LegendTextStyle::LeftPercent, "12.5 % Tea"},
      {LegendTextStyle::RightPercent, "Tea 12.5 %"}, {LegendTextStyle::XValue, "4"},
  };
  // clang-format on
  for (auto [style, expected] : cases)
    EXPECT_EQ(legendText(style, p, 200).toStdString(), expected) << expected;
  // A total of 0 gives 0 % instead of a division.
  EXPECT_EQ(legendText(LegendTextStyle::RightPercent, p, 0).toStdString(), "Tea 0 %");
  // An empty label leaves only the value, with no separating space.
  EXPECT_EQ(legendText(LegendTextStyle::RightValue, {0, 1.5, {}, clTeeColor}, 1).toStdString(),
            "1.5");
}

TEST(TColor, PlainColoursAreBlueGreenRedBytes) {
  EXPECT_EQ(chartColor(clRed), QColor(255, 0, 0));
  // The low byte is red, the next green and the third blue, so 0x123456 becomes red 0x56, green
  // 0x34, blue 0x12.
  EXPECT_EQ(chartColor(0x123456), QColor(0x56, 0x34, 0x12));
  // clTeeColor maps to an invalid QColor, while clNone maps to a fully transparent colour.
  EXPECT_FALSE(chartColor(clTeeColor).isValid());
  EXPECT_EQ(chartColor(clNone).alpha(), 0);
}

}  // namespace
}  // namespace vx::script
