// The chart helper's script declarations: the types TSeriesType,
// TChartLegendAlignment, TChartLegendTextStyle and TAxisData, the constant
// clTeeColor, and the class TChartHelper. The host binds a TChartHelper to
// the variable `Chart`. The unit rests on TComponent and on the graphics
// unit's types, which the host registers before it: each is registered once
// per compile, since a second registration fails every script.
#pragma once

#include "pascal/pascal.h"

namespace vx::script {

void registerChartUnit(vx::pascal::Engine& engine);

}  // namespace vx::script
