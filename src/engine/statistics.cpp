#include "engine/statistics.h"

#include <cmath>

#include "engine/engine_error.h"
#include "engine/messages.h"

namespace vx::stats {
namespace {

const TDataArray& nonEmpty(const TDataArray& x) {
  if (x.empty()) raise(msg::kNoData);
  return x;
}

}  // namespace

long double MaxValue(const TDataArray& x) {
  long double m = nonEmpty(x)[0];
  for (double v : x) m = v > m ? v : m;
  return m;
}

long double MinValue(const TDataArray& x) {
  long double m = nonEmpty(x)[0];
  for (double v : x) m = v < m ? v : m;
  return m;
}

long double Sum(const TDataArray& x) {
  long double s = 0;
  for (double v : nonEmpty(x)) s += v;
  return s;
}

long double Mean(const TDataArray& x) { return Sum(x) / x.size(); }

long double SumOfSquares(const TDataArray& x) {
  long double s = 0;
  for (double v : nonEmpty(x)) s += static_cast<long double>(v) * v;
  return s;
}

long double Norm(const TDataArray& x) { return std::sqrt(SumOfSquares(x)); }

// Rounding can leave the difference a hair below zero for equal values; a
// sum of squares is never negative, and the square roots of the standard
// deviations must not fail on it.
long double TotalVariance(const TDataArray& x) {
  const long double sum = Sum(x);
  const long double total = SumOfSquares(x) - sum * sum / x.size();
  return total < 0 ? 0 : total;
}

long double Variance(const TDataArray& x) { return TotalVariance(x) / (x.size() - 1.0L); }
long double PopnVariance(const TDataArray& x) { return TotalVariance(x) / x.size(); }
long double StdDev(const TDataArray& x) { return std::sqrt(Variance(x)); }
long double PopnStdDev(const TDataArray& x) { return std::sqrt(PopnVariance(x)); }

}  // namespace vx::stats
