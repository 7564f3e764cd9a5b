// Times the engine's one-shot evaluation (read and evaluate the formula
// text every time, as a calculator does) against muParser doing SetExpr +
// Eval per formula, and against muParser's Eval of an already parsed
// expression. Each formula is written once for each engine with the same
// meaning; identifiers, the lookup table and the data list are defined on
// both sides.
//
// Prints the time per formula of each and the lines
//   RATIO muparser_setexpr_eval <x>
//   RATIO muparser_eval_parsed <x>
// where x = muParser's time / our time.

#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine_error.h"
#include "engine/evaluator.h"
#include "engine/identifiers.h"
#include "engine/lists.h"

namespace {

struct Formula {
  const char* ours;
  const char* muparser;
};

// Arithmetic, deep parentheses, functions, identifiers, the lookup table
// and the data list.
// clang-format off
const Formula kCorpus[] = {
    {"1+2", "1+2"},
    {"2+3*4^2", "2+3*4^2"},
    {"1-2-3-4-5-6-7-8-9", "1-2-3-4-5-6-7-8-9"},
    {"8/2/2*3", "8/2/2*3"},
    {"-(1+2)*3", "-(1+2)*3"},
    {"2*-3", "2*-3"},
    {"3.14159*2.5*2.5", "3.14159*2.5*2.5"},
    {"1.5E-3*2e4", "1.5E-3*2e4"},
    {"(1+2)*(3+4)*(5+6)", "(1+2)*(3+4)*(5+6)"},
    {"((((((1+2)*3)+4)*5)+6)*7)", "((((((1+2)*3)+4)*5)+6)*7)"},
    {"(((((((((((1)))))))))))", "(((((((((((1)))))))))))"},
    {"((1+(2*(3+(4*(5+(6*(7+8))))))))", "((1+(2*(3+(4*(5+(6*(7+8))))))))"},
    {"1+2*3-4/5+6*7-8/9+10", "1+2*3-4/5+6*7-8/9+10"},
    {"123456.789*0.001+987.654/321", "123456.789*0.001+987.654/321"},
    {"1<2", "1<2"},
    {"(2>1)*5+(3<=3)*2", "(2>1)*5+(3<=3)*2"},
    {"0.1+0.2+0.3+0.4+0.5+0.6+0.7+0.8+0.9", "0.1+0.2+0.3+0.4+0.5+0.6+0.7+0.8+0.9"},
    {"2^10-1", "2^10-1"},
    {"(1+0.05/12)^360", "(1+0.05/12)^360"},
    {"1/(1+1/(1+1/(1+1/(1+1))))", "1/(1+1/(1+1/(1+1/(1+1))))"},
    {"SIN(0.5)", "sin(0.5)"},
    {"Cos(1)*Cos(1)+Sin(1)*Sin(1)", "cos(1)*cos(1)+sin(1)*sin(1)"},
    {"SQRT(2)*SQRT(8)", "sqrt(2)*sqrt(8)"},
    {"EXP(1)", "exp(1)"},
    {"LN(10)/LN(2)", "ln(10)/ln(2)"},
    {"LOG10(12345)", "log10(12345)"},
    {"ABS(-3.5)+ABS(2)", "abs(-3.5)+abs(2)"},
    {"MAX(1+2, 3*4)", "max(1+2, 3*4)"},
    {"MIN(MAX(1, 2), MAX(3, 4))", "min(max(1, 2), max(3, 4))"},
    {"IF(A>=10, A*0.9, A)", "A>=10 ? A*0.9 : A"},
    {"ArcTan(1)*4", "atan(1)*4"},
    {"Tanh(0.5)+Sinh(0.5)+Cosh(0.5)", "tanh(0.5)+sinh(0.5)+cosh(0.5)"},
    {"ROUND(2.345, 2)", "ROUND(2.345, 2)"},
    {"PI*2", "_pi*2"},
    {"SQRT(SQRT(SQRT(SQRT(65536))))", "sqrt(sqrt(sqrt(sqrt(65536))))"},
    {"A", "A"},
    {"A*1.08+TAX", "A*1.08+TAX"},
    {"2*(A+1)^2/SQRT(B)", "2*(A+1)^2/sqrt(B)"},
    {"PRICE*(1+TAX)*QTY", "PRICE*(1+TAX)*QTY"},
    {"RATE*12*100", "RATE*12*100"},
    {"(A+B)*(A-B)/(A*B)", "(A+B)*(A-B)/(A*B)"},
    {"X1*X1+Y1*Y1", "X1*X1+Y1*Y1"},
    {"WIDTH*HEIGHT*DEPTH/1000", "WIDTH*HEIGHT*DEPTH/1000"},
    {"a+b+tax+price+qty", "A+B+TAX+PRICE+QTY"},
    {"IF(QTY>10, PRICE*0.9, PRICE)*QTY", "(QTY>10 ? PRICE*0.9 : PRICE)*QTY"},
    {"VLookup(150, 1)", "VLookup(150, 1)"},
    {"VLookup(A*10, 2)*QTY", "VLookup(A*10, 2)*QTY"},
    {"Sum", "Sum()"},
    {"Mean*2", "Mean()*2"},
    {"Sum/10+MaxValue-MinValue", "Sum()/10+MaxValue()-MinValue()"},
    {"StdDev", "StdDev()"},
    {"VLookup(Sum, 1)+Mean", "VLookup(Sum(), 1)+Mean()"},
    {"PRICE*VLookup(QTY*10, 1)", "PRICE*VLookup(QTY*10, 1)"},
    {"MAX(Sum, VLookup(250, 2))", "max(Sum(), VLookup(250, 2))"},
};
// clang-format on
constexpr int kCorpusSize = sizeof kCorpus / sizeof kCorpus[0];

// The identifiers, the lookup table and the data list of both engines.
// clang-format off
const char* const kDefinitions[] = {
    "A := 12.5;", "B := 3;", "TAX := 0.08;", "PRICE := 1980;", "QTY := 12;", "RATE := 0.05 / 12;",
    "X1 := 3;", "Y1 := 4;", "WIDTH := 120;", "HEIGHT := 45.5;", "DEPTH := 60;",
};
// clang-format on
const std::vector<std::string> kLookupLines = {"0, 0, 1", "100, 5, 10", "200, 8, 20",
                                               "300, 12, 40"};
const std::vector<std::string> kDataLines = {"12",    "15.5", "9", "20", "11",
                                             "13.25", "18",   "7", "10", "14"};

vx::TVLookupValArray gLookup;
vx::TDataArray gData;

double muVLookup(double x, double index) {
  return static_cast<double>(vx::VLookup(gLookup, x, index));
}
double muSum() {
  double s = 0;
  for (double v : gData) s += v;
  return s;
}
double muMean() { return muSum() / gData.size(); }
double muMax() { return *std::max_element(gData.begin(), gData.end()); }
double muMin() { return *std::min_element(gData.begin(), gData.end()); }
double muStdDev() {
  double s = 0, q = 0;
  for (double v : gData) s += v, q += v * v;
  return std::sqrt((q - s * s / gData.size()) / (gData.size() - 1));
}
double muRound(double x, double d) {
  const double p = std::pow(10.0, std::trunc(d));
  const double y = x * p;
  const double t = std::trunc(y);
  return (y - t >= 0.5 ? t + 1 : t) / p;
}

using Clock = std::chrono::steady_clock;

// The best of several timed runs of `body`, in nanoseconds per formula.
template <typename F>
double bestNsPerFormula(int passes, F body) {
  double best = 1e300;
  for (int trial = 0; trial < 7; ++trial) {
    const auto start = Clock::now();
    for (int p = 0; p < passes; ++p) body();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    best = std::min(best, ns / (static_cast<double>(passes) * kCorpusSize));
  }
  return best;
}

volatile double gSink;

}  // namespace

int main() {
  gLookup = vx::BuildLookupTable(kLookupLines);
  gData = vx::BuildDataArray(kDataLines);

  // Ours: an identifier table from definition lines, the lists installed.
  vx::EngineState state;
  state.install(gLookup);
  state.install(gData);
  vx::IdentifierTable identifiers(nullptr, vx::ComponentClass::NValEditExN);
  vx::StringList definitions;
  for (const char* d : kDefinitions) definitions.add(d);
  identifiers.ParseDefinitions(definitions, {state, false, nullptr});
  const vx::EvalSettings settings{false, &identifiers};

  // muParser: the same values as variables, the list functions defined.
  mu::Parser parser;
  std::vector<double> variables;
  variables.reserve(identifiers.entries().size());
  for (const vx::TUserDef& d : identifiers.entries()) {
    variables.push_back(static_cast<double>(d.Value));
    parser.DefineVar(d.Name, &variables.back());
  }
  parser.DefineFun("VLookup", muVLookup);
  parser.DefineFun("Sum", muSum);
  parser.DefineFun("Mean", muMean);
  parser.DefineFun("MaxValue", muMax);
  parser.DefineFun("MinValue", muMin);
  parser.DefineFun("StdDev", muStdDev);
  parser.DefineFun("ROUND", muRound);

  // Both engines must agree before they are timed.
  int failures = 0;
  for (const Formula& f : kCorpus) {
    int errPos = 0;
    long double ours = 0;
    try {
      ours = vx::Evaluate(state, f.ours, errPos, settings);
    } catch (const vx::EngineError& e) {
      std::printf("engine fails on %s\n", f.ours);
      ++failures;
      continue;
    }
    parser.SetExpr(f.muparser);
    const double theirs = parser.Eval();
    if (std::fabs(static_cast<double>(ours) - theirs) > 1e-9 * (std::fabs(theirs) + 1)) {
      std::printf("results differ for %s: %.17g vs %.17g\n", f.ours, static_cast<double>(ours),
                  theirs);
      ++failures;
    }
  }
  if (failures != 0) return 1;

  const int passes = 2000;
  const double oursNs = bestNsPerFormula(passes, [&] {
    for (const Formula& f : kCorpus) {
      int errPos = 0;
      gSink = static_cast<double>(vx::Evaluate(state, f.ours, errPos, settings));
    }
  });
  const double setExprNs = bestNsPerFormula(passes / 4, [&] {
    for (const Formula& f : kCorpus) {
      parser.SetExpr(f.muparser);
      gSink = parser.Eval();
    }
  });
  std::vector<mu::Parser> parsed(kCorpusSize, parser);
  for (int i = 0; i < kCorpusSize; ++i) {
    parsed[i].SetExpr(kCorpus[i].muparser);
    parsed[i].Eval();
  }
  const double parsedNs = bestNsPerFormula(passes, [&] {
    for (mu::Parser& p : parsed) gSink = p.Eval();
  });

  std::printf("formulas: %d\n", kCorpusSize);
  std::printf("vantrix one-shot Evaluate:   %8.1f ns per formula\n", oursNs);
  std::printf("muParser SetExpr + Eval:     %8.1f ns per formula\n", setExprNs);
  std::printf("muParser Eval (pre-parsed):  %8.1f ns per formula\n", parsedNs);
  std::printf("RATIO muparser_setexpr_eval %.2f\n", setExprNs / oursNs);
  std::printf("RATIO muparser_eval_parsed %.2f\n", parsedNs / oursNs);
  return 0;
}
