// Math routines and Random; expected values from reference/math_ref.pas,
// Random from Delphi's generator formula.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rtl/float_text.h"
#include "rtl/math_routines.h"
#include "rtl/random.h"
#include "rtl/rtl_error.h"

namespace {

namespace rtl = vx::rtl;
using rtl::floatToStr;

// power handles a negative base with an integer exponent (-2 cubed is -8) and gives 1 for 0 to the
// power 0. Checking through floatToStr compares at 15 digits, so the root of 2 shows as
// 1.4142135623731 once its trailing zero is dropped.
TEST(Math, PowersAndLogarithms) {
  EXPECT_EQ(rtl::power(2, 10), 1024);
  EXPECT_EQ(floatToStr(rtl::power(2, 0.5)), "1.4142135623731");
  EXPECT_EQ(rtl::power(-2, 3), -8);
  EXPECT_EQ(rtl::power(0, 0), 1);
  EXPECT_EQ(rtl::power(0, 2), 0);
  EXPECT_EQ(rtl::power(2, -2), 0.25);
  EXPECT_EQ(rtl::intPower(2, 10), 1024);
  EXPECT_EQ(rtl::intPower(2, -2), 0.25);
  EXPECT_EQ(rtl::intPower(-3, 3), -27);
  EXPECT_EQ(rtl::intPower(0, 0), 1);
  EXPECT_EQ(floatToStr(rtl::log10(1000)), "3");
  EXPECT_EQ(floatToStr(rtl::log2(8)), "3");
  EXPECT_EQ(floatToStr(rtl::logN(3, 81)), "4");
}

// round sends halves to the even neighbour (0.5 to 0, 2.5 to 2, -1.5 to -2). trunc goes toward
// zero, and ceil and floor go to the next integer above or below.
TEST(Math, RoundsAsDelphi) {
  const struct {
    long double x;
    std::int64_t round, trunc, ceil, floor;
  } cases[] = {
      {0.5, 0, 0, 1, 0},      {1.5, 2, 1, 2, 1}, {2.5, 2, 2, 3, 2},      {-0.5, 0, 0, 0, -1},
      {-1.5, -2, -1, -1, -2}, {2.6, 3, 2, 3, 2}, {-2.6, -3, -2, -2, -3}, {1.2, 1, 1, 2, 1},
      {-1.2, -1, -1, -1, -2}, {2.0, 2, 2, 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rtl::round(c.x), c.round) << double(c.x);
    EXPECT_EQ(rtl::trunc(c.x), c.trunc) << double(c.x);
    EXPECT_EQ(rtl::ceil(c.x), c.ceil) << double(c.x);
    EXPECT_EQ(rtl::floor(c.x), c.floor) << double(c.x);
  }
  // frac and intPart keep the sign of their input. roundTo's digit count is a power of ten (3
  // means thousands) with ties to even, so 12500 gives 12000 and 13500 gives 14000. simpleRoundTo
  // sends ties away from zero and rounds to two decimals when no count is given (1.235 to 1.24). A
  // value beyond the int64 range cannot be rounded and raises.
  EXPECT_EQ(rtl::frac(-1.25), -0.25);
  EXPECT_EQ(rtl::intPart(-1.75), -1);
  EXPECT_EQ(rtl::roundTo(1234567, 3), 1235000);
  EXPECT_EQ(rtl::roundTo(12500, 3), 12000);
  EXPECT_EQ(rtl::roundTo(13500, 3), 14000);
  EXPECT_EQ(rtl::roundTo(2.5, 0), 2);
  EXPECT_EQ(rtl::roundTo(-1.5, 0), -2);
  EXPECT_EQ(floatToStr(rtl::simpleRoundTo(1.235L)), "1.24");
  EXPECT_EQ(rtl::simpleRoundTo(2.5, 0), 3);
  EXPECT_EQ(rtl::simpleRoundTo(-2.5, 0), -3);
  EXPECT_EQ(rtl::simpleRoundTo(1234, 2), 1200);
  EXPECT_EQ(rtl::simpleRoundTo(12500, 3), 13000);
  EXPECT_THROW(rtl::round(1e19L), rtl::RtlError);
}

TEST(Math, ComparesAndClamps) {
  EXPECT_EQ(rtl::sign(-3.0L), -1);
  EXPECT_EQ(rtl::sign(0.0L), 0);
  EXPECT_EQ(rtl::sign(5.0L), 1);
  EXPECT_TRUE(rtl::inRange(5, 1, 10));
  EXPECT_FALSE(rtl::inRange(11, 1, 10));
  // ensureRange clamps to the nearer bound and has int64 and long double forms; values inside the
  // range come back unchanged.
  EXPECT_EQ(rtl::ensureRange(std::int64_t{15}, 1, 10), 10);
  EXPECT_EQ(rtl::ensureRange(std::int64_t{-1}, 1, 10), 1);
  EXPECT_EQ(rtl::ensureRange(5.5L, 1.0L, 10.0L), 5.5L);
  EXPECT_EQ(rtl::max(std::int64_t{3}, std::int64_t{7}), 7);
  EXPECT_EQ(rtl::min(2.5L, -1.0L), -1.0L);
}

// Expected values from reference/misc_ref.pas.
TEST(Math, ComparesWithTolerance) {
  // An explicit tolerance makes values within it compare equal (1 and 1.05 within 0.1). The
  // default tolerance of sameValue absorbs 0.1 + 0.2 against 0.3 but not 1 against 1.1, and isZero
  // counts 1e-20 as zero but 1e-10 only when a tolerance of 1e-9 is given.
  EXPECT_EQ(rtl::compareValue(1, 2), -1);
  EXPECT_EQ(rtl::compareValue(2, 1), 1);
  EXPECT_EQ(rtl::compareValue(1, 1), 0);
  EXPECT_EQ(rtl::compareValue(1, 1.05L, 0.1L), 0);
  EXPECT_TRUE(rtl::sameValue(0.1L + 0.2L, 0.3L));
  EXPECT_TRUE(rtl::sameValue(1, 1 + 1e-17L));
  EXPECT_TRUE(rtl::sameValue(1, 1.001L, 0.01L));
  EXPECT_FALSE(rtl::sameValue(1, 1.1L));
  EXPECT_TRUE(rtl::isZero(1e-20L));
  EXPECT_FALSE(rtl::isZero(1e-10L));
  EXPECT_TRUE(rtl::isZero(1e-10L, 1e-9L));
}

// Results are compared as 15-digit text, so differences in the last binary digits do not matter;
// the right angle shows as 1.5707963267949 after its trailing zero is dropped.
TEST(Math, Trigonometry) {
  const struct {
    long double value;
    const char* expected;
  } cases[] = {
      {rtl::convertAngle(180, rtl::AngleUnit::Degree, rtl::AngleUnit::Radian), "3.14159265358979"},
      {rtl::convertAngle(M_PIl, rtl::AngleUnit::Radian, rtl::AngleUnit::Degree), "180"},
      {rtl::hypot(3, 4), "5"},
      {rtl::arcSin(1), "1.5707963267949"},
      {rtl::arcCos(0), "1.5707963267949"},
      {rtl::tan(M_PIl / 4), "1"},
      {rtl::cot(M_PIl / 4), "1"},
      {rtl::sinh(1), "1.1752011936438"},
      {rtl::cosh(1), "1.54308063481524"},
      {rtl::tanh(0.5), "0.46211715726001"},
      {rtl::arcTan2(1, 1), "0.785398163397448"},
  };
  for (const auto& c : cases) EXPECT_EQ(floatToStr(c.value), c.expected);
}

TEST(Math, SumsArrays) {
  const std::vector<long double> v{1.0, 2.0, 3.5};
  // sum of an empty list is 0, while mean of an empty list raises EInvalidOp.
  EXPECT_EQ(rtl::sum(v), 6.5);
  EXPECT_EQ(floatToStr(rtl::mean(v)), "2.16666666666667");
  EXPECT_EQ(rtl::maxValue(std::vector<long double>{1.0, 7.0, 3.5}), 7);
  EXPECT_EQ(rtl::minValue(v), 1);
  EXPECT_EQ(rtl::sum({}), 0);
}

// Log of zero and division by zero raise EZeroDivide. Negative square roots, fractional powers of
// negative numbers and out-of-domain arcsines raise EInvalidOp, and results too large for the type
// raise EOverflow. Each call is a captureless lambda so it converts to the function-pointer field.
TEST(Math, RaisesDelphisFloatExceptions) {
  const struct {
    const char* what;
    long double (*call)();
    const char* className;
    const char* message;
  } cases[] = {
      {"Ln(0)", [] { return rtl::ln(0); }, "EZeroDivide", "Floating point division by zero"},
      {"Log10(0)", [] { return rtl::log10(0); }, "EZeroDivide", "Floating point division by zero"},
      {"Ln(-1)", [] { return rtl::ln(-1); }, "EInvalidOp", "Invalid floating point operation"},
      {"ArcSin(-2)", [] { return rtl::arcSin(-2); }, "EInvalidOp",
       "Invalid floating point operation"},
      {"Sqrt(-1)", [] { return rtl::sqrt(-1); }, "EInvalidOp", "Invalid floating point operation"},
      {"Power(-8, 1/3)", [] { return rtl::power(-8, 1.0L / 3); }, "EInvalidOp",
       "Invalid floating point operation"},
      {"Exp(100000)", [] { return rtl::exp(100000); }, "EOverflow", "Floating point overflow"},
      {"IntPower(0, -1)", [] { return rtl::intPower(0, -1); }, "EZeroDivide",
       "Floating point division by zero"},
      {"Cot(0)", [] { return rtl::cot(0); }, "EZeroDivide", "Floating point division by zero"},
      {"Mean([])", [] { return rtl::mean({}); }, "EInvalidOp", "Invalid floating point operation"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what;
    } catch (const rtl::RtlError& e) {
      EXPECT_EQ(e.className(), c.className) << c.what;
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }
}

// Delphi's sequence from RandSeed = 0: seeds 1, 134775814, 3698175007, ...
TEST(Random, FollowsDelphisGenerator) {
  // Every draw advances one shared 32-bit seed as seed * 134775813 + 1 with wraparound. next(n)
  // returns (new seed * n) >> 32 and nextFloat returns new seed / 2^32. The expected values
  // therefore hold only in this order of calls.
  rtl::RandomGenerator g(0);
  EXPECT_EQ(g.next(100), 0);  // (1 * 100) >> 32
  EXPECT_EQ(g.seed(), 1);
  EXPECT_EQ(g.next(100), 3);  // (134775814 * 100) >> 32
  EXPECT_EQ(g.seed(), 134775814);
  EXPECT_DOUBLE_EQ(g.nextFloat(), 3698175007.0 / 4294967296.0);
  EXPECT_EQ(static_cast<std::uint32_t>(g.seed()), 3698175007u);
  // The multiplication wraps: from RandSeed = -1 the next seed is
  // 1 - 134775813 modulo 2^32.
  g.setSeed(-1);
  EXPECT_EQ(static_cast<std::uint32_t>(g.seed()), 0xFFFFFFFFu);
  EXPECT_EQ(g.next(10), 9);  // (4160191484 * 10) >> 32
  EXPECT_EQ(static_cast<std::uint32_t>(g.seed()), 4160191484u);
  // range(a, b) stays within [a, b), so 5 never appears, and nextFloat stays within [0, 1).
  for (int i = 0; i < 1000; ++i) {
    const int r = g.range(-5, 5);
    EXPECT_GE(r, -5);
    EXPECT_LT(r, 5);
    const double f = g.nextFloat();
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
  }
  // next(0) yields 0, since anything multiplied by 0 and shifted right is 0.
  EXPECT_EQ(g.next(0), 0);
  // Ranges wider than MaxInt keep their whole span.
  for (int i = 0; i < 1000; ++i) {
    // The span from -2147483647 to 100 exceeds the largest int, yet every result still lands
    // inside the bounds.
    const int r = g.range(-2147483647, 100);
    EXPECT_GE(r, -2147483647);
    EXPECT_LT(r, 100);
    // With reversed bounds, every result still stays below the larger bound.
    EXPECT_LT(g.range(INT32_MAX, INT32_MIN), INT32_MAX);
  }
}

}  // namespace
