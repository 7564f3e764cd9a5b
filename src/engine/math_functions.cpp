#include "engine/math_functions.h"

#include <cmath>
#include <ctime>

#include "engine/arguments.h"
#include "engine/engine_error.h"
#include "engine/fp_faults.h"
#include "engine/messages.h"
#include "engine/power.h"
#include "engine/random.h"

namespace vx::fx {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Below this magnitude the hyperbolic functions take their value at 0.
constexpr long double kHyperbolicTiny = 1e-16L;

// The exponential inside the hyperbolic functions overflows on its own, as
// a trapping unit would report it, before any later step turns it into an
// invalid operation.
long double checkedExp(long double x) { return fp::checked(std::exp(x)); }

// ROUND and its siblings scale |x| by 10^d and cut the scaled value into its
// integer part and fraction; the sign is put back afterwards, so negative
// values round like positive ones (away from zero for ROUND at halves and
// for ROUNDUP, toward zero for ROUNDDOWN).
struct Scaled {
  long double p;  // 10^d
  long double t;  // the scaled magnitude truncated to a 64-bit integer
  long double fraction;
  bool negative;
};

Scaled scaled(long double x, long double digits) {
  const long double p = Power(10, static_cast<long double>(arg::toInt64(digits)));
  const long double y = fp::checked(std::fabs(x) * p);
  const long double t = static_cast<long double>(arg::toInt64(y));
  return {p, t, y - t, x < 0};
}

long double withSign(const Scaled& s, long double magnitude) {
  return s.negative ? -magnitude : magnitude;
}

int tm_field(int std::tm::*field) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.*field;
}

}  // namespace

long double Sin(long double x) { return std::fabs(x) >= kTwoTo63 ? 0 : std::sin(x); }
long double Cos(long double x) { return std::fabs(x) >= kTwoTo63 ? 0 : std::cos(x); }

// The angle of the point (sqrt(1 - x^2), x), and of (x, sqrt(1 - x^2)).
long double ArcSin(long double x) { return std::atan2(x, std::sqrt(1 - x * x)); }
long double ArcCos(long double x) { return std::atan2(std::sqrt(1 - x * x), x); }

long double HyPot(long double a, long double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  const long double m = a > b ? a : b;
  const long double s = a > b ? b : a;
  if (s == 0) return m;
  const long double q = s / m;
  return m * std::sqrt(1 + q * q);
}

long double Cosh(long double x) {
  if (std::fabs(x) <= kHyperbolicTiny) return 1;
  return (checkedExp(x) + checkedExp(-x)) / 2;
}

long double Sinh(long double x) {
  if (std::fabs(x) <= kHyperbolicTiny) return 0;
  return (checkedExp(x) - checkedExp(-x)) / 2;
}

long double Tanh(long double x) {
  if (std::fabs(x) <= kHyperbolicTiny) return 0;
  return Sinh(x) / Cosh(x);
}

long double ArcCosh(long double x) { return std::log(x + (x + 1) * std::sqrt((x - 1) / (x + 1))); }

long double ArcSinh(long double x) { return std::log(x + std::sqrt(x * x + 1)); }

long double ArcTanh(long double x) {
  if (std::fabs(x - 1) <= kHyperbolicTiny) return HUGE_VALL;
  if (std::fabs(x + 1) <= kHyperbolicTiny) return -HUGE_VALL;
  return std::log((1 + x) / (1 - x)) / 2;
}

long double LnXP1(long double x) {
  if (x >= 0 && x < 0.25L) return std::log1p(x);
  return std::log(1 + x);
}

// a[0] is x, a[1] to a[10] the coefficients c0 to c9.
long double Poly10(const long double* a) {
  const long double x = a[0];
  long double r = static_cast<double>(a[10]);
  for (int i = 9; i >= 1; --i) r = r * x + static_cast<double>(a[i]);
  return r;
}

long double FrexpMantissa(long double x) {
  int e;
  return std::frexp(x, &e);
}

long double FrexpExponent(long double x) {
  int e = 0;
  std::frexp(x, &e);
  return std::isfinite(x) ? e : 0;
}

long double Ceil(long double x) {
  const int64_t t = arg::toInt32(x);
  return static_cast<long double>(x - std::trunc(x) > 0 ? t + 1 : t);
}

long double Floor(long double x) {
  const int64_t t = arg::toInt32(x);
  return static_cast<long double>(x - std::trunc(x) < 0 ? t - 1 : t);
}

long double BRound(long double x) {
  return static_cast<long double>(arg::toInt64(std::nearbyint(x)));
}

long double Round(long double x, long double digits) {
  const Scaled s = scaled(x, digits);
  return withSign(s, (s.fraction >= 0.5L ? s.t + 1 : s.t) / s.p);
}

long double RoundUp(long double x, long double digits) {
  const Scaled s = scaled(x, digits);
  if (s.fraction == 0) return x;
  return withSign(s, (s.t + 1) / s.p);
}

long double RoundDown(long double x, long double digits) {
  const Scaled s = scaled(x, digits);
  return withSign(s, s.t / s.p);
}

long double Div(long double a, long double b) {
  const int64_t n = arg::toInt64(a);
  const int64_t d = arg::toInt64(b);
  if (d == 0) raise(msg::kIntegerZeroDivide);
  return static_cast<long double>(n / d);  // |n| < 2^63, so n / -1 cannot overflow
}

long double Mod(long double a, long double b) {
  const int64_t n = arg::toInt64(a);
  const int64_t d = arg::toInt64(b);
  if (d == 0) raise(msg::kIntegerZeroDivide);
  return static_cast<long double>(n % d);
}

// a * b / c with a 64-bit intermediate, halves rounded away from zero; -1
// when c is 0 or the result does not fit 32 bits.
long double MulDiv(long double a, long double b, long double c) {
  const int64_t n = static_cast<int64_t>(arg::toInt32(a)) * arg::toInt32(b);
  const int64_t d = arg::toInt32(c);
  if (d == 0) return -1;
  int64_t q = n / d;
  const int64_t r = n % d;
  if (2 * (r < 0 ? -r : r) >= (d < 0 ? -d : d)) q += (n < 0) != (d < 0) ? -1 : 1;
  if (q < INT32_MIN || q > INT32_MAX) return -1;
  return static_cast<long double>(q);
}

// C(n, k) by r := r * (n - i + 1) div i for i = 1..k, where every division
// is exact, computed exactly in 64 bits; 1 for k <= 0. The shorter of the
// two symmetric runs is taken, which keeps the loop short: a long run either
// reaches 0 or outgrows 64 bits within a few dozen steps.
long double Combi(long double nArg, long double kArg) {
  const int64_t n = arg::toInt32(nArg);
  int64_t k = arg::toInt32(kArg);
  if (k <= 0) return 1;
  if (n >= 0 && k > n) return 0;
  // C(n, k) = C(n, m - k) with m = n for n >= 0; for a negative n,
  // C(n, k) = (-1)^k C(k - n - 1, k).
  const int64_t m = n >= 0 ? n : k - n - 1;
  const bool flip = n < 0 && (k & 1);
  if (m - k < k) k = m - k;
  __int128 r = 1;
  for (int64_t i = 1; i <= k; ++i) {
    r = r * (m - i + 1) / i;
    if (r > INT64_MAX) raise(msg::kOverflow);
  }
  return static_cast<long double>(static_cast<int64_t>(flip ? -r : r));
}

long double Gcd(long double aArg, long double bArg) {
  int64_t a = arg::toInt32(aArg);
  int64_t b = arg::toInt32(bArg);
  while (b != 0) {
    const int64_t r = a % b;  // 64-bit, so INT32_MIN mod -1 is no trap
    a = b;
    b = r;
  }
  return static_cast<long double>(a);
}

long double SquareMetresToTsubo(long double x) {
  return static_cast<long double>(arg::toInt64(x * 0.3025L * 100)) / 100;
}

long double TsuboToSquareMetres(long double x) { return RoundUp(x / 0.3025L, 2); }

long double Random(long double n) {
  const int32_t range = arg::toInt32(n);
  rnd::reseedFromClock();
  return rnd::below(range);
}

// The polar method: mean + sd * u * sqrt(-2 ln s / s) for u, v uniform in
// (-1, 1) with 0 < s = u^2 + v^2 < 1.
long double RandGauss(long double mean, long double sd) {
  long double u, s;
  do {
    u = 2 * rnd::uniform() - 1;
    const long double v = 2 * rnd::uniform() - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  return mean + sd * u * std::sqrt(-2 * std::log(s) / s);
}

long double Year() { return tm_field(&std::tm::tm_year) + 1900; }
long double Month() { return tm_field(&std::tm::tm_mon) + 1; }
long double Day() { return tm_field(&std::tm::tm_mday); }

}  // namespace vx::fx
