// The legend's text for one point of a per-point legend (a pie's slices):
// its label, value, share of the total or x value, as the legend text style
// asks.
#pragma once

#include <QString>

#include "script/chart/chart_model.h"

namespace vx::script {

QString legendText(LegendTextStyle style, const ChartPoint& point, double total);

}  // namespace vx::script
