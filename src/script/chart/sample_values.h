// Sample values for a series, as a chart offers them to show its look
// before real data arrives: a wandering line of `count` points for most
// kinds, positive shares for a pie. The same count gives the same values.
#pragma once

#include <vector>

#include "script/chart/chart_model.h"

namespace vx::script {

std::vector<ChartPoint> sampleValues(SeriesKind kind, int count);

}  // namespace vx::script
