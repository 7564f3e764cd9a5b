/*
 * Defines the built-in function table and the look-up by name. Each row holds the argument count,
 * the name and an implementation written in place through FX as a captureless lambda, which
 * converts to an FxImpl pointer and so lets the whole table be constexpr. Functions over the data
 * list or the lookup table dereference the pointers in the InstalledLists passed with the call;
 * the rest use only their arguments. The static_assert keeps the row count equal to
 * kFunctionCount, and FindFunction searches only one first-letter bucket, computed from the table
 * at compile time.
 */
#include "engine/function_table.h"

#include <array>
#include <cmath>

#include "engine/arguments.h"
#include "engine/ascii.h"
#include "engine/finance.h"
#include "engine/math_functions.h"
#include "engine/statistics.h"

namespace vx {
namespace {

// An implementation written in place: `a` holds the arguments, `lists` the
// installed lookup table and data list.
// clang-format off
#define FX(expr)                                                           \
  [](const long double* a, const InstalledLists& lists) -> long double { \
    static_cast<void>(a);                                                  \
    static_cast<void>(lists);                                              \
    return expr;                                                           \
  }
// clang-format on

template <size_t N>
std::array<double, N> flows(const long double* a) {
  // The arguments narrow to double, the element type that NetPresentValue and InternalRateOfReturn
  // take as a span. N is fixed per row, so IRATEOFRETURN6 copies a[1] to a[7], and NetPV copies
  // a[1] to a[12] and leaves a[13] as its timing flag.
  std::array<double, N> f;
  for (size_t i = 0; i < N; ++i) f[i] = static_cast<double>(a[i]);
  return f;
}

using namespace fx;
using arg::flag;

// clang-format off
constexpr TNValFxRec kTable[] = {
    // Logic: every argument has been evaluated before the call.
    {3, "IF", FX(flag(a[0]) ? a[1] : a[2])},
    {2, "AND", FX(flag(a[0]) && flag(a[1]) ? 1 : 0)},
    {2, "OR", FX(flag(a[0]) || flag(a[1]) ? 1 : 0)},
    {1, "NOT", FX(a[0] == 0 ? 1 : 0)},
    // Trigonometry and hyperbolic functions, angles in radians.
    {1, "Cos", FX(Cos(a[0]))},
    {1, "Sin", FX(Sin(a[0]))},
    {1, "Tan", FX(std::tan(a[0]))},
    {1, "CoTan", FX(1 / std::tan(a[0]))},
    {1, "Cosh", FX(Cosh(a[0]))},
    {1, "Sinh", FX(Sinh(a[0]))},
    {1, "Tanh", FX(Tanh(a[0]))},
    {1, "ArcCos", FX(ArcCos(a[0]))},
    {1, "ArcSin", FX(ArcSin(a[0]))},
    {1, "ArcTan", FX(std::atan(a[0]))},
    {1, "ArcCosh", FX(ArcCosh(a[0]))},
    {1, "ArcSinh", FX(ArcSinh(a[0]))},
    {1, "ArcTanh", FX(ArcTanh(a[0]))},
    {2, "ArcTan2", FX(std::atan2(a[1], a[0]))},  // ArcTan2(x, y): the angle of the point (x, y)
    {2, "HyPot", FX(HyPot(a[0], a[1]))},
    // Integers, random numbers and rounding.
    {2, "Combi", FX(Combi(a[0], a[1]))},
    {2, "GCD", FX(Gcd(a[0], a[1]))},
    {2, "RandGauss", FX(RandGauss(a[0], a[1]))},
    {1, "Random", FX(Random(a[0]))},
    {1, "BROUND", FX(BRound(a[0]))},
    {2, "ROUND", FX(Round(a[0], a[1]))},
    {2, "ROUNDUP", FX(RoundUp(a[0], a[1]))},
    {2, "ROUNDDOWN", FX(RoundDown(a[0], a[1]))},
    {0, "PI", FX(kPi)},
    {2, "DIV", FX(Div(a[0], a[1]))},
    {3, "MULDIV", FX(MulDiv(a[0], a[1], a[2]))},
    {2, "MOD", FX(Mod(a[0], a[1]))},
    {2, "MAX", FX(a[0] > a[1] ? a[0] : a[1])},
    {2, "MIN", FX(a[0] < a[1] ? a[0] : a[1])},
    {1, "ABS", FX(std::fabs(a[0]))},
    // Powers and logarithms.
    {1, "LN", FX(std::log(a[0]))},
    {2, "LOGN", FX(std::log2(a[1]) / std::log2(a[0]))},  // LOGN(base, x)
    {1, "LOG10", FX(std::log10(a[0]))},
    {1, "LOG2", FX(std::log2(a[0]))},
    {1, "SQR", FX(a[0] * a[0])},
    {1, "SQRT", FX(std::sqrt(a[0]))},
    {1, "EXP", FX(std::exp(a[0]))},
    {1, "INT", FX(std::trunc(a[0]))},
    {1, "FRAC", FX(a[0] - std::trunc(a[0]))},
    {1, "LNXP1", FX(LnXP1(a[0]))},
    {2, "LDEXP", FX(std::ldexp(a[0], arg::toInt32(a[1])))},
    {1, "FREXPM", FX(FrexpMantissa(a[0]))},
    {1, "FREXPE", FX(FrexpExponent(a[0]))},
    {1, "CEIL", FX(Ceil(a[0]))},
    {1, "FLOOR", FX(Floor(a[0]))},
    {11, "POLY10", FX(Poly10(a))},
    // Conversions.
    {1, "SQRM2TSUBO", FX(SquareMetresToTsubo(a[0]))},
    {1, "TSUBO2SQRM", FX(TsuboToSquareMetres(a[0]))},
    {1, "Cycle2Rad", FX(a[0] * (2 * kPi))},
    {1, "Deg2Rad", FX(a[0] * kPi / 180)},
    {1, "Grad2Rad", FX(a[0] * kPi / 200)},
    {1, "Rad2Cycle", FX(a[0] / (2 * kPi))},
    {1, "Rad2Deg", FX(a[0] * 180 / kPi)},
    {1, "Rad2Grad", FX(a[0] * 200 / kPi)},
    // The lookup table and the date.
    {2, "VLookup", FX(VLookup(*lists.lookupTable, a[0], a[1]))},
    {0, "Year", FX(Year())},
    {0, "Month", FX(Month())},
    {0, "Day", FX(Day())},
    // Statistics over the data list.
    {0, "MaxValue", FX(stats::MaxValue(*lists.dataArray))},
    {0, "MinValue", FX(stats::MinValue(*lists.dataArray))},
    {0, "Mean", FX(stats::Mean(*lists.dataArray))},
    {0, "Norm", FX(stats::Norm(*lists.dataArray))},
    {0, "PopnStdDev", FX(stats::PopnStdDev(*lists.dataArray))},
    {0, "PopnVariance", FX(stats::PopnVariance(*lists.dataArray))},
    {0, "StdDev", FX(stats::StdDev(*lists.dataArray))},
    {0, "Sum", FX(stats::Sum(*lists.dataArray))},
    {0, "SumOfSquares", FX(stats::SumOfSquares(*lists.dataArray))},
    {0, "TotalVariance", FX(stats::TotalVariance(*lists.dataArray))},
    {0, "Variance", FX(stats::Variance(*lists.dataArray))},
    // Finance.
    {5, "PMT", FX(fin::Payment(a[0], a[1], a[2], a[3], a[4]))},
    {5, "IRATE", FX(fin::InterestRate(a[0], a[1], a[2], a[3], a[4]))},
    {6, "IPMT", FX(fin::InterestPayment(a[0], a[1], a[2], a[3], a[4], a[5]))},
    {6, "PeriodPMT", FX(fin::PeriodPayment(a[0], a[1], a[2], a[3], a[4], a[5]))},
    {1, "IRATEOFRETURN", FX(fin::InternalRateOfReturn(a[0], *lists.dataArray))},
    {8, "IRATEOFRETURN6", FX(fin::InternalRateOfReturn(a[0], flows<7>(a + 1)))},
    {14, "IRATEOFRETURN12", FX(fin::InternalRateOfReturn(a[0], flows<13>(a + 1)))},
    {2, "NetPrValue", FX(fin::NetPresentValue(a[0], *lists.dataArray, a[1]))},
    {14, "NetPV", FX(fin::NetPresentValue(a[0], flows<12>(a + 1), a[13]))},
    {5, "NoOfPeriods", FX(fin::NumberOfPeriods(a[0], a[1], a[2], a[3], a[4]))},
    {5, "FUTUREVALUE", FX(fin::FutureValue(a[0], a[1], a[2], a[3], a[4]))},
    {5, "PRESENTVALUE", FX(fin::PresentValue(a[0], a[1], a[2], a[3], a[4]))},
    {3, "SLNDepreciation", FX(fin::SLNDepreciation(a[0], a[1], a[2]))},
    {4, "SYDDepreciation", FX(fin::SYDDepreciation(a[0], a[1], a[2], a[3]))},
    {4, "DDBALANCE", FX(fin::DoubleDecliningBalance(a[0], a[1], a[2], a[3]))},
};
// clang-format on
static_assert(std::size(kTable) == kFunctionCount);

#undef FX

// The entries of each first letter, in table order, so a name is compared
// with a handful of candidates instead of the whole table.
constexpr int kBucketSize = 12;
// count[b] is how many rows start with letter b (0 for 'a' up to 25 for 'z', in either case), and
// entry[b] holds their table indices in order. Bucket 26 gathers every name that starts with
// anything else. Because kBuckets is built in constant evaluation, a letter with more than
// kBucketSize rows stops the build instead of overrunning at run time; the fullest bucket, S, now
// holds 10.
struct Buckets {
  uint8_t count[27] = {};
  uint8_t entry[27][kBucketSize] = {};

  // Uses the same ASCII case folding as the name comparison, so any name equal to a row's name
  // ignoring case falls into that row's bucket.
  static constexpr int bucketOf(char c) {
    const char l = ascii::lower(c);
    return l >= 'a' && l <= 'z' ? l - 'a' : 26;
  }

  // Walks the table once in order. The post-increment places each row after those already in its
  // bucket, which keeps table order within a bucket.
  constexpr Buckets() {
    for (int i = 0; i < kFunctionCount; ++i) {
      const int b = bucketOf(kTable[i].Name[0]);
      entry[b][count[b]++] = static_cast<uint8_t>(i);
    }
  }
};
// Being constexpr, it is filled during compilation, so no look-up can see it half built.
constexpr Buckets kBuckets;

}  // namespace

// A span over every row, in the order the rows are written.
std::span<const TNValFxRec> FunctionTable() { return kTable; }

// Only the bucket of the name's first character is searched. Names that match ignoring case share
// that bucket, and buckets keep table order, so the hit is the first matching row of the whole
// table. Example: 'sum' goes to bucket 18, is compared only with the rows starting with S, and
// finds Sum.
const TNValFxRec* FindFunction(std::string_view name) {
  // An empty name has no first character to bucket by and matches no row.
  if (name.empty()) return nullptr;
  const int b = Buckets::bucketOf(name[0]);
  for (int i = 0; i < kBuckets.count[b]; ++i) {
    const TNValFxRec& fx = kTable[kBuckets.entry[b][i]];
    if (ascii::equalsIgnoringCase(fx.Name, name)) return &fx;
  }
  return nullptr;
}

}  // namespace vx
