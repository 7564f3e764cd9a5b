// The Math unit's basics, and System's Round, Trunc, Int and Frac. Faults
// raise Delphi's float exceptions (its FPU traps them): RtlError with class
// EInvalidOp "Invalid floating point operation" for a result outside the
// domain, EZeroDivide "Floating point division by zero" for a pole (Ln(0),
// Cot(0)), EOverflow "Floating point overflow" when a finite argument gives
// an infinite result.
#pragma once

#include <cstdint>
#include <span>

namespace vx::rtl {

long double power(long double base, long double exponent);
long double intPower(long double base, std::int64_t exponent);
long double ln(long double x);
long double log10(long double x);
long double log2(long double x);
long double logN(long double base, long double x);
long double exp(long double x);
long double sqrt(long double x);

// To Int64; EInvalidOp when the value has no Int64 form.
std::int64_t ceil(long double x);
std::int64_t floor(long double x);
// Ties to even, as the FPU rounds: Round(2.5) = 2, Round(3.5) = 4.
std::int64_t round(long double x);
std::int64_t trunc(long double x);
long double frac(long double x);
long double intPart(long double x);  // System.Int

long double max(long double a, long double b);
long double min(long double a, long double b);
std::int64_t max(std::int64_t a, std::int64_t b);
std::int64_t min(std::int64_t a, std::int64_t b);
int sign(long double x);
bool inRange(long double value, long double lo, long double hi);
long double ensureRange(long double value, long double lo, long double hi);
std::int64_t ensureRange(std::int64_t value, std::int64_t lo, std::int64_t hi);

// -1, 0 or 1; within `epsilon` counts as equal.
int compareValue(long double a, long double b, long double epsilon = 0);
// An epsilon of 0 means a relative one of 1e-16 (Delphi's ExtendedResolution
// scaled to the smaller magnitude).
bool sameValue(long double a, long double b, long double epsilon = 0);
bool isZero(long double a, long double epsilon = 0);

// Rounds to a multiple of 10^digit, ties to even.
long double roundTo(long double value, int digit);
// Rounds to a multiple of 10^digit, ties away from zero.
long double simpleRoundTo(long double value, int digit = -2);

// The Math unit's angle conversions (DegToRad, GradToCycle, ...).
enum class AngleUnit { Radian, Degree, Grad, Cycle };
long double convertAngle(long double value, AngleUnit from, AngleUnit to);
long double hypot(long double x, long double y);
long double arcSin(long double x);
long double arcCos(long double x);
long double arcTan2(long double y, long double x);
long double tan(long double x);
long double cot(long double x);
long double sinh(long double x);
long double cosh(long double x);
long double tanh(long double x);
// EInvalidOp outside the domain (ArcCosh below 1, ArcTanh outside -1..1).
long double arcSinh(long double x);
long double arcCosh(long double x);
long double arcTanh(long double x);
long double lnXP1(long double x);  // Ln(1 + x), exact for small x

long double sum(std::span<const long double> values);
// EInvalidOp for an empty array (a division of zero by zero).
long double mean(std::span<const long double> values);
long double maxValue(std::span<const long double> values);
long double minValue(std::span<const long double> values);
long double sumOfSquares(std::span<const long double> values);
// The sample forms divide by n - 1 and are 0 for fewer than two values;
// the population forms divide by n.
long double variance(std::span<const long double> values);
long double stdDev(std::span<const long double> values);
long double popnVariance(std::span<const long double> values);
long double popnStdDev(std::span<const long double> values);
// The Euclidean length, Sqrt(SumOfSquares).
long double norm(std::span<const long double> values);

}  // namespace vx::rtl
