// The reader and the evaluator: values, operator binding, and every message
// with the position it leaves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eval_support.h"
#include "engine/math_functions.h"

namespace vx {
namespace {

using test::evaluate;
using test::Outcome;

// A formula and the exact value it must produce.
struct ValueCase {
  const char* formula;
  long double expected;
};

class EvaluatorTest : public ::testing::Test {
 protected:
  // powerRight and the identifier source go into EvalSettings; state_ is shared by every run
  // within one test.
  Outcome run(const std::string& formula, bool powerRight = false) {
    return evaluate(state_, formula, {powerRight, &ids_});
  }

  EngineState state_;
  test::MapIdentifiers ids_;
};

TEST_F(EvaluatorTest, Values) {
  // clang-format off
  const ValueCase cases[] = {
      {"1-2-3", -4},        {"8/2/2", 2},          {"2+3*4^2", 50},     {"-(1+2)", -3},
      {"2*-3^2", 18},       {"-2^2", 4},           {"2^-2", 0.25L},     {"2^3*2", 16},
      {"1<2", 1},           {"2<=2", 1},           {"3<>3", 0},         {"1=1=1", 1},
      {"1+2=3", 1},         {"0^0", 1},            {"0^2", 0},          {"(-2)^3", -8},
      {"1--2", 3},          {"1+-2", -1},          {"--2", 2},          {"-+-2", 2},
      {"1<-2", 0},          {"1< =2", 1},          {"1=>1", 1},         {"2=<1", 0},
      {"3>=3", 1},          {"1>2", 0},            {"(2>1)*5", 5},      {"1e5", 1e5L},
      {"1.5E-3", 1.5e-3L},  {".5", 0.5L},          {"5.", 5},           {"1e", 1},
      {"1e+", 1},           {".", 0},              {"MAX(1+2, 3*4)", 12}, {"(PI)", fx::kPi},
      {"MAX(PI, 2)*2", 2 * fx::kPi}, {"PI*2", 2 * fx::kPi}, {"sin(0)+SIN(0)", 0}, {"  ", 0},
      {"1 + 2", 3},         {"1\t+2", 3},          {"2*(3+4)", 14},     {"((((1))))", 1},
      {"IF(1>0, 10, 20)", 10}, {"0.1+0.2", 0.1L + 0.2L}, {"12345678901234567890", 12345678901234567890.0L},
      {"1e-5000", 0},       {"EXP(-20000)", 0},    {"ArcTanh(1)", HUGE_VALL}, {"ArcTanh(1)+1", HUGE_VALL},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Each case must succeed with this exact value and leave errPos one past its last character.
    // For example "-2^2" is 4 and "2*-3^2" is 18, so unary minus binds tighter than ^; "1=1=1"
    // goes left to right; "1< =2" still reads as <=; "1e" and "1e+" read as 1; an infinite
    // ArcTanh(1) is a value, not an error.
    const Outcome out = run(c.formula);
    ASSERT_TRUE(out.ok) << c.formula << ": " << out.error;
    EXPECT_EQ(out.value, c.expected) << c.formula;
    EXPECT_EQ(out.errPos, static_cast<int>(std::string(c.formula).size()) + 1) << c.formula;
  }
}

// Numbers of any length, and the nearest extended value for each.
TEST_F(EvaluatorTest, LongNumbers) {
  // Digits of any count are read to the nearest long double; 5000 digits leave the range and give
  // the number format message, while 1e4932 still fits.
  EXPECT_EQ(run("1" + std::string(199, '0')).value, 1e199L);
  EXPECT_EQ(run("0." + std::string(299, '0') + "1").value, 1e-300L);
  EXPECT_EQ(run(std::string(300, '0') + "7").value, 7);
  EXPECT_EQ(run("3.14159265358979323846264338327950288").value,
            3.14159265358979323846264338327950288L);
  EXPECT_EQ(run("1e4932").value, 1e4932L);
  EXPECT_EQ(run("0.1").value, 0.1L);
  EXPECT_EQ(run("1" + std::string(5000, '0')).error, "数値形式に問題があります");
}

TEST_F(EvaluatorTest, PowerGroupsFromTheRightOnlyWhenAsked) {
  // By default (2^3)^2 = 64, and right grouping gives 2^(3^2) = 512; it does not change ^ against
  // *, since 2^3*2 is still 16, nor the unary minus in -2^2.
  EXPECT_EQ(run("2^3^2").value, 64);
  EXPECT_EQ(run("2^3^2", true).value, 512);
  EXPECT_EQ(run("2^3*2", true).value, 16);
  EXPECT_EQ(run("-2^2", true).value, 4);
}

TEST_F(EvaluatorTest, EmptyFormulaIsZeroAndLeavesThePositionAlone) {
  // 77 is only a marker: an empty formula returns 0 without touching errPos.
  int errPos = 77;
  EXPECT_EQ(Evaluate(state_, "", errPos), 0);
  EXPECT_EQ(errPos, 77);
}

TEST_F(EvaluatorTest, Identifiers) {
  // MapIdentifiers matches names ignoring case, so "a" finds A, and a dot may be part of a name,
  // as in A.B.
  ids_.values = {{"A", 5}, {"x1", 2}, {"A.B", 7}, {"TAX", 0.08L}};
  EXPECT_EQ(run("a*2").value, 10);
  EXPECT_EQ(run("x1+A.B").value, 9);
  EXPECT_EQ(run("A*(1+TAX)").value, 5 * (1 + 0.08L));
}

TEST_F(EvaluatorTest, FunctionNamesWinOverIdentifiers) {
  ids_.values = {{"PI", 3}, {"sin", 9}};
  // Built-in names are looked up before the identifier source, so PI is fx::kPi, not 3.
  EXPECT_EQ(run("PI").value, fx::kPi);
  EXPECT_EQ(run("SIN(0)").value, 0);
}

// A formula, the UTF-8 message it must raise and the 1-based position it leaves.
struct ErrorCase {
  const char* formula;
  const char* message;
  int errPos;
};

TEST_F(EvaluatorTest, Errors) {
  ids_.values = {{"A", 1}, {"X", 2}};
  // clang-format off
  const ErrorCase cases[] = {
      // Reader
      {"1+\x82\x4f", "２バイト文字は使用できません", 3},
      {"1+２", "２バイト文字は使用できません", 3},
      {"1#2", "使用できない文字です", 2},
      {"1+\xB1", "使用できない文字です", 3},
      {"1+\x7f", "使用できない文字です", 3},
      {"2 3", "数値表現に誤りがあります", 3},
      {"x 1", "数値表現に誤りがあります", 3},
      {"(1)2", "数値表現に誤りがあります", 4},
      {"1..2", "数値表現に誤りがあります", 3},
      {"1EE", "数値表現に誤りがあります", 3},
      {"1e +5", "数値表現に誤りがあります", 4},
      {"1.2.3", "数値形式に問題があります", 5},
      {"1e5e3+1", "数値形式に問題があります", 5},
      {"1\t2", "数値形式に問題があります", 2},
      {"1e5000", "数値形式に問題があります", 6},
      {"2x", "この位置に識別子は置けません（演算子が必要です）", 1},
      {"1 e5", "この位置に識別子は置けません（演算子が必要です）", 2},
      {"(1)x", "この位置に識別子は置けません（演算子が必要です）", 3},
      {"A B", "この位置に識別子は置けません（演算子が必要です）", 2},
      {"Q B", "未定義の識別子です", 1},
      {"2(3)", "演算子が必要です", 1},
      {"(1)(2)", "演算子が必要です", 3},
      {"X (1)", "演算子が必要です", 2},
      {"()", "演算子の指定に誤りがあります！", 2},
      {"*2", "演算子の指定に誤りがあります！", 1},
      {"1+*2", "演算子の指定に誤りがあります！", 3},
      {"MAX(,2)", "演算子の指定に誤りがあります！", 5},
      {"SIN()", "演算子の指定に誤りがあります！", 5},
      {"<1", "演算子の用法に誤りがあります", 1},
      {"1<<2", "演算子の用法に誤りがあります", 3},
      {"1==2", "演算子の用法に誤りがあります", 3},
      {"1<=>2", "演算子の用法に誤りがあります", 4},
      {"1+<2", "演算子の用法に誤りがあります", 3},
      {"undefinedName+1", "未定義の識別子です", 13},
      {"SIN (1)", "関数の用法に誤りがあります", 3},
      {"PI()", "関数の用法に誤りがあります", 2},
      {"PI (2)", "関数の用法に誤りがあります", 2},
      {"MAX(1)", "関数の用法に誤りがあります", 3},
      {"MAX(1,2,3)", "関数の用法に誤りがあります", 3},
      {"SIN+1", "関数の用法に誤りがあります", 3},
      {"MAX(1,(),2)", "関数の用法に誤りがあります", 3},
      {"POLY10(1,2,3,4,5,6,7,8,9,10)", "関数の用法に誤りがあります", 6},
      {"1+", "計算式の最後が演算子で終わっています", 3},
      {"1<", "計算式の最後が演算子で終わっています", 3},
      {"(", "計算式の最後が演算子で終わっています", 2},
      {"(1+2", "'）'が 1個足りません", 4},
      {"((1+2", "'）'が 2個足りません", 5},
      {"MAX(1,2", "関数の用法に誤りがあります", 3},
      {"(SIN(1)", "'）'が 1個足りません", 7},
      // Evaluator
      {"1+2)", "対応する'（'がありません", 4},
      {"X(1)", "対応する'（'がありません", 4},
      {"X(1", "計算式に誤りがあります", 4},
      {"1,2", "計算式に誤りがあります", 4},
      {"(1,2)", "計算式に誤りがあります", 6},
      // Arithmetic faults, placed at the character being read
      {"1/0+1", "0 による浮動小数点数除算", 5},
      {"1/0*1", "0 による浮動小数点数除算", 4},
      {"1/0", "0 による浮動小数点数除算", 4},
      {"0/0", "不正な浮動小数点数演算命令", 4},
      {"0^-1", "0 による浮動小数点数除算", 5},
      {"(-8)^(1/3)", "不正な浮動小数点数演算命令", 11},
      {"(-2)^0.5", "不正な浮動小数点数演算命令", 9},
      {"10^5000", "浮動小数点数のオーバーフロー", 8},
      {"EXP(20000)", "浮動小数点数のオーバーフロー", 10},
      {"1e4000*1e4000", "浮動小数点数のオーバーフロー", 14},
      {"ArcTanh(1)-ArcTanh(1)", "不正な浮動小数点数演算命令", 22},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Positions are 1-based: "1#2" reports 2, the '#'. Arithmetic faults show up when a reduction
    // happens, so the same division gives 4 in "1/0*1" and 5 in "1/0+1".
    const Outcome out = run(c.formula);
    EXPECT_FALSE(out.ok) << c.formula;
    EXPECT_EQ(out.error, c.message) << c.formula;
    EXPECT_EQ(out.errPos, c.errPos) << c.formula;
  }
}

TEST_F(EvaluatorTest, NulByteIsRefusedAtItsPosition) {
  // The explicit length 4 keeps the NUL byte, where a C string would end at it; the NUL at
  // position 3 is refused.
  const Outcome out =
      run(std::string("1+\0"
                      "2",
                      4));
  EXPECT_EQ(out.error, "使用できない文字です");
  EXPECT_EQ(out.errPos, 3);
}

// The stacks are fixed; a formula needing more is refused, never overrun.
TEST_F(EvaluatorTest, StackLimits) {
  const auto repeat = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  // 50 values at a time fit, 51 do not (right-grouped powers keep them all).
  EXPECT_TRUE(run(repeat("1^", 49) + "1", true).ok);
  // 50 "1^" plus "1" makes 51 values, all held at once under right grouping; the formula is 101
  // characters long, so the position is 102.
  const Outcome values = run(repeat("1^", 50) + "1", true);
  EXPECT_EQ(values.error, "計算式に誤りがあります");
  EXPECT_EQ(values.errPos, 102);  // the last value is pushed at the end
  // 51 stacked operators fit, 52 do not.
  EXPECT_TRUE(run(repeat("(", 51) + "1" + repeat(")", 51)).ok);
  // Refused at 52, the bracket that would not fit.
  const Outcome operators = run(repeat("(", 52) + "1" + repeat(")", 52));
  EXPECT_EQ(operators.error, "計算式に誤りがあります");
  EXPECT_EQ(operators.errPos, 52);
  // Thirty brackets alone would fit, so the failure here shows that each unary minus takes
  // operator room too.
  EXPECT_EQ(run(repeat("-(", 30) + "1" + repeat(")", 30)).error, "計算式に誤りがあります");
  // 50 pending calls fit, 51 do not.
  EXPECT_TRUE(run(repeat("ABS(", 50) + "1" + repeat(")", 50)).ok);
  const Outcome calls = run(repeat("ABS(", 51) + "1" + repeat(")", 51));
  EXPECT_EQ(calls.error, "計算式に誤りがあります");
  // 51 * 4 - 1 = 203, the 'S' of the 51st "ABS(".
  EXPECT_EQ(calls.errPos, 51 * 4 - 1);  // the last character of the 51st name
  // Long chains reduce as they go and need no depth.
  EXPECT_EQ(run(repeat("1+", 10000) + "1").value, 10001);
  // Zero-argument calls are applied at once.
  EXPECT_TRUE(run(repeat("PI+", 200) + "PI").ok);
}

}  // namespace
}  // namespace vx
