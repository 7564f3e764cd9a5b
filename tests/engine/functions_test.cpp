// The built-in functions: the table itself, their values, argument
// conventions and failure messages.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <string>

#include "eval_support.h"
#include "engine/function_table.h"
#include "engine/math_functions.h"

namespace vx {
namespace {

using test::Outcome;

class FunctionsTest : public ::testing::Test {
 protected:
  // Every formula is evaluated against the fixture's single EngineState, so data installed by
  // setData stays visible to later formulas in the same test.
  Outcome run(const std::string& formula) { return test::evaluate(state_, formula); }
  // Returns the value even when evaluation failed, after recording a non-fatal failure that names
  // the formula and its error. A table-driven loop therefore reports every bad case instead of
  // stopping at the first.
  long double value(const std::string& formula) {
    const Outcome out = run(formula);
    EXPECT_TRUE(out.ok) << formula << ": " << out.error;
    return out.value;
  }
  // Replaces the data set read by the statistics and data-list functions; Statistics calls it
  // three times, for four values, six equal values and a single value.
  void setData(TDataArray data) {
    data_ = std::move(data);
    state_.install(data_);
  }

  EngineState state_;
  TDataArray data_;
  TVLookupValArray table_;
};

// FindFunction ignores case, as the lowercase lookups show. It returns a pointer into the table
// itself, so the closing loop proves that every name resolves to its own entry and that no name is
// repeated.
TEST(FunctionTable, HoldsTheEightyEightFunctionsInOrder) {
  const auto table = FunctionTable();
  ASSERT_EQ(table.size(), 88u);
  EXPECT_EQ(table[0].Name, "IF");
  EXPECT_EQ(table[27].Name, "PI");
  EXPECT_EQ(table[27].ArgCount, 0);
  EXPECT_EQ(table[49].Name, "POLY10");
  EXPECT_EQ(table[49].ArgCount, 11);
  EXPECT_EQ(table[87].Name, "DDBALANCE");
  EXPECT_EQ(FindFunction("irateofreturn12")->ArgCount, 14);
  EXPECT_EQ(FindFunction("NETPV")->ArgCount, 14);
  EXPECT_EQ(FindFunction("vlookup"), &table[58]);
  EXPECT_EQ(FindFunction("SINH2"), nullptr);
  for (const TNValFxRec& fx : table) EXPECT_EQ(FindFunction(fx.Name), &fx) << fx.Name;
}

// Only the first 10 bytes are copied, the payload of the extended format, so any padding bytes of
// long double cannot affect the check. The significand and the exponent word are then compared
// separately.
TEST(FunctionTable, PiHasItsExactBitPattern) {
  long double pi = fx::kPi;
  unsigned char bytes[sizeof pi] = {};
  std::memcpy(bytes, &pi, 10);
  uint64_t significand;
  std::memcpy(&significand, bytes, 8);
  uint16_t exponent;
  std::memcpy(&exponent, bytes + 8, 2);
  EXPECT_EQ(significand, 0xC90FDAA22168C234u);
  EXPECT_EQ(exponent, 0x3FFF + 1);
}

struct Case {
  const char* formula;
  long double expected;
};

// EXPECT_EQ makes every result bit-exact. ROUND and MULDIV round halves away from zero, while
// BROUND goes to even (2.5 gives 2, 3.5 gives 4). DIV truncates toward zero, and MOD works on
// truncated operands with the dividend's sign (7.9 mod 2.9 is 7 mod 2, 1). ArcTan2(a, b) matches
// std::atan2(b, a). FREXP splits 8 into 0.5 times 2 to the 4. POLY10(x, c0..c9) sums c_i times
// x^i, so c9 = 1 at x = 2 gives 512. Random of a range up to 1 is 0, and RandGauss with zero
// spread returns its mean.
TEST_F(FunctionsTest, ExactValues) {
  // clang-format off
  const Case cases[] = {
      {"IF(1, 2, 3)", 2},          {"IF(0, 2, 3)", 3},           {"AND(1, 2)", 1},
      {"AND(1, 0)", 0},            {"OR(0, 0)", 0},              {"OR(0, -1)", 1},
      {"NOT(0)", 1},               {"NOT(5)", 0},                {"ROUND(2.345, 2)", 2.35L},
      {"ROUND(2.5, 0)", 3},        {"ROUNDUP(2.301, 1)", 2.4L},  {"ROUNDUP(2.3, 1)", 2.3L},
      {"ROUNDDOWN(2.399, 2)", 2.39L}, {"ROUND(1250, -2)", 1300}, {"ROUND(1234, -2)", 1200},
      {"BROUND(2.5)", 2},          {"BROUND(-2.5)", -2},         {"BROUND(3.5)", 4},
      {"CEIL(1.2)", 2},            {"CEIL(-1.2)", -1},           {"FLOOR(-1.2)", -2},
      {"FLOOR(1.7)", 1},           {"CEIL(2)", 2},               {"INT(-1.7)", -1},
      {"FRAC(-1.7)", -1.7L - -1},  {"DIV(7, 2)", 3},             {"DIV(-7, 2)", -3},
      {"MOD(-7, 2)", -1},          {"MOD(7.9, 2.9)", 1},         {"MULDIV(7, 3, 2)", 11},
      {"MULDIV(-7, 3, 2)", -11},   {"MULDIV(1, 1, 0)", -1},      {"MULDIV(2147483647, 2, 1)", -1},
      {"Combi(5, 2)", 10},         {"Combi(5, 0)", 1},           {"Combi(5, 7)", 0},
      {"Combi(40, 20)", 137846528820.0L}, {"Combi(-1, 3)", -1},  {"Combi(-2, 2000000000)", 2000000001},
      {"GCD(12, 18)", 6},          {"GCD(7, 0)", 7},             {"GCD(-2147483648, -1)", -1},
      {"LOGN(2, 8)", 3},           {"LOG2(1024)", 10},
      {"SQR(3)", 9},               {"SQRT(16)", 4},              {"ABS(-2)", 2},
      {"MAX(1, 2)", 2},            {"MIN(1, 2)", 1},             {"LDEXP(3, 4)", 48},
      {"FREXPM(8)", 0.5L},         {"FREXPE(8)", 4},             {"FREXPM(0)", 0},
      {"FREXPE(0)", 0},            {"POLY10(2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0)", 3},
      {"POLY10(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)", 512},
      {"SQRM2TSUBO(100)", 30.25L}, {"TSUBO2SQRM(1)", 3.31L},     {"Deg2Rad(180)", fx::kPi * 180 / 180},
      {"ArcTan2(-1, 0)", std::atan2(0.0L, -1.0L)}, {"ArcTan2(0, 1)", std::atan2(1.0L, 0.0L)},
      {"Cosh(0)", 1},              {"Sinh(1e-17)", 0},           {"Tanh(0)", 0},
      {"ArcTanh(-1)", -HUGE_VALL}, {"HyPot(3, 4)", 5},           {"HyPot(0, -2)", 2},
      {"LNXP1(0)", 0},             {"EXP(0)", 1},                {"LN(1)", 0},
      {"Sin(1e30)", 0},            {"Cos(-1e19)", 0},            {"Random(1)", 0},
      {"Random(0)", 0},            {"Random(-5)", 0},            {"RandGauss(3, 0)", 3},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(value(c.formula), c.expected) << c.formula;
}

// Rounding works on the magnitude and then restores the sign, so halves and ROUNDUP move away from
// zero on both sides: ROUNDUP(-2.3, 0) is -3, not -2.
TEST_F(FunctionsTest, NegativeValuesRoundLikeTheirMagnitudes) {
  EXPECT_EQ(value("ROUND(-2.7, 0)"), -3);
  EXPECT_EQ(value("ROUND(-2.5, 0)"), -3);
  EXPECT_EQ(value("ROUND(-2.345, 2)"), -2.35L);
  EXPECT_EQ(value("ROUNDUP(-2.3, 0)"), -3);
  EXPECT_EQ(value("ROUNDUP(-2.3, 1)"), -2.3L);
  EXPECT_EQ(value("ROUNDDOWN(-2.399, 2)"), -2.39L);
}

// PI is exactly one long double step below the nearest value to pi, which the nextafter check
// proves. Because it falls short of pi, SIN(PI) is a small positive number rather than zero or
// negative.
TEST_F(FunctionsTest, PiIsOneUnitBelowTheNearestValue) {
  EXPECT_LT(value("PI"), std::acos(-1.0L));
  EXPECT_EQ(std::nextafter(value("PI"), 4.0L), std::acos(-1.0L));
  EXPECT_GT(value("SIN(PI)"), 0);
  EXPECT_LT(value("SIN(PI)"), 1e-18L);
}

// An absolute tolerance of 1e-17 lets only the last bits of the extended result differ from the
// long double literals.
TEST_F(FunctionsTest, ApproximateValues) {
  // clang-format off
  const Case cases[] = {
      {"ArcSin(1)", 1.5707963267948966192L}, {"ArcCos(-1)", 3.1415926535897932385L},
      {"ArcTan(1)", 0.78539816339744830962L}, {"Cosh(1)", 1.5430806348152437785L},
      {"Sinh(1)", 1.1752011936438014569L}, {"Tanh(0.5)", 0.46211715726000975850L},
      {"ArcCosh(2)", 1.3169578969248167086L}, {"ArcSinh(1)", 0.88137358701954302523L},
      {"ArcTanh(0.5)", 0.54930614433405484570L}, {"CoTan(1)", 0.64209261593433070301L},
      {"Rad2Deg(1)", 57.295779513082320877L}, {"Rad2Grad(1)", 63.661977236758134308L},
      {"Rad2Cycle(1)", 0.15915494309189533577L}, {"Cycle2Rad(1)", 6.2831853071795864769L},
      {"Grad2Rad(200)", 3.1415926535897932385L}, {"LNXP1(0.1)", 0.095310179804324860044L},
      {"LNXP1(1)", 0.69314718055994530942L}, {"EXP(1)", 2.7182818284590452354L}, {"LOG10(1000)", 3},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_NEAR(value(c.formula), c.expected, 1e-17L) << c.formula;
}

// Random(6) must return whole numbers from 0 to 5. With 400 draws of unit spread, the sample mean
// has a standard error of 0.05, so the 0.5 band fails only on a gross error in the mean.
TEST_F(FunctionsTest, RandomDrawsBelowItsRange) {
  for (int i = 0; i < 50; ++i) {
    const long double r = value("Random(6)");
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 6);
    EXPECT_EQ(r, std::trunc(r));
  }
  long double sum = 0;
  for (int i = 0; i < 400; ++i) sum += value("RandGauss(10, 1)");
  EXPECT_NEAR(sum / 400, 10, 0.5);
}

// The local date, read before and after the formulas: when both readings
// agree no midnight or New Year fell in between, and the parts must match.
std::tm localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's struct rather than a shared static one.
  localtime_r(&now, &local);
  return local;
}

TEST_F(FunctionsTest, DatePartsAreTheLocalDate) {
  const std::tm before = localToday();
  const long double year = value("Year"), month = value("Month"), day = value("Day");
  const std::tm after = localToday();
  if (before.tm_yday != after.tm_yday || before.tm_year != after.tm_year)
    GTEST_SKIP() << "the date changed";
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets in these expectations.
  EXPECT_EQ(year, before.tm_year + 1900);
  EXPECT_EQ(month, before.tm_mon + 1);
  EXPECT_EQ(day, before.tm_mday);
}

// IRATE finds the rate back from the payment PMT computes for it.
TEST_F(FunctionsTest, InterestRateInvertsPayment) {
  // clang-format off
  const char* cases[] = {
      "0.01, 12, 1000, 0, 0",  "0.005, 360, 100000, 0, 0", "0.08, 10, 800, 0, 1",
      "0.0001, 24, 500, 0, 0", "0.25, 40, 1000, 0, 0",      "0.03, 20, 0, 5000, 0",
      "-0.02, 10, 1000, 0, 0", "0.01, 1, 100, 0, 0",        "0.12, 5, 1000, -200, 1",
  };
  // clang-format on
  for (const char* c : cases) {
    // Each row lists PMT's five arguments: rate, periods, present value, future value and timing.
    // The formula is rebuilt as IRATE(periods, PMT(row), last three arguments). For "0.01, 12,
    // 1000, 0, 0", rate is "0.01", n is " 12" and tail is ", 1000, 0, 0". That gives IRATE( 12,
    // PMT(0.01, 12, 1000, 0, 0), 1000, 0, 0), which must return 0.01 within 1e-12.
    const std::string args(c);
    const size_t comma = args.find(',');
    const std::string rate = args.substr(0, comma);
    const std::string rest = args.substr(comma + 1);
    const size_t second = rest.find(',', 1);
    const std::string n = rest.substr(0, second);
    const std::string tail = rest.substr(second);
    const std::string formula = "IRATE(" + n + ", PMT(" + args + ")" + tail + ")";
    EXPECT_NEAR(value(formula), std::stold(rate), 1e-12L) << formula;
  }
}

// For 1, 2, 3, 4 the sum of squares is 30, and the total variance is 30 minus 10 squared over 4,
// which is 5. Variance divides this by n - 1 (5/3), and PopnVariance divides it by n (1.25).
TEST_F(FunctionsTest, Statistics) {
  setData({1, 2, 3, 4});
  EXPECT_EQ(value("Sum"), 10);
  EXPECT_EQ(value("Mean"), 2.5L);
  EXPECT_EQ(value("MaxValue"), 4);
  EXPECT_EQ(value("MinValue"), 1);
  EXPECT_EQ(value("SumOfSquares"), 30);
  EXPECT_EQ(value("Norm"), std::sqrt(30.0L));
  EXPECT_EQ(value("TotalVariance"), 5);
  EXPECT_EQ(value("Variance"), 5 / 3.0L);
  EXPECT_EQ(value("PopnVariance"), 1.25L);
  EXPECT_EQ(value("StdDev"), std::sqrt(5 / 3.0L));
  EXPECT_EQ(value("PopnStdDev"), std::sqrt(1.25L));
  setData({1.1, 1.1, 1.1, 1.1, 1.1, 1.1});  // rounding would make the total slightly negative
  EXPECT_EQ(value("TotalVariance"), 0);
  EXPECT_EQ(value("StdDev"), 0);
  // With one value the population variance is 0, but Variance divides by n - 1 = 0. It fails with
  // the same message as LN(-1) in Failures.
  setData({7});
  EXPECT_EQ(value("PopnVariance"), 0);
  EXPECT_EQ(run("Variance").error, "不正な浮動小数点数演算命令");
}

// Payments carry the opposite sign to the present value, and at rate 0 PMT is just -1000/10.
// Timing 1 pays at the start of each period, so its payment is the end-of-period payment divided
// by 1.01. IPMT's first-period interest is 1000 times 0.01, and PeriodPMT is PMT minus that
// interest, -88.85 + 10. NetPV's last argument 1 leaves the first flow undiscounted.
TEST_F(FunctionsTest, Finance) {
  EXPECT_EQ(value("PMT(0, 10, 1000, 0, 0)"), -100);
  EXPECT_NEAR(value("PMT(0.01, 12, 1000, 0, 0)"), -88.848788678341707340L, 1e-14L);
  EXPECT_NEAR(value("PMT(0.01, 12, 1000, 0, 1)"), -87.969097701328423109L, 1e-14L);
  EXPECT_NEAR(value("PMT(0.00001, 12, 1000, 0, 0)"), -83.33875008L, 1e-6L);
  EXPECT_NEAR(value("FUTUREVALUE(0.05, 10, -100, 0, 0)"), 1257.7892535548839L, 1e-10L);
  EXPECT_NEAR(value("PRESENTVALUE(0.05, 10, -100, 0, 0)"), 772.17349291848833L, 1e-10L);
  EXPECT_NEAR(value("NoOfPeriods(0.01, -88.848788678341707340, 1000, 0, 0)"), 12, 1e-14L);
  EXPECT_EQ(value("NoOfPeriods(0, -100, 1000, 0, 0)"), 10);
  EXPECT_NEAR(value("IPMT(0.01, 1, 12, 1000, 0, 0)"), -10, 1e-14L);
  EXPECT_NEAR(value("PeriodPMT(0.01, 1, 12, 1000, 0, 0)"), -78.848788678341707340L, 1e-14L);
  EXPECT_NEAR(value("NetPV(0.1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
              100 / 1.1L + 100 / 1.21L, 1e-12L);
  EXPECT_NEAR(value("NetPV(0.1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)"), 100 + 100 / 1.1L,
              1e-12L);
  EXPECT_NEAR(value("IRATEOFRETURN6(0.1, -1000, 300, 300, 300, 300, 0, 0)"), 0.077138473, 1e-8L);
  EXPECT_NEAR(value("IRATEOFRETURN12(0.1, -100, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"), 0.1L,
              1e-15L);
  // SLN gives (1000 - 100)/9. Over a two-year life, SYD gives period 1 two thirds of 900, which is
  // 600, and gives a period past the life 0. DDBALANCE uses the rate 2/life, so at life 5 it gives
  // 400 and then 240. At life 2 the rate is 1, and the first charge is capped at cost minus
  // salvage, 900, which leaves nothing for period 2.
  EXPECT_EQ(value("SLNDepreciation(1000, 100, 9)"), 100);
  EXPECT_EQ(value("SYDDepreciation(1000, 100, 2, 1)"), 600);
  EXPECT_EQ(value("SYDDepreciation(1000, 100, 2, 3)"), 0);
  EXPECT_EQ(value("DDBALANCE(1000, 100, 5, 1)"), 400);
  EXPECT_NEAR(value("DDBALANCE(1000, 100, 5, 2)"), 240, 1e-13L);
  EXPECT_EQ(value("DDBALANCE(1000, 100, 2, 1)"), 900);
  EXPECT_EQ(value("DDBALANCE(1000, 100, 2, 2)"), 0);
  EXPECT_EQ(value("DDBALANCE(1000, 900, 5, 2)"), 0);
  // The data list holds the same cash flows as the IRATEOFRETURN6 case, so both must find the same
  // rate; at rate 0, NetPrValue is their plain sum, 200.
  setData({-1000, 300, 300, 300, 300});
  EXPECT_NEAR(value("IRATEOFRETURN(0.1)"), 0.077138473, 1e-8L);
  EXPECT_NEAR(value("NetPrValue(0, 0)"), 200, 1e-15L);
}

struct FailureCase {
  const char* formula;
  const char* message;
  int errPos;
};

// IF evaluates both branches, so an error in the branch not taken still fails the formula.
// Financial functions report their own name as the message. When the failing call ends the
// formula, errPos equals the formula's length, for example 5 for LN(0).
TEST_F(FunctionsTest, Failures) {
  // clang-format off
  const FailureCase cases[] = {
      {"LN(0)", "0 による浮動小数点数除算", 5},
      {"LN(-1)", "不正な浮動小数点数演算命令", 6},
      {"SQRT(-1)", "不正な浮動小数点数演算命令", 8},
      {"ArcSin(2)", "不正な浮動小数点数演算命令", 9},
      {"ArcCos(-1.5)", "不正な浮動小数点数演算命令", 12},
      {"ArcCosh(0.5)", "不正な浮動小数点数演算命令", 12},
      {"ArcCosh(-1)", "0 による浮動小数点数除算", 11},
      {"ArcTanh(2)", "不正な浮動小数点数演算命令", 10},
      {"CoTan(0)", "0 による浮動小数点数除算", 8},
      {"LOGN(1, 8)", "0 による浮動小数点数除算", 10},
      {"Tanh(20000)", "浮動小数点数のオーバーフロー", 11},
      {"Cosh(-11400)", "浮動小数点数のオーバーフロー", 12},
      {"EXP(20000)", "浮動小数点数のオーバーフロー", 10},
      {"LDEXP(1, 20000)", "浮動小数点数のオーバーフロー", 15},
      {"DIV(1, 0)", "ゼロによる除算", 9},
      {"MOD(1, 0.5)", "ゼロによる除算", 11},
      {"DIV(1e19, 1)", "不正な浮動小数点数演算命令", 12},
      {"BROUND(-1e19)", "不正な浮動小数点数演算命令", 13},
      {"ROUND(1e300, 2)", "不正な浮動小数点数演算命令", 15},
      {"CEIL(3e9)", "不正な浮動小数点数演算命令", 9},
      {"Combi(100, 50)", "浮動小数点数のオーバーフロー", 14},
      {"Random(1e10)", "不正な浮動小数点数演算命令", 12},
      {"IF(0, 1/0, 2)", "0 による浮動小数点数除算", 10},
      {"1+Sum", "計算対象となるデータがありません", 6},
      {"Sum+1", "計算対象となるデータがありません", 5},
      {"NetPrValue(0.1, 0)", "計算対象となるデータがありません", 18},
      {"IRATEOFRETURN(0.1)", "計算対象となるデータがありません", 18},
      {"PMT(-1, 10, 1000, 0, 0)", "Payment", 23},
      {"FUTUREVALUE(-2, 10, 1, 0, 0)", "FutureValue", 28},
      {"FUTUREVALUE(0.5, 100, 1, 0, 0)", "FutureValue", 30},
      {"PRESENTVALUE(-1, 10, 1, 0, 0)", "PresentValue", 29},
      {"NoOfPeriods(0.1, 0, 0, 0, 0)", "NumberOfPeriods", 28},
      {"NoOfPeriods(0.1, 100, 1000, 100000, 0)", "NumberOfPeriods", 38},
      {"IRATE(0, -100, 1000, 0, 0)", "InterestRate", 26},
      {"IRATE(10, 100, 1000, 0, 0)", "InterestRate", 26},
      {"IPMT(0.1, 0, 10, 1000, 0, 0)", "InterestPayment", 28},
      {"IPMT(0.1, 11, 10, 1000, 0, 0)", "InterestPayment", 29},
      {"PeriodPMT(0.1, 11, 10, 1000, 0, 0)", "PeriodPayment", 34},
      {"NetPV(-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0)", "NetPresentValue", 48},
      {"IRATEOFRETURN6(-1, -1, 1, 1, 1, 1, 1, 1)", "InternalRateOfReturn", 40},
      {"IRATEOFRETURN6(0.1, 1, 1, 1, 1, 1, 1, 1)", "InternalRateOfReturn", 40},
      {"SLNDepreciation(1, 0, 0)", "SLNDepreciation", 24},
      {"VLookup(1, 1)", "VLookupTableの指定が正しくありません。", 13},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Outcome out = run(c.formula);
    EXPECT_FALSE(out.ok) << c.formula;
    EXPECT_EQ(out.error, c.message) << c.formula;
    EXPECT_EQ(out.errPos, c.errPos) << c.formula;
  }
}

// A fault flag raised inside a function that still returns a finite value
// must not turn a later fault-free infinity into an error.
TEST_F(FunctionsTest, RecoveredFaultsLeaveNoTrace) {
  // ArcTanh(1) yields an infinite value without a fault, as ArcTanh(-1) does in ExactValues. The
  // sum must stay that infinity even though PMT, and IRATE multiplied by 0, ran first in the same
  // formula.
  EXPECT_EQ(value("PMT(0.5, 100, 1000, 0, 0)+ArcTanh(1)"), HUGE_VALL);
  EXPECT_EQ(value("IRATE(12, -88.848788678341707340, 1000, 0, 0)*0+ArcTanh(1)"), HUGE_VALL);
}

}  // namespace
}  // namespace vx
