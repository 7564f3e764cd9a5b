// Legend texts of single points.
#include "script/chart/legend_text.h"

#include <cmath>

namespace vx::script {

namespace {

// Up to 15 significant digits, no exponent for everyday numbers, no
// trailing zeros: 12.5, 3, 0.001.
QString number(double v) { return QString::number(v, 'g', 15); }

QString percent(double v, double total) {
  // Rounded to two decimals: 1 of 3 gives round(3333.33)/100 = 33.33, shown as "33.33 %". A zero
  // total gives "0 %".
  double share = total != 0 ? v / total * 100 : 0;
  return QString::number(std::round(share * 100) / 100, 'g', 15) + QStringLiteral(" %");
}

QString joined(const QString& left, const QString& right) {
  // An empty side drops the space, so an unlabelled point shows just "12.5".
  if (left.isEmpty()) return right;
  if (right.isEmpty()) return left;
  return left + QLatin1Char(' ') + right;
}

}  // namespace

QString legendText(LegendTextStyle style, const ChartPoint& point, double total) {
  switch (style) {
    case LegendTextStyle::Plain: return point.label;
    case LegendTextStyle::LeftValue: return joined(number(point.y), point.label);
    case LegendTextStyle::RightValue: return joined(point.label, number(point.y));
    case LegendTextStyle::LeftPercent: return joined(percent(point.y, total), point.label);
    case LegendTextStyle::RightPercent: return joined(point.label, percent(point.y, total));
    case LegendTextStyle::XValue: return number(point.x);
  }
  // Reached only for a style outside the enumerators, which falls back to the label.
  return point.label;
}

}  // namespace vx::script
