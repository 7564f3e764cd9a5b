// The chart helper's script declarations: the types TSeriesType,
// TChartLegendAlignment, TChartLegendTextStyle and TAxisData, the constant
// clTeeColor, and the class TChartHelper. The host binds a TChartHelper to
// the variable `Chart`.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

void registerChartUnit(vx::pascal::Engine& engine);

}  // namespace vx::script
