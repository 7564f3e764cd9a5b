// The statistics over the calculator's data list. Each fails with "no data"
// when the list holds no values.
#pragma once

#include "engine/lists.h"

namespace vx::stats {

long double MaxValue(const TDataArray& x);
long double MinValue(const TDataArray& x);
long double Sum(const TDataArray& x);
long double Mean(const TDataArray& x);
long double SumOfSquares(const TDataArray& x);
long double Norm(const TDataArray& x);
// The sum of squared deviations from the mean: sum(x^2) - sum(x)^2 / n.
long double TotalVariance(const TDataArray& x);
long double Variance(const TDataArray& x);
long double PopnVariance(const TDataArray& x);
long double StdDev(const TDataArray& x);
long double PopnStdDev(const TDataArray& x);

}  // namespace vx::stats
