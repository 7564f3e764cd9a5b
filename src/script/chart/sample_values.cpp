// Sample values.
#include "script/chart/sample_values.h"

#include <algorithm>
#include <random>

namespace vx::script {

std::vector<ChartPoint> sampleValues(SeriesKind kind, int count) {
  std::vector<ChartPoint> points;
  if (count <= 0) return points;
  points.reserve(size_t(count));
  std::minstd_rand random{unsigned(count)};
  std::uniform_int_distribution<int> step(-20, 20), share(10, 100);
  double value = 100;
  for (int i = 0; i < count; ++i) {
    // A pie needs positive slices; the others read better as a walk.
    value = kind == SeriesKind::Pie ? share(random) : std::max(0.0, value + step(random));
    points.push_back({double(i), value, {}, clTeeColor});
  }
  return points;
}

}  // namespace vx::script
