// A chart model drawn with Qt Charts.
#include "script/chart/chart_scene.h"

#include <QGraphicsTextItem>
#include <QLinearGradient>
#include <QTextDocument>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include <QGuiApplication>

#include "controls/color/system_colors.h"
#include "script/chart/axis_range.h"
#include "script/chart/legend_text.h"

namespace vx::script {

// clNone asks for a transparent fallback and every other colour for an invalid QColor; callers
// that test isValid() then leave Qt's own colour in place.
QColor chartColor(TColor c) {
  return toQColor(c, QGuiApplication::palette(), c == clNone ? QColor(Qt::transparent) : QColor());
}

namespace {

// Indexed by AxisSide and LegendAlignment ordinals; their orders must match those enums.
constexpr Qt::Alignment kAxisAlignment[kAxisCount] = {Qt::AlignTop, Qt::AlignLeft, Qt::AlignRight,
                                                      Qt::AlignBottom};
constexpr Qt::Alignment kLegendAlignment[kLegendAlignmentCount] = {Qt::AlignLeft, Qt::AlignRight,
                                                                   Qt::AlignTop, Qt::AlignBottom};
// Room between the plot and the foot text, in pixels.
constexpr qreal kFootGap = 4;

// Lines of a title or foot as rich text, each line shown as written.
QString linesHtml(const QStringList& lines) {
  // Escaping keeps text such as '<b>' literal, while '<br>' breaks the lines.
  QStringList escaped;
  for (const QString& l : lines) escaped.append(l.toHtmlEscaped());
  return escaped.join(QStringLiteral("<br>"));
}

QAbstractSeries* newSeries(SeriesKind kind) {
  switch (kind) {
    case SeriesKind::Line: return new QLineSeries;
    case SeriesKind::Bar: {
      // A bar series holds one bar set; each point of the model is one bar in it.
      auto* bars = new QBarSeries;
      bars->append(new QBarSet(QString()));
      return bars;
    }
    case SeriesKind::HorizBar: {
      auto* bars = new QHorizontalBarSeries;
      bars->append(new QBarSet(QString()));
      return bars;
    }
    case SeriesKind::Pie: return new QPieSeries;
    case SeriesKind::Area: {
      auto* area = new QAreaSeries;
      // The area's edge is a line series it parents; applySeries fills that series.
      area->setUpperSeries(new QLineSeries(area));
      return area;
    }
  }
  // Reached only for a kind outside the enum.
  return new QLineSeries;
}

// Points a line can draw: a NaN or infinite value would throw the whole
// line off the plot.
QList<QPointF> drawablePoints(const std::vector<ChartPoint>& points) {
  // Dropped points are skipped, so the line joins the neighbours on either side.
  QList<QPointF> out;
  out.reserve(qsizetype(points.size()));
  for (const ChartPoint& p : points)
    if (std::isfinite(p.x) && std::isfinite(p.y)) out.append(QPointF(p.x, p.y));
  return out;
}

void fillBars(QAbstractBarSeries& bars, const ChartSeries& model) {
  // The single set made by newSeries; its old values are removed before the new ones go in.
  QBarSet* set = bars.barSets().first();
  set->setLabel(model.title);
  set->remove(0, set->count());
  QList<qreal> values;
  values.reserve(qsizetype(model.points.size()));
  // A non-finite value becomes a bar of height 0 rather than being dropped, so bar k still stands
  // at point index k as axisRange expects.
  for (const ChartPoint& p : model.points) values.append(std::isfinite(p.y) ? p.y : 0);
  set->append(values);
  QColor c = chartColor(model.color);
  if (c.isValid()) set->setColor(c);
}

// A pie alone fills the chart; beside series on axes it keeps to the upper
// right corner, out of their way.
void placePie(QPieSeries& pie, bool besidePlot) {
  // Size and position are fractions of the chart's area.
  pie.setPieSize(besidePlot ? 0.35 : 0.7);
  pie.setHorizontalPosition(besidePlot ? 0.8 : 0.5);
  pie.setVerticalPosition(besidePlot ? 0.3 : 0.5);
}

void fillPie(QPieSeries& pie, const ChartSeries& model, LegendTextStyle style) {
  pie.clear();
  double total = 0;
  // Slices use absolute values, and the total feeds the legend text: values 3, -1 and NaN give a
  // total of 4 and slices 3, 1 and 0.
  for (const ChartPoint& p : model.points) total += std::isfinite(p.y) ? std::abs(p.y) : 0;
  QList<QPieSlice*> slices;
  slices.reserve(qsizetype(model.points.size()));
  for (const ChartPoint& p : model.points) {
    double value = std::isfinite(p.y) ? std::abs(p.y) : 0;
    auto* slice = new QPieSlice(legendText(style, p, total), value);
    QColor c = chartColor(p.color);
    if (c.isValid()) slice->setColor(c);
    slices.append(slice);
  }
  pie.append(slices);
}

void applyFontTo(QValueAxis& axis, const ChartAxis& model) {
  axis.setTitleText(model.title);
  axis.setTitleFont(model.titleFont.toQFont());
  axis.setTitleBrush(chartColor(model.titleFont.color));
  axis.setLabelsFont(model.labelsFont.toQFont());
  axis.setLabelsColor(chartColor(model.labelsFont.color));
}

}  // namespace

// The margins are recorded before any room for the foot is added, so placeFoot always works from
// them; the four axes are made once, parented to the chart.
ChartScene::ChartScene(QChart& chart) : chart_(chart), baseMargins_(chart.margins()) {
  chart_.setBackgroundRoundness(0);
  for (int i = 0; i < kAxisCount; ++i) {
    axes_[size_t(i)] = new QValueAxis(&chart_);
    chart_.addAxis(axes_[size_t(i)], kAxisAlignment[i]);
  }
  foot_ = new QGraphicsTextItem(&chart_);
  // Resizing moves the foot and may change the room kept for it.
  QObject::connect(&chart_, &QChart::geometryChanged, &chart_, [this] { placeFoot(); });
}

void ChartScene::apply(const ChartState& state) {
  std::vector<SeriesKind> kinds;
  for (const ChartSeries& s : state.series) kinds.push_back(s.kind);
  // Equal kind lists mean equal counts, so series_[i] keeps matching state.series[i]; Qt series
  // are rebuilt only when a kind is added, removed or changed.
  if (kinds != kinds_) {
    kinds_ = std::move(kinds);
    // True when some series needs axes; pie placement and axis visibility both follow it.
    plotted_ = std::any_of(kinds_.begin(), kinds_.end(),
                           [](SeriesKind k) { return k != SeriesKind::Pie; });
    rebuildSeries(state);
  }
  for (size_t i = 0; i < series_.size(); ++i)
    applySeries(state.series[i], *series_[i], state.legend.textStyle);
  applyAxes(state);
  applyTexts(state);
  applyBackground(state);
}

void ChartScene::rebuildSeries(const ChartState& state) {
  // Qt series are dropped and made afresh in model order, so series_ keeps the model's indexes.
  chart_.removeAllSeries();
  series_.clear();
  for (const ChartSeries& model : state.series) {
    QAbstractSeries* s = newSeries(model.kind);
    chart_.addSeries(s);
    // Every series but a pie is drawn against the bottom and left axes.
    if (model.kind != SeriesKind::Pie) {
      s->attachAxis(axes_[size_t(AxisSide::Bottom)]);
      s->attachAxis(axes_[size_t(AxisSide::Left)]);
    }
    series_.push_back(s);
  }
}

void ChartScene::applySeries(const ChartSeries& model, QAbstractSeries& series,
                             LegendTextStyle style) {
  series.setName(model.title);
  QColor color = chartColor(model.color);
  switch (model.kind) {
    case SeriesKind::Line: {
      // The cast holds because this Qt series was made by newSeries for the same kind.
      auto& line = static_cast<QLineSeries&>(series);
      line.replace(drawablePoints(model.points));
      if (color.isValid()) line.setColor(color);
      break;
    }
    case SeriesKind::Area: {
      auto& area = static_cast<QAreaSeries&>(series);
      area.upperSeries()->replace(drawablePoints(model.points));
      if (color.isValid()) area.setColor(color);
      break;
    }
    case SeriesKind::Bar:
    case SeriesKind::HorizBar: fillBars(static_cast<QAbstractBarSeries&>(series), model); break;
    case SeriesKind::Pie:
      fillPie(static_cast<QPieSeries&>(series), model, style);
      // Placed after filling, by whether series on axes share the chart.
      placePie(static_cast<QPieSeries&>(series), plotted_);
      break;
  }
}

void ChartScene::applyAxes(const ChartState& state) {
  // Axes frame a plot of points; a chart of pies alone has none.
  bool showAxes = plotted_ || kinds_.empty();
  for (int i = 0; i < kAxisCount; ++i) {
    const ChartAxis& model = state.axes[size_t(i)];
    QValueAxis& axis = *axes_[size_t(i)];
    AxisRange r = axisRange(state, AxisSide(i));
    // A manual range may be given reversed or empty: minimum 5, maximum 5 becomes 5..6.
    double low = std::min(r.minimum, r.maximum), high = std::max(r.minimum, r.maximum);
    if (low == high) high = low + 1;
    axis.setRange(low, high);
    axis.setVisible(model.visible && showAxes);
    axis.setLinePenColor(chartColor(model.color));
    axis.setGridLineColor(chartColor(model.gridColor));
    // The top and right axes repeat the others' grid lines; one set is enough.
    axis.setGridLineVisible(AxisSide(i) == AxisSide::Left || AxisSide(i) == AxisSide::Bottom);
    applyFontTo(axis, model);
  }
}

void ChartScene::applyTexts(const ChartState& state) {
  // A hidden title is set as empty text.
  chart_.setTitle(state.title.visible ? linesHtml(state.title.lines) : QString());
  chart_.setTitleFont(state.title.font.toQFont());
  chart_.setTitleBrush(chartColor(state.title.font.color));

  foot_->setHtml(linesHtml(state.foot.lines));
  foot_->setFont(state.foot.font.toQFont());
  foot_->setDefaultTextColor(chartColor(state.foot.font.color));
  // A foot with no lines is hidden even while visible, so no room is kept for it.
  foot_->setVisible(state.foot.visible && !state.foot.lines.isEmpty());
  // Re-placed here because the text and font just set may change its height.
  placeFoot();

  QLegend* legend = chart_.legend();
  legend->setVisible(state.legend.visible);
  legend->setFont(state.legend.font.toQFont());
  legend->setLabelColor(chartColor(state.legend.font.color));
  legend->setAlignment(kLegendAlignment[int(state.legend.alignment)]);
}

void ChartScene::applyBackground(const ChartState& state) {
  if (state.gradVisible) {
    // Bounding-box coordinates: 0..1 runs from the top of the chart to its bottom whatever its
    // size.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, chartColor(state.gradStartColor));
    g.setColorAt(1, chartColor(state.gradEndColor));
    chart_.setBackgroundBrush(g);
  } else {
    chart_.setBackgroundBrush(chartColor(state.color));
  }
  // No fill in the plot area, so the chart background shows through; the frame is only the pen.
  chart_.setPlotAreaBackgroundBrush(Qt::NoBrush);
  chart_.setPlotAreaBackgroundPen(QPen(chartColor(state.frameColor)));
  chart_.setPlotAreaBackgroundVisible(state.frameVisible);
  // Qt Charts draws flat; depth is suggested by the chart's drop shadow.
  chart_.setDropShadowEnabled(state.view3D);
}

void ChartScene::placeFoot() {
  // Room is the foot's height plus the gap, rounded up: 14.2 + 4 gives 19; a hidden foot takes
  // none.
  int room = foot_->isVisible() ? int(std::ceil(foot_->boundingRect().height() + kFootGap)) : 0;
  QMargins margins = chart_.margins();
  // Margins are set only when the room changed, so a call that finds the margin right leaves the
  // layout alone.
  if (margins.bottom() != baseMargins_.bottom() + room) {
    margins.setBottom(baseMargins_.bottom() + room);
    chart_.setMargins(margins);
  }
  QRectF area = chart_.rect();
  QRectF text = foot_->boundingRect();
  // Centred across the chart, with its bottom kFootGap above the chart's bottom edge.
  foot_->setPos(area.center().x() - text.width() / 2, area.bottom() - text.height() - kFootGap);
}

}  // namespace vx::script
