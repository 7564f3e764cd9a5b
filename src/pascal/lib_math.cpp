// System's and the Math unit's arithmetic: elementary functions, rounding,
// comparisons, angle units, statistics over open arrays, and the random
// routines that build on Random.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "rtl/math_routines.h"

namespace vx::pascal {

namespace {

// This is shared by the unary functions when their result is NaN, and by MaxIntValue and
// MinIntValue when the array is empty.
[[noreturn]] void invalidOp() {
  throw ScriptException("Invalid floating point operation", "EInvalidOp");
}

// Copies the open array one element at a time into long double, so the rtl statistics can take it
// as a span. An empty array gives an empty vector.
std::vector<long double> realArray(const Call& k, int i) {
  std::vector<long double> values;
  for (int n = 0; n < k.arrayLength(i); ++n) values.push_back(k.arrayReal(i, n));
  return values;
}

// This is the Integer counterpart of realArray. It collects the elements as int64_t for SumInt,
// MaxIntValue and MinIntValue.
std::vector<int64_t> ordinalArray(const Call& k, int i) {
  std::vector<int64_t> values;
  for (int n = 0; n < k.arrayLength(i); ++n) values.push_back(k.arrayOrdinal(i, n));
  return values;
}

using Unary = long double (*)(long double);

// Every function in the unary table gets the same Extended-to-Extended signature. A NaN result
// becomes EInvalidOp; for example, Sin of an infinity gives NaN from std::sin and so raises.
// Infinite results are not checked and are returned as they are.
void registerUnary(Compiler& c, const char* name, Unary f) {
  c.addFunction("function " + std::string(name) + "(const X: Extended): Extended;", [f](Call& k) {
    long double r = f(k.real(0));
    if (std::isnan(r)) invalidOp();
    k.returnReal(r);
  });
}

void registerElementary(Compiler& c) {
  // clang-format off
  const std::pair<const char*, Unary> unary[] = {
      {"Sqrt", rtl::sqrt},
      {"Sin", [](long double x) { return std::sin(x); }},
      {"Cos", [](long double x) { return std::cos(x); }},
      {"Tan", rtl::tan},
      {"ArcTan", [](long double x) { return std::atan(x); }},
      {"ArcSin", rtl::arcSin},
      {"ArcCos", rtl::arcCos},
      {"Exp", rtl::exp},
      {"Ln", rtl::ln},
      {"LnXP1", rtl::lnXP1},
      {"Log10", rtl::log10},
      {"Log2", rtl::log2},
      {"Int", rtl::intPart},
      {"Frac", rtl::frac},
      {"Cot", rtl::cot},
      {"Cotan", rtl::cot},
      {"Sec", [](long double x) { return 1 / std::cos(x); }},
      {"Secant", [](long double x) { return 1 / std::cos(x); }},
      {"Csc", [](long double x) { return 1 / std::sin(x); }},
      {"Cosecant", [](long double x) { return 1 / std::sin(x); }},
      {"Sinh", rtl::sinh},
      {"Cosh", rtl::cosh},
      {"Tanh", rtl::tanh},
      {"ArcSinh", rtl::arcSinh},
      {"ArcCosh", rtl::arcCosh},
      {"ArcTanh", rtl::arcTanh},
  };
  // clang-format on
  for (const auto& [name, f] : unary) registerUnary(c, name, f);
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // The two-argument functions below return whatever rtl gives. Unlike the unary table, they have
  // no NaN check here.
  fn("function Power(const Base, Exponent: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::power(k.real(0), k.real(1))); });
  fn("function IntPower(const Base: Extended; const Exponent: Integer): Extended;",
     [](Call& k) { k.returnReal(rtl::intPower(k.real(0), k.ordinal(1))); });
  fn("function LogN(const Base, X: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::logN(k.real(0), k.real(1))); });
  fn("function ArcTan2(const Y, X: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::arcTan2(k.real(0), k.real(1))); });
  fn("function Hypot(const X, Y: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::hypot(k.real(0), k.real(1))); });
  // The results go to var arguments 1 and 2, and nothing is returned. Theta is read separately for
  // each of the two results.
  fn("procedure SinCos(const Theta: Extended; var Sin, Cos: Extended);", [](Call& k) {
    k.setReal(1, std::sin(k.real(0)));
    k.setReal(2, std::cos(k.real(0)));
  });
  // P is passed to std::ldexp as an int; for example, Ldexp(3, 2) gives 3 * 2^2 = 12.
  fn("function Ldexp(const X: Extended; const P: Integer): Extended;",
     [](Call& k) { k.returnReal(std::ldexp(k.real(0), int(k.ordinal(1)))); });
  // Delphi's mantissa lies in [0.5, 1), as C's frexp gives it.
  fn("procedure Frexp(const X: Extended; var Mantissa: Extended; var Exponent: Integer);",
     [](Call& k) {
       // For example, X = 8 gives Mantissa 0.5 and Exponent 4, since 0.5 * 2^4 = 8.
       int e = 0;
       k.setReal(1, std::frexp(k.real(0), &e));
       k.setOrdinal(2, e);
     });
  // This is Horner's rule from the last coefficient down, so Coefficients[i] multiplies X^i. With
  // X = 2 and [1, 3, 5]: r = 5, then 5*2+3 = 13, then 13*2+1 = 27, which equals 1 + 3*2 + 5*4. An
  // empty array gives 0.
  fn("function Poly(const X: Extended; const Coefficients: array of Double): Extended;",
     [](Call& k) {
       const std::vector<long double> cs = realArray(k, 1);
       long double r = 0;
       for (auto it = cs.rbegin(); it != cs.rend(); ++it) r = r * k.real(0) + *it;
       k.returnReal(r);
     });
}

// Four units give every ordered pair of distinct units, that is 12 functions such as RadToDeg or
// CycleToGrad. Same-unit pairs are skipped, so there is no RadToRad.
void registerAngles(Compiler& c) {
  using rtl::AngleUnit;
  const std::pair<const char*, AngleUnit> units[] = {{"Rad", AngleUnit::Radian},
                                                     {"Deg", AngleUnit::Degree},
                                                     {"Grad", AngleUnit::Grad},
                                                     {"Cycle", AngleUnit::Cycle}};
  for (const auto& [fromName, from] : units)
    for (const auto& [toName, to] : units) {
      if (from == to) continue;
      // The init-captures copy the two units into each closure, so every registered function keeps
      // its own pair after the loop moves on.
      c.addFunction(
          "function " + std::string(fromName) + "To" + toName + "(const X: Extended): Extended;",
          [from = from, to = to](Call& k) {
            k.returnReal(rtl::convertAngle(k.real(0), from, to));
          });
    }
}

void registerRounding(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // Trunc and Round are declared Int64, while Ceil and Floor below are declared Integer, though
  // all four pass rtl's result to returnOrdinal.
  fn("function Trunc(X: Extended): Int64;",
     [](Call& k) { k.returnOrdinal(rtl::trunc(k.real(0))); });
  fn("function Round(X: Extended): Int64;",
     [](Call& k) { k.returnOrdinal(rtl::round(k.real(0))); });
  fn("function Ceil(const X: Extended): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::ceil(k.real(0))); });
  fn("function Floor(const X: Extended): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::floor(k.real(0))); });
  fn("function RoundTo(const AValue: Extended; const ADigit: Integer): Extended;",
     [](Call& k) { k.returnReal(rtl::roundTo(k.real(0), int(k.ordinal(1)))); });
  fn("function SimpleRoundTo(const AValue: Extended; const ADigit: Integer = -2): Extended;",
     [](Call& k) { k.returnReal(rtl::simpleRoundTo(k.real(0), int(k.ordinal(1)))); });
  // A zero divisor raises EDivByZero before either var argument is written. C++ / and % truncate
  // toward zero; for example, 17 and 5 give Result 3 and Remainder 2.
  fn("procedure DivMod(Dividend: Integer; Divisor: Word; var Result, Remainder: Word);",
     [](Call& k) {
       const int64_t divisor = k.ordinal(1);
       if (divisor == 0) throw ScriptException("Division by zero", "EDivByZero");
       k.setOrdinal(2, k.ordinal(0) / divisor);
       k.setOrdinal(3, k.ordinal(0) % divisor);
     });
}

// The Int64 overload comes first, so that an Integer argument takes it and
// only floats reach the Extended one.
void registerComparisons(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function Max(const A, B: Int64): Int64; overload;",
     [](Call& k) { k.returnOrdinal(rtl::max(k.ordinal(0), k.ordinal(1))); });
  fn("function Min(const A, B: Int64): Int64; overload;",
     [](Call& k) { k.returnOrdinal(rtl::min(k.ordinal(0), k.ordinal(1))); });
  fn("function Max(const A, B: Extended): Extended; overload;",
     [](Call& k) { k.returnReal(rtl::max(k.real(0), k.real(1))); });
  fn("function Min(const A, B: Extended): Extended; overload;",
     [](Call& k) { k.returnReal(rtl::min(k.real(0), k.real(1))); });
  // (a > 0) - (a < 0) gives -1, 0 or 1 without branching; for example, -5 gives 0 - 1 = -1.
  fn("function Sign(const AValue: Int64): Integer; overload;",
     [](Call& k) { k.returnOrdinal((k.ordinal(0) > 0) - (k.ordinal(0) < 0)); });
  fn("function Sign(const AValue: Extended): Integer; overload;",
     [](Call& k) { k.returnOrdinal(rtl::sign(k.real(0))); });
  // Both ends are inclusive, so AValue equal to AMin or to AMax counts as in range. When AMin >
  // AMax, no value passes both tests.
  fn("function InRange(const AValue, AMin, AMax: Int64): Boolean; overload;", [](Call& k) {
    k.returnOrdinal(k.ordinal(0) >= k.ordinal(1) && k.ordinal(0) <= k.ordinal(2));
  });
  fn("function InRange(const AValue, AMin, AMax: Extended): Boolean; overload;",
     [](Call& k) { k.returnOrdinal(rtl::inRange(k.real(0), k.real(1), k.real(2))); });
  fn("function EnsureRange(const AValue, AMin, AMax: Int64): Int64; overload;",
     [](Call& k) { k.returnOrdinal(rtl::ensureRange(k.ordinal(0), k.ordinal(1), k.ordinal(2))); });
  fn("function EnsureRange(const AValue, AMin, AMax: Extended): Extended; overload;",
     [](Call& k) { k.returnReal(rtl::ensureRange(k.real(0), k.real(1), k.real(2))); });
  // This uses the same subtraction of comparisons as Sign: 3 against 7 gives 0 - 1 = -1, and equal
  // values give 0.
  fn("function CompareValue(const A, B: Int64): Integer; overload;", [](Call& k) {
    k.returnOrdinal((k.ordinal(0) > k.ordinal(1)) - (k.ordinal(0) < k.ordinal(1)));
  });
  // Epsilon defaults to 0 and is passed on to rtl as it is.
  fn("function CompareValue(const A, B: Extended; Epsilon: Extended = 0): Integer; overload;",
     [](Call& k) { k.returnOrdinal(rtl::compareValue(k.real(0), k.real(1), k.real(2))); });
  fn("function SameValue(const A, B: Extended; Epsilon: Extended = 0): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::sameValue(k.real(0), k.real(1), k.real(2))); });
  fn("function IsZero(const A: Extended; Epsilon: Extended = 0): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::isZero(k.real(0), k.real(1))); });
  fn("function IsNan(const AValue: Extended): Boolean;",
     [](Call& k) { k.returnOrdinal(std::isnan(k.real(0))); });
  fn("function IsInfinite(const AValue: Extended): Boolean;",
     [](Call& k) { k.returnOrdinal(std::isinf(k.real(0))); });
  // The caller evaluates both ATrue and AFalse before the call, since they are plain value
  // arguments; the function only picks one of them.
  fn("function IfThen(AValue: Boolean; const ATrue: Int64; const AFalse: Int64 = 0): Int64; "
     "overload;",
     [](Call& k) { k.returnOrdinal(k.boolean(0) ? k.ordinal(1) : k.ordinal(2)); });
  fn("function IfThen(AValue: Boolean; const ATrue: Extended; const AFalse: Extended = 0): "
     "Extended; overload;",
     [](Call& k) { k.returnReal(k.boolean(0) ? k.real(1) : k.real(2)); });
}

// Each statistic in the table gets the same array-of-Double signature. The data is copied by
// realArray and handed to rtl as a span, and what an empty array gives is up to rtl.
void registerStatistics(Compiler& c) {
  using Statistic = long double (*)(std::span<const long double>);
  // clang-format off
  const std::pair<const char*, Statistic> statistics[] = {
      {"Sum", rtl::sum},           {"Mean", rtl::mean},         {"MaxValue", rtl::maxValue},
      {"MinValue", rtl::minValue}, {"SumOfSquares", rtl::sumOfSquares}, {"Variance", rtl::variance},
      {"StdDev", rtl::stdDev},     {"PopnVariance", rtl::popnVariance}, {"PopnStdDev", rtl::popnStdDev},
      {"Norm", rtl::norm},
  };
  // clang-format on
  for (const auto& [name, f] : statistics)
    c.addFunction("function " + std::string(name) + "(const Data: array of Double): Extended;",
                  [f = f](Call& k) { k.returnReal(f(realArray(k, 0))); });
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // The sum accumulates in int64_t and is returned through returnOrdinal, although the declared
  // result is Integer.
  fn("function SumInt(const Data: array of Integer): Integer;", [](Call& k) {
    int64_t total = 0;
    for (int64_t v : ordinalArray(k, 0)) total += v;
    k.returnOrdinal(total);
  });
  // An empty array raises EInvalidOp instead of dereferencing the end iterator that max_element
  // would return.
  fn("function MaxIntValue(const Data: array of Integer): Integer;", [](Call& k) {
    const std::vector<int64_t> values = ordinalArray(k, 0);
    if (values.empty()) invalidOp();
    k.returnOrdinal(*std::max_element(values.begin(), values.end()));
  });
  fn("function MinIntValue(const Data: array of Integer): Integer;", [](Call& k) {
    const std::vector<int64_t> values = ordinalArray(k, 0);
    if (values.empty()) invalidOp();
    k.returnOrdinal(*std::min_element(values.begin(), values.end()));
  });
}

// Every draw goes through drawRandom with the call, which supplies the rtl::RandomGenerator the
// lambda uses.
void registerRandom(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // Both bounds are narrowed to int32_t before they reach g.range.
  fn("function RandomRange(const AFrom, ATo: Integer): Integer;", [](Call& k) {
    const auto from = int32_t(k.ordinal(0)), to = int32_t(k.ordinal(1));
    k.returnOrdinal(drawRandom(k, [&](rtl::RandomGenerator& g) { return g.range(from, to); }));
  });
  // g.next(n) picks an index from the array length, and that element is returned.
  fn("function RandomFrom(const AValues: array of Int64): Int64; overload;", [](Call& k) {
    const int n = k.arrayLength(0);
    k.returnOrdinal(
        k.arrayOrdinal(0, drawRandom(k, [n](rtl::RandomGenerator& g) { return g.next(n); })));
  });
  fn("function RandomFrom(const AValues: array of Double): Double; overload;", [](Call& k) {
    const int n = k.arrayLength(0);
    k.returnReal(k.arrayReal(0, drawRandom(k, [n](rtl::RandomGenerator& g) { return g.next(n); })));
  });
  // Gaussian, by Marsaglia's polar method on Random as Delphi draws it.
  fn("function RandG(Mean, StdDev: Extended): Extended;", [](Call& k) {
    // Each draw is mapped by 2x - 1, and the pair (u, v) is redrawn until s lies inside the unit
    // circle and is not 0, because log(0) and division by 0 would break the formula. The result is
    // one standard normal sample, scaled afterwards.
    const long double r = drawRandom(k, [](rtl::RandomGenerator& g) {
      long double u, s;
      do {
        u = 2 * (long double)g.nextFloat() - 1;
        const long double v = 2 * (long double)g.nextFloat() - 1;
        s = u * u + v * v;
      } while (s >= 1 || s == 0);
      return std::sqrt(-2 * std::log(s) / s) * u;
    });
    // This scales the standard sample to the requested distribution; for example, r = 0.5 with
    // Mean 10 and StdDev 2 gives 0.5 * 2 + 10 = 11.
    k.returnReal(r * k.real(1) + k.real(0));
  });
}

}  // namespace

// The constants are given as decimal text for the compiler to read as Extended. The function
// groups follow; within registerComparisons the overload order matters, as its comment notes.
void registerMath(Compiler& c) {
  // Delphi's values: the Min constants are the smallest denormals.
  c.addConstant("MaxSingle", "Extended", "3.4028234663852886e+38");
  c.addConstant("MinSingle", "Extended", "1.4012984643248171e-45");
  c.addConstant("MaxDouble", "Extended", "1.7976931348623157e+308");
  c.addConstant("MinDouble", "Extended", "4.9406564584124654e-324");
  registerElementary(c);
  registerAngles(c);
  registerRounding(c);
  registerComparisons(c);
  registerStatistics(c);
  registerRandom(c);
}

}  // namespace vx::pascal
