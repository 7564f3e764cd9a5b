#include "engine/finance.h"

#include <cmath>
#include <cstdint>

#include "engine/arguments.h"
#include "engine/engine_error.h"
#include "engine/fp_faults.h"
#include "engine/messages.h"
#include "engine/power.h"

namespace vx::fin {
namespace {

// Below this rate the compound factor is formed through the logarithm and
// the annuity factor from its series, which stay accurate as r goes to 0.
constexpr long double kSmallRate = 6.1e-5L;

// Beyond this compound factor the present value no longer matters to a
// payment, and a future value is out of reach.
constexpr long double kHugeFactor = 1e16L;

// Iterative solvers give up after this many steps.
constexpr int kMaxSteps = 15;

struct Factors {
  long double C;  // compound factor
  long double A;  // annuity factor
};

Factors factors(long double r, int32_t n, int t) {
  if (r == 0) return {1, static_cast<long double>(n)};
  if (std::fabs(r) < kSmallRate) {
    const long double c = fp::checked(std::exp(n * std::log(1 + r)));
    return {c, n * (1 + r * (n - 1) / 2) * (1 + r * t)};
  }
  const long double c = IntPower(1 + r, n);
  return {c, fp::checked((c - 1) / r * (1 + r * t))};
}

long double checkedRate(long double r, std::string_view failure) {
  if (r <= -1) raise(failure);
  return r;
}

// Newton's method from r0 on f, with f' estimated from a nearby value. A
// step that would take the rate to -1 or below is halved until it does not;
// the rate must settle within kMaxSteps steps.
template <typename F>
long double solveRate(long double r0, F f, std::string_view failure) {
  long double r = r0;
  for (int step = 0; step < kMaxSteps; ++step) {
    const long double h = 1e-7L * (std::fabs(r) + 1e-3L);
    long double y, slope;
    try {
      y = f(r);
      slope = (f(r + h) - y) / h;
    } catch (const EngineError&) {
      break;  // a rate this far out overflows the factors: no root here
    }
    if (!std::isfinite(y) || !std::isfinite(slope) || slope == 0) break;
    long double delta = y / slope;
    while (r - delta <= -1) delta /= 2;
    const long double next = r - delta;
    if (std::fabs(next - r) <= 1e-16L * (std::fabs(next) + 1)) {
      fp::clearFaults();
      return next;
    }
    r = next;
  }
  raise(failure);
}

// The timing flag's effect on the present-value sum: cf_i / (1+r)^(i+1-t).
long double presentValue(long double r, std::span<const double> flows, int t) {
  long double sum = 0;
  long double discount = t ? 1 : 1 / (1 + r);
  for (double cf : flows) {
    sum += cf * discount;
    discount /= 1 + r;
  }
  return sum;
}

}  // namespace

long double Payment(long double r, long double n, long double pv, long double fv, long double t) {
  checkedRate(r, msg::kPayment);
  const int tm = arg::timing(t);
  const Factors f = factors(r, arg::toInt32(n), tm);
  if (f.C > kHugeFactor) return -pv * r / (1 + r * tm);
  return (-pv * f.C - fv) / f.A;
}

long double FutureValue(long double r, long double n, long double pmt, long double pv,
                        long double t) {
  checkedRate(r, msg::kFutureValue);
  const Factors f = factors(r, arg::toInt32(n), arg::timing(t));
  if (f.C > kHugeFactor) raise(msg::kFutureValue);
  return -pv * f.C - pmt * f.A;
}

long double PresentValue(long double r, long double n, long double pmt, long double fv,
                         long double t) {
  checkedRate(r, msg::kPresentValue);
  const Factors f = factors(r, arg::toInt32(n), arg::timing(t));
  return (-pmt * f.A - fv) / f.C;
}

long double NumberOfPeriods(long double r, long double pmt, long double pv, long double fv,
                            long double t) {
  checkedRate(r, msg::kNumberOfPeriods);
  const long double g = pmt * (1 + r * arg::timing(t)) + pv * r;
  if (g == 0) raise(msg::kNumberOfPeriods);
  if (std::fabs(r) < kSmallRate) return -(fv + pv) / g;
  const long double q = -r * (fv + pv) / g;
  if (!(q > -1)) raise(msg::kNumberOfPeriods);
  return std::log(1 + q) / std::log(1 + r);
}

// Solved on pv + (pmt*A + fv) / C, which stays of moderate size for every
// rate. The start is the root of its first-order expansion around r = 0,
// or 10% when that expansion has none.
long double InterestRate(long double n, long double pmt, long double pv, long double fv,
                         long double t) {
  const int32_t periods = arg::toInt32(n);
  if (periods <= 0) raise(msg::kInterestRate);
  const int tm = arg::timing(t);
  const long double slope = periods * (pmt * (tm - (periods + 1) / 2.0L) - fv);
  long double start = -(pv + pmt * periods + fv) / slope;
  if (!std::isfinite(start) || start <= -1) start = 0.1L;
  fp::clearFaults();
  return solveRate(
      start,
      [&](long double r) {
        const Factors f = factors(r, periods, tm);
        return pv + (pmt * f.A + fv) / f.C;
      },
      msg::kInterestRate);
}

long double InterestPayment(long double r, long double per, long double n, long double pv,
                            long double fv, long double t) {
  checkedRate(r, msg::kInterestPayment);
  const int32_t period = arg::toInt32(per);
  const int32_t periods = arg::toInt32(n);
  if (period < 1 || period > periods) raise(msg::kInterestPayment);
  const Factors f = factors(r, periods, arg::timing(t));
  const long double p = IntPower(1 + r, period - 1);
  return (fv * (p - 1) - pv * (f.C - p)) / f.A;
}

long double PeriodPayment(long double r, long double per, long double n, long double pv,
                          long double fv, long double t) {
  checkedRate(r, msg::kPeriodPayment);
  const int32_t period = arg::toInt32(per);
  const int32_t periods = arg::toInt32(n);
  if (period < 1 || period > periods) raise(msg::kPeriodPayment);
  const Factors f = factors(r, periods, arg::timing(t));
  const long double p = IntPower(1 + r, period - 1);
  return -(fv + pv) * p / f.A;
}

long double NetPresentValue(long double r, std::span<const double> flows, long double t) {
  checkedRate(r, msg::kNetPresentValue);
  if (flows.empty()) raise(msg::kNoData);
  return presentValue(r, flows, arg::timing(t));
}

long double InternalRateOfReturn(long double guess, std::span<const double> flows) {
  if (flows.empty()) raise(msg::kNoData);
  if (guess <= -1) raise(msg::kInternalRateOfReturn);
  return solveRate(
      guess, [&](long double r) { return presentValue(r, flows, 1); }, msg::kInternalRateOfReturn);
}

long double SLNDepreciation(long double cost, long double salvage, long double life) {
  const int32_t years = arg::toInt32(life);
  if (years <= 0) raise(msg::kSLNDepreciation);
  return (cost - salvage) / years;
}

long double SYDDepreciation(long double cost, long double salvage, long double life,
                            long double per) {
  const long double years = arg::toInt32(life);
  const long double period = arg::toInt32(per);
  if (period <= 0 || period > years || salvage >= cost) return 0;
  return (cost - salvage) * (years - period + 1) * 2 / (years * (years + 1));
}

long double DoubleDecliningBalance(long double cost, long double salvage, long double life,
                                   long double per) {
  const int32_t years = arg::toInt32(life);
  const int32_t period = arg::toInt32(per);
  if (period <= 0 || period > years || years <= 0 || salvage >= cost) return 0;
  if (years <= 2) return period == 1 ? cost - salvage : 0;
  const long double f = IntPower(1 - 2.0L / years, period - 1);
  long double d = 2.0L / years * cost * f;
  const long double rest = cost * f - salvage;
  if (rest < d) d = rest;
  return d < 0 ? 0 : d;
}

}  // namespace vx::fin
