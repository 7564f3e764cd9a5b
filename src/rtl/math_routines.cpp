// Math routines over long double with Delphi's fault classes.
#include "rtl/math_routines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rtl/rtl_error.h"

namespace vx::rtl {

namespace {

// The value of pi that convertAngle uses for a full turn of 2 * kPi radians.
constexpr long double kPi = 3.141592653589793238462643383279502884L;
// Delphi's ExtendedResolution: 1E-19 times its fuzz factor of 1000.
constexpr long double kExtendedResolution = 1e-16L;
// 2^63: the first magnitude an Int64 cannot hold.
constexpr long double kInt64Bound = 9223372036854775808.0L;

// Raised for arguments outside a routine's domain, and by checked for a NaN result.
[[noreturn]] void invalidOp() { throw RtlError("EInvalidOp", "Invalid floating point operation"); }
[[noreturn]] void zeroDivide() { throw RtlError("EZeroDivide", "Floating point division by zero"); }

// Turns a NaN or infinite result of finite arguments into Delphi's exception.
long double checked(long double result) {
  // A NaN becomes EInvalidOp and an infinity becomes EOverflow, so callers never get either one
  // back from a checked routine.
  if (std::isnan(result)) invalidOp();
  if (std::isinf(result)) throw RtlError("EOverflow", "Floating point overflow");
  return result;
}

long double logOf(long double x) {
  // The pole at 0 raises EZeroDivide and negative arguments raise EInvalidOp; ln, log10, log2 and
  // logN all pass through here, so they share these faults.
  if (x == 0) zeroDivide();
  if (x < 0) invalidOp();
  return std::log(x);
}

std::int64_t toInt64(long double x) {
  // Accepts exactly [-2^63, 2^63). The negated test also rejects NaN, since every comparison with
  // NaN is false; 9.3e18 raises EInvalidOp.
  if (!(x >= -kInt64Bound && x < kInt64Bound)) invalidOp();
  return static_cast<std::int64_t>(x);
}

// Squared distances from the mean, summed.
long double totalVariance(std::span<const long double> values) {
  // The empty check keeps the mean from dividing by zero. The mean is found first, then deviations
  // are squared: {1, 2, 3} has mean 2 and total 1 + 0 + 1 = 2.
  if (values.empty()) return 0;
  const long double m = sum(values) / static_cast<long double>(values.size());
  long double total = 0;
  for (long double v : values) total += (v - m) * (v - m);
  return total;
}

}  // namespace

// An exponent of 0 gives 1 before any other test, so power(0, 0) is 1. A zero base gives 0 for a
// positive exponent and EZeroDivide for a negative one.
long double power(long double base, long double exponent) {
  if (exponent == 0) return 1;
  if (base == 0) {
    if (exponent > 0) return 0;
    zeroDivide();
  }
  // Integral exponents work for negative bases too.
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L)
    return intPower(base, static_cast<std::int64_t>(exponent));
  // Only a non-integral exponent gets here, so a negative base has no real result: power(-8, 1/3)
  // raises EInvalidOp.
  if (base < 0) invalidOp();
  return checked(std::pow(base, exponent));
}

// Square-and-multiply over the bits of |exponent|. Taking the magnitude in unsigned arithmetic
// keeps INT64_MIN from overflowing on negation. For exponent 5 (binary 101), result = base *
// base^4.
long double intPower(long double base, std::int64_t exponent) {
  std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                 : static_cast<std::uint64_t>(exponent);
  long double result = 1;
  long double square = base;
  while (n != 0) {
    if (n & 1) result *= square;
    square *= square;
    n >>= 1;
  }
  if (exponent < 0) {
    // A negative exponent takes the reciprocal; a product of 0 (zero base or underflow) raises
    // EZeroDivide, as in intPower(0, -1).
    if (result == 0) zeroDivide();
    result = 1 / result;
  }
  return checked(result);
}

long double ln(long double x) { return logOf(x); }
long double log10(long double x) { return logOf(x) / std::log(10.0L); }
long double log2(long double x) { return logOf(x) / std::log(2.0L); }
// The base is checked first; a base of 1 has ln 0 and raises EZeroDivide, just as a base of 0
// does.
long double logN(long double base, long double x) {
  const long double b = logOf(base);
  if (b == 0) zeroDivide();
  return logOf(x) / b;
}
// exp(-inf) is 0 and passes, while a large finite argument overflows to EOverflow.
long double exp(long double x) { return checked(std::exp(x)); }
long double sqrt(long double x) {
  // -0 is not below 0, so sqrt(-0) returns -0 and does not raise.
  if (x < 0) invalidOp();
  return std::sqrt(x);
}

// Each of these rounds in floating point first, then converts through toInt64, so an out-of-range
// result raises EInvalidOp.
std::int64_t ceil(long double x) { return toInt64(std::ceil(x)); }
std::int64_t floor(long double x) { return toInt64(std::floor(x)); }
// nearbyint follows the rounding mode, which is to-nearest-even by default.
std::int64_t round(long double x) { return toInt64(std::nearbyint(x)); }
std::int64_t trunc(long double x) { return toInt64(std::trunc(x)); }
// The sign follows x: frac(-1.25) = -0.25.
long double frac(long double x) { return x - std::trunc(x); }
long double intPart(long double x) { return std::trunc(x); }

long double max(long double a, long double b) { return a > b ? a : b; }
long double min(long double a, long double b) { return a < b ? a : b; }
std::int64_t max(std::int64_t a, std::int64_t b) { return std::max(a, b); }
std::int64_t min(std::int64_t a, std::int64_t b) { return std::min(a, b); }
// Subtracting the two comparisons gives -1, 0 or 1. NaN fails both and gives 0.
int sign(long double x) { return (x > 0) - (x < 0); }
// Both ends are inclusive.
bool inRange(long double value, long double lo, long double hi) {
  return value >= lo && value <= hi;
}

long double ensureRange(long double value, long double lo, long double hi) {
  // lo is tested first, so when lo > hi every value below lo yields lo.
  return value < lo ? lo : value > hi ? hi : value;
}

std::int64_t ensureRange(std::int64_t value, std::int64_t lo, std::int64_t hi) {
  return value < lo ? lo : value > hi ? hi : value;
}

int compareValue(long double a, long double b, long double epsilon) {
  // Unlike sameValue, epsilon 0 here is not relative; only exactly equal values compare as 0.
  // compareValue(1.0, 1.05, 0.1) is 0.
  if (std::fabs(a - b) <= epsilon) return 0;
  return a < b ? -1 : 1;
}

bool sameValue(long double a, long double b, long double epsilon) {
  // At 0 the tolerance scales with the smaller magnitude and is never below 1e-16: for 1e6 and 1e6
  // + 1e-11 it is 1e-10, so they count as the same.
  if (epsilon == 0)
    epsilon =
        std::max(std::min(std::fabs(a), std::fabs(b)) * kExtendedResolution, kExtendedResolution);
  // The smaller value is subtracted from the larger, so the difference tested is never negative.
  return a > b ? a - b <= epsilon : b - a <= epsilon;
}

bool isZero(long double a, long double epsilon) {
  // An epsilon of 0 means the absolute 1e-16, with no scaling.
  return std::fabs(a) <= (epsilon == 0 ? kExtendedResolution : epsilon);
}

long double roundTo(long double value, int digit) {
  const long double factor = intPower(10, digit);
  // Divides by 10^digit, rounds in the current mode, and scales back: roundTo(1250, 2) rounds 12.5
  // to 12 and gives 1200.
  return std::nearbyint(value / factor) * factor;
}

long double simpleRoundTo(long double value, int digit) {
  const long double factor = intPower(10, digit);
  const long double half = value < 0 ? -0.5L : 0.5L;
  // Adding ±0.5 then truncating sends ties away from zero: simpleRoundTo(1250, 2) gives 13 * 100 =
  // 1300, and simpleRoundTo(-2.5, 0) gives -3.
  return std::trunc(value / factor + half) * factor;
}

long double convertAngle(long double value, AngleUnit from, AngleUnit to) {
  // A full turn in each unit, in the enumeration's order.
  constexpr long double kTurn[] = {2 * kPi, 360, 400, 1};
  // Indexing relies on the enumerators being 0 to 3. Degrees to radians: 180 * (2π / 360) = π.
  return value * (kTurn[static_cast<int>(to)] / kTurn[static_cast<int>(from)]);
}
// std::hypot avoids overflow in the intermediate squares, so only a truly infinite length raises
// EOverflow.
long double hypot(long double x, long double y) { return checked(std::hypot(x, y)); }

long double arcSin(long double x) {
  if (x < -1 || x > 1) invalidOp();
  return std::asin(x);
}

long double arcCos(long double x) {
  if (x < -1 || x > 1) invalidOp();
  return std::acos(x);
}

// atan2 is defined for every pair, including (0, 0), so no check is made.
long double arcTan2(long double y, long double x) { return std::atan2(y, x); }
// An infinite argument gives NaN, which checked turns into EInvalidOp.
long double tan(long double x) { return checked(std::tan(x)); }

long double cot(long double x) {
  const long double t = std::tan(x);
  // The tangent is computed once and reused; a zero tangent, as at cot(0), raises EZeroDivide.
  if (t == 0) zeroDivide();
  return checked(1 / t);
}

long double sinh(long double x) { return checked(std::sinh(x)); }
long double cosh(long double x) { return checked(std::cosh(x)); }
// tanh stays within [-1, 1], so it needs no overflow check; asinh likewise takes every real.
long double tanh(long double x) { return std::tanh(x); }

long double arcSinh(long double x) { return std::asinh(x); }

long double arcCosh(long double x) {
  if (x < 1) invalidOp();
  return std::acosh(x);
}

long double arcTanh(long double x) {
  // The open interval is enforced and the negated test also rejects NaN; ±1 raise EInvalidOp, not
  // EZeroDivide.
  if (!(x > -1 && x < 1)) invalidOp();
  return std::atanh(x);
}

long double lnXP1(long double x) {
  // The pole at -1 raises EZeroDivide and anything below it raises EInvalidOp. log1p keeps
  // precision for tiny x, where 1 + x would round to 1.
  if (x == -1) zeroDivide();
  if (x < -1) invalidOp();
  return std::log1p(x);
}

long double sum(std::span<const long double> values) {
  // The 0.0L start makes accumulate sum in long double; an int 0 would truncate every partial sum.
  // An empty span gives 0.
  return std::accumulate(values.begin(), values.end(), 0.0L);
}

long double mean(std::span<const long double> values) {
  if (values.empty()) invalidOp();
  return sum(values) / static_cast<long double>(values.size());
}

long double maxValue(std::span<const long double> values) {
  // max_element returns end() for an empty span, so the guard keeps it from being dereferenced.
  if (values.empty()) invalidOp();
  return *std::max_element(values.begin(), values.end());
}

long double minValue(std::span<const long double> values) {
  if (values.empty()) invalidOp();
  return *std::min_element(values.begin(), values.end());
}

long double sumOfSquares(std::span<const long double> values) {
  long double total = 0;
  for (long double v : values) total += v * v;
  return total;
}

// This is the sample form: {1, 2, 3} gives 2 / (3 - 1) = 1. Fewer than two values return 0 rather
// than dividing by zero.
long double variance(std::span<const long double> values) {
  return values.size() < 2 ? 0
                           : totalVariance(values) / static_cast<long double>(values.size() - 1);
}

long double stdDev(std::span<const long double> values) { return std::sqrt(variance(values)); }

// This is the population form: {1, 2, 3} gives 2 / 3.
long double popnVariance(std::span<const long double> values) {
  return values.empty() ? 0 : totalVariance(values) / static_cast<long double>(values.size());
}

long double popnStdDev(std::span<const long double> values) {
  return std::sqrt(popnVariance(values));
}

// {3, 4} gives sqrt(9 + 16) = 5.
long double norm(std::span<const long double> values) { return std::sqrt(sumOfSquares(values)); }

}  // namespace vx::rtl
