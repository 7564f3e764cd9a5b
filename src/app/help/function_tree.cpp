// The function list's categories.
#include "app/help/function_tree.h"

namespace vx::help {

// The vector is built once, on the first call, and the returned span refers to it for the rest of
// the run. Categories appear in the list's display order. The last one repeats the functions in a
// single alphabetical list, and some names there differ in case from the category lists: "Day"
// against "DAY", "Min" against "MIN", "NORM" against "Norm". The tree shows each name exactly as
// written here, and TfrmFx upper-cases the name before looking up its description.
std::span<const FunctionCategory> functionCategories() {
  // clang-format off
  static const std::vector<FunctionCategory> categories = {
    {"数学関数",
     {"sin", "cos", "tan", "cotan", "arcsin", "arccos", "arctan", "arctan2", "sinh", "cosh", "tanh",
      "arcsinh", "arccosh", "arctanh", "HyPot", "BRound", "Round", "RoundUp", "RoundDown", "CEIL",
      "FLOOR", "INT", "FRAC", "FREXPM", "FREXPE", "ABS", "PI", "DIV", "MULDIV", "MOD", "MAX", "MIN",
      "SQR", "SQRT", "LDEXP", "EXP", "LN", "LNXP1", "LOG2", "LOG10", "LOGN", "POLY10", "COMBI",
      "GCD"}},
    {"統計関数",
     {"MaxValue", "MinValue", "Mean", "Norm", "PopnStdDev", "PopnVariance", "StdDev", "Sum",
      "SumOfSquares", "TotalVariance", "Variance"}},
    {"尺度変換・乱数関数",
     {"SqrM2Tsubo", "Tsubo2SqrM", "Cycle2Rad", "Rad2Cycle", "Deg2Rad", "Rad2Deg", "Grad2Rad",
      "Rad2Grad", "RandGauss", "Random"}},
    {"財務関数",
     {"PMT", "IRATE", "IPMT", "PeriodPMT", "IRateOfReturn", "IRateOfReturn6", "IRateOfReturn12",
      "NetPrValue", "NetPV", "NoOfPeriods", "FutureValue", "PresentValue", "SLNDepreciation",
      "SYDDepreciation", "DDBalance"}},
    {"論理関数他",
     {"IF", "AND", "OR", "NOT", "VLookup"}},
    {"日付関数",
     {"YEAR", "MONTH", "DAY"}},
    {"すべての関数",
     {"ABS", "AND", "arccos", "arccosh", "arcsin", "arcsinh", "arctan", "arctan2", "arctanh",
      "BRound", "CEIL", "COMBI", "cos", "cosh", "cotan", "Cycle2Rad", "Day", "DDBalance", "Deg2Rad",
      "DIV", "EXP", "FLOOR", "FRAC", "FREXPE", "FREXPM", "FutureValue", "GCD", "Grad2Rad", "HyPot",
      "IF", "INT", "IPMT", "IRATE", "IRateOfReturn", "IRateOfReturn12", "IRateOfReturn6", "LDEXP",
      "LN", "LNXP1", "LOG10", "LOG2", "LOGN", "MAX", "MaxValue", "Mean", "Min", "MinValue", "MOD",
      "Month", "MULDIV", "NetPrValue", "NetPV", "NoOfPeriods", "NORM", "NOT", "OR", "PeriodPMT",
      "PI", "PMT", "POLY10", "PopnStdDev", "PopnVariance", "PresentValue", "Rad2Cycle", "Rad2Deg",
      "Rad2Grad", "RandGauss", "Random", "Round", "RoundDown", "RoundUp", "sin", "sinh",
      "SLNDepreciation", "SQR", "SqrM2Tsubo", "SQRT", "StdDev", "Sum", "SumOfSquares",
      "SYDDepreciation", "tan", "tanh", "TotalVariance", "Tsubo2SqrM", "Variance", "VLookup",
      "Year"}},
  };
  // clang-format on
  return categories;
}

}  // namespace vx::help
