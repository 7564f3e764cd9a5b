// TNValEditExN: the recalculation cycle, its events and their order, the
// dirty lists and loading.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eval_support.h"
#include "engine/calculator.h"

namespace vx {
namespace {

// Records the events of one calculator as short strings.
class CalculatorTest : public ::testing::Test {
 protected:
  // Each event appends one line to log_; OnPrepared also hands the formula and the calculate flag
  // to prepare_ so a test can rewrite or stop the evaluation.
  CalculatorTest() {
    calc_.OnPrepared = [this](TNValEditExN&, std::string& expr, bool& calcFlg) {
      log_.push_back("prepared " + expr);
      if (prepare_) prepare_(expr, calcFlg);
    };
    // Value() is read inside the handler, so the logged number is the value already stored when
    // Change fires.
    calc_.OnChange = [this](TNValEditExN& c) { log_.push_back("change " + text(c.Value())); };
    calc_.OnCalculated = [this](TNValEditExN&, long double v, const std::string& err) {
      // The error text is converted from CP932 to UTF-8 for readable logs; an empty error adds
      // nothing.
      log_.push_back("calculated " + text(v) + (err.empty() ? "" : " " + sjis::toUtf8(err)));
    };
  }

  // to_string of a double gives six decimals, so 3 logs as "3.000000".
  static std::string text(long double v) { return std::to_string(static_cast<double>(v)); }

  // Returns the events so far and leaves the log empty, so each check sees only what happened
  // since the last take.
  std::vector<std::string> take() { return std::exchange(log_, {}); }

  TNValEditExN calc_;
  std::vector<std::string> log_;
  std::function<void(std::string&, bool&)> prepare_;
};

using Log = std::vector<std::string>;

TEST_F(CalculatorTest, SettingAnExpressionRunsTheCycleOnce) {
  calc_.setExpression("1+2");
  // Events come in the order Prepared, Change, Calculated.
  EXPECT_EQ(take(), (Log{"prepared 1+2", "change 3.000000", "calculated 3.000000"}));
  EXPECT_EQ(calc_.Value(), 3);
  // On success ErrPos is one past the end: "1+2" has length 3, giving 4.
  EXPECT_EQ(calc_.ErrPos(), 4);
  EXPECT_EQ(calc_.ErrorText(), "");
  calc_.setExpression("1+2");
  // Setting the same text again starts no cycle at all.
  EXPECT_EQ(take(), Log{});
}

TEST_F(CalculatorTest, AFailureKeepsTheValueAndReportsTheMessage) {
  calc_.setExpression("1+2");
  take();
  calc_.setExpression("1/0");
  // A failure gives no Change event; Calculated reports the old value 3 together with the message.
  EXPECT_EQ(take(), (Log{"prepared 1/0", "calculated 3.000000 0 による浮動小数点数除算"}));
  EXPECT_EQ(calc_.Value(), 3);
  EXPECT_EQ(calc_.ErrPos(), 4);
  EXPECT_EQ(sjis::toUtf8(calc_.ErrorText()), "0 による浮動小数点数除算");
  calc_.setExpression("5");
  // The next successful cycle clears the error text.
  EXPECT_EQ(calc_.ErrorText(), "");
}

TEST_F(CalculatorTest, PreparedMayStopTheEvaluation) {
  prepare_ = [](std::string&, bool& calcFlg) { calcFlg = false; };
  calc_.setExpression("1+2");
  EXPECT_EQ(take(), Log{"prepared 1+2"});
  // Clearing calcFlg leaves only the Prepared event, and the value keeps its initial 0.
  EXPECT_EQ(calc_.Value(), 0);
}

TEST_F(CalculatorTest, PreparedMayReplaceTheFormula) {
  prepare_ = [](std::string& expr, bool&) { expr = "2*3"; };
  calc_.setExpression("1+2");
  EXPECT_EQ(calc_.Value(), 6);
  // The rewritten formula is both evaluated and stored as the expression.
  EXPECT_EQ(calc_.Expression(), "2*3");
}

TEST_F(CalculatorTest, SettingTheValueWritesItsTextWithoutEvaluating) {
  calc_.setValue(0.1L);
  // setValue stores the value and writes its text "0.1" as the expression, firing only Change.
  EXPECT_EQ(take(), Log{"change 0.100000"});
  EXPECT_EQ(calc_.Expression(), "0.1");
  EXPECT_EQ(calc_.Value(), 0.1L);
}

TEST_F(CalculatorTest, PowerGroupingTakesEffectAtTheNextEvaluation) {
  calc_.setPowerRightAssociative(true);
  // Changing the grouping alone starts no cycle; right grouping makes 2^3^2 = 2^9 = 512.
  EXPECT_EQ(take(), Log{});
  calc_.setExpression("2^3^2");
  EXPECT_EQ(calc_.Value(), 512);
}

TEST_F(CalculatorTest, ListsChangedInPlaceAreRebuiltAtTheNextCycle) {
  calc_.setDataList({"1", "2"});
  calc_.setExpression("Sum");
  EXPECT_EQ(calc_.Value(), 3);
  calc_.DataList().add("10");
  // DataValues still holds the two old values until a cycle rebuilds it from the list edited in
  // place; the next cycle sums 1+2+10 = 13.
  EXPECT_EQ(calc_.DataValues().size(), 2u);  // not yet
  calc_.setExpression("Sum+0");
  EXPECT_EQ(calc_.Value(), 13);

  calc_.setVLookupTable({"0,0", "100,5"});
  calc_.setDefinitionList({"R := VLookup(150, 1);", "N := Sum;"});
  calc_.setExpression("R+N");
  // VLookup(150, 1) must give 5 here, since Sum is 13 and the total is 18; after the table row
  // becomes "100,7" and the data list is just {"1"}, R+N is 7+1 = 8.
  EXPECT_EQ(calc_.Value(), 18);
  calc_.VLookupTable().set(1, "100,7");
  calc_.DataList().clear();
  calc_.DataList().add("1");
  calc_.setExpression("R+N+0");
  EXPECT_EQ(calc_.Value(), 8);  // both tables rebuilt, then the definitions parsed again
}

TEST_F(CalculatorTest, AnEmptyDataListMakesTheStatisticsFail) {
  calc_.setExpression("Sum");
  EXPECT_EQ(sjis::toUtf8(calc_.ErrorText()), "計算対象となるデータがありません");
  calc_.setDataList({" "});
  // A list holding only a blank line lets Sum succeed with 0, so Sum+1 is 1.
  calc_.setExpression("Sum+1");
  EXPECT_EQ(calc_.Value(), 1);
}

TEST_F(CalculatorTest, DefinitionsAreRecomputedAndTheirFailureFailsTheCycle) {
  TNValEditExN other;
  ComponentRegistry registry;
  // The registry maps component names to calculators so definitions can read them; O reads 4 and H
  // = 1/(4-2) = 0.5.
  registry.add("nvxOther", other);
  calc_.setComponentResolver(&registry);
  other.setExpression("4");
  calc_.setDefinitionList({"O := TNValEditExN(nvxOther);", "H := 1/(O-2);"});
  calc_.setExpression("H");
  EXPECT_EQ(calc_.Value(), 0.5L);
  other.setExpression("2");
  take();
  calc_.setExpression("H*2");
  // With O at 2, H divides by zero; the log holds only Calculated, so a failing definition ends
  // the cycle before Prepared and the old value 0.5 is kept.
  EXPECT_EQ(take(), (Log{"calculated 0.500000 ユーザー定義識別子が不正です"}));
}

TEST_F(CalculatorTest, ReferencesReadOtherCalculatorsButNotItself) {
  // Held by unique_ptr so it can be destroyed while still registered, as the last check needs.
  auto other = std::make_unique<TNValEditExN>();
  ComponentRegistry registry;
  registry.add("nvxN", calc_);
  registry.add("nvxOther", *other);
  calc_.setComponentResolver(&registry);
  other->setExpression("40");
  calc_.setDefinitionList(
      {"ME := TNValEditExN(nvxN);", "O := TNValEditExN(nvxOther);", "F := TNValEditEx(nvxOther);"});
  calc_.setExpression("O+2");
  EXPECT_EQ(calc_.Value(), 42);
  calc_.setExpression("ME+1");
  EXPECT_EQ(sjis::toUtf8(calc_.ErrorText()), "循環参照");
  // ME names this calculator itself; the error position 2 is just past "ME".
  EXPECT_EQ(calc_.ErrPos(), 2);
  calc_.setExpression("F");
  // F uses the TNValEditEx form against a TNValEditExN, which is refused with its own message.
  EXPECT_EQ(sjis::toUtf8(calc_.ErrorText()), "NValEditExではありません");
  other.reset();
  calc_.setExpression("O");
  EXPECT_EQ(sjis::toUtf8(calc_.ErrorText()), "NValEditExNではありません");
}

TEST_F(CalculatorTest, EachCalculatorEvaluatesWithItsOwnLists) {
  TNValEditExN other;
  other.setDataList({"100"});
  calc_.setDataList({"1", "2"});
  other.setExpression("Sum");
  calc_.setExpression("Sum");
  EXPECT_EQ(other.Value(), 100);
  EXPECT_EQ(calc_.Value(), 3);
  // Setting definitions directly evaluates them with the calculator's own lists.
  other.setDefinitionList({"S := Sum;"});
  calc_.setDefinitionList({"S := Sum;"});
  EXPECT_EQ(other.Identifiers()[0].Value, 100);
  // Each calculator keeps its own identifier values: S is 100 in one and 3 in the other.
  EXPECT_EQ(calc_.Identifiers()[0].Value, 3);
}

// A Prepared handler that recalculates another calculator of the class
// leaves this one's lists in place for its own evaluation.
TEST_F(CalculatorTest, ListsAreInstalledAgainAfterPrepared) {
  TNValEditExN other;
  other.setDataList({"100"});
  calc_.setDataList({"1", "2"});
  // Appending "Sum" changes the other calculator's text, because setting the same text would start
  // no cycle; its cycle runs inside this one's Prepared.
  prepare_ = [&other](std::string&, bool&) { other.setExpression(other.Expression() + "Sum"); };
  calc_.setExpression("Sum");
  EXPECT_EQ(other.Value(), 100);
  EXPECT_EQ(calc_.Value(), 3);
}

TEST_F(CalculatorTest, EvaluateUsesTheCalculatorsIdentifiers) {
  calc_.setDefinitionList({"K := 4;"});
  calc_.setPowerRightAssociative(true);
  int errPos = 0;
  // 2^K^0.5 with K = 4 and right grouping is 2^(4^0.5) = 2^2 = 4; errPos 8 is the length 7 plus
  // one.
  EXPECT_EQ(calc_.Evaluate("2^K^0.5", errPos), 4);
  EXPECT_EQ(errPos, 8);
}

TEST_F(CalculatorTest, FailingDefinitionLinesAreMarked) {
  calc_.setDefinitionList({"Y := X*3;", "X := 2;"});
  // Y uses X before X is defined, so that line fails and gets the ">>-Error!->" prefix written
  // into the list.
  EXPECT_EQ(calc_.DefinitionList()[0], ">>-Error!->Y := X*3;");
  calc_.DefinitionList().set(0, "X := 2;");
  calc_.DefinitionList().set(1, ">>-Error!->Y := X*3;");
  calc_.setExpression("Y");
  EXPECT_EQ(calc_.Value(), 6);
  // Once the lines are reordered the next cycle strips the prefix, and Y = 2*3 = 6.
  EXPECT_EQ(calc_.DefinitionList()[1], "Y := X*3;");
}

TEST_F(CalculatorTest, LoadingStoresAndTheEndEvaluates) {
  calc_.beginLoading();
  calc_.setDataList({"1", "2"});
  calc_.setVLookupTable({"0,10"});
  calc_.setDefinitionList({"K := 5;"});
  calc_.setExpression("Sum+VLookup(1,1)+K");
  calc_.setValue(99);
  EXPECT_EQ(take(), Log{});
  EXPECT_EQ(calc_.Value(), 0);
  calc_.endLoading();
  // While loading the setters only store: endLoading evaluates 1+2, plus 10 from the table, plus K
  // 5, which is 18. The Prepared log shows that setValue(99) did not replace the formula text.
  EXPECT_EQ(calc_.Value(), 18);
  EXPECT_EQ(take(),
            (Log{"prepared Sum+VLookup(1,1)+K", "change 18.000000", "calculated 18.000000"}));
}

TEST_F(CalculatorTest, AnEmptyFormulaLoadsAsZero) {
  calc_.beginLoading();
  calc_.setValue(5);
  calc_.endLoading();
  // With no formula, the value set while loading does not survive endLoading.
  EXPECT_EQ(calc_.Value(), 0);
}

}  // namespace
}  // namespace vx
