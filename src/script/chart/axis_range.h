// The range an axis shows: its manual one, or, while it is automatic, one
// that holds every point drawn against it. Bar series stand at their point
// index (0, 1, 2, ...) and always include the value 0, where bars start.
#pragma once

#include "script/chart/chart_model.h"

namespace vx::script {

struct AxisRange {
  double minimum = 0;
  double maximum = 0;
};

AxisRange axisRange(const ChartState& chart, AxisSide side);

}  // namespace vx::script
