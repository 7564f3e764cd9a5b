// The calculator field without its widget: value, display settings, error
// text and the events of one recalculation.
#include <gtest/gtest.h>

#include "model/calc_field.h"
#include "text/sjis.h"

namespace vx {
namespace {

TEST(CalcField, FailureKeepsTheValueAndShowsTheErrorText) {
  CalcField f;
  int calculated = 0, changes = 0;
  std::string lastErr;
  TSelection lastSel{-1, -1};
  // OnChange counts changes of the value. OnCalculated runs for every evaluation and receives the
  // error text and a selection.
  f.OnChange = [&](CalcField&) { ++changes; };
  f.OnCalculated = [&](CalcField&, long double, const std::string& err, bool&, TSelection& sel) {
    ++calculated;
    lastErr = err;
    lastSel = sel;
  };
  f.setExpression("1+2");
  EXPECT_EQ(f.ValueString(), "3");
  // Setting the text it already holds evaluates nothing, so both counters stay at 1.
  f.setExpression("1+2");  // the same text: nothing happens
  EXPECT_EQ(calculated, 1);
  EXPECT_EQ(changes, 1);
  // Division by zero evaluates and fires OnCalculated. The value keeps its last good 3, so
  // OnChange does not fire, and the display shows Error!.
  f.setExpression("1/0");
  EXPECT_EQ(f.Value(), 3);
  EXPECT_EQ(f.ValueString(), "Error!");
  EXPECT_TRUE(f.showsError());
  // The error text is Shift JIS, so the UTF-8 literal is converted before comparing.
  EXPECT_EQ(lastErr, sjis::fromUtf8("0 による浮動小数点数除算"));
  EXPECT_EQ(lastSel.start, 4);  // just past the end, where the division ran
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(calculated, 2);
}

TEST(CalcField, SettingAValueWritesItsNumberTextWithoutEvaluating) {
  CalcField f;
  bool calculated = false;
  f.OnCalculated = [&](CalcField&, long double, const std::string&, bool&, TSelection&) {
    calculated = true;
  };
  // setValue writes the number as the formula text, here 0.1, and raises no OnCalculated.
  f.setValue(0.1L);
  EXPECT_EQ(f.Expression(), "0.1");
  EXPECT_EQ(f.ValueString(), "0.1");
  EXPECT_FALSE(calculated);
  f.showValue(7);  // shown, formula kept
  EXPECT_EQ(f.Expression(), "0.1");
  EXPECT_EQ(f.ValueString(), "7");
  EXPECT_EQ(f.Value(), 7);
}

TEST(CalcField, DisplaySettingsFormatTheValueAgain) {
  CalcField f;
  f.setExpression("1234567.891");
  EXPECT_EQ(f.ValueString(), "1,234,567.891");
  f.setPutAComma(false);
  EXPECT_EQ(f.ValueString(), "1234567.891");
  // setFixDecimal clamps its input: 20 becomes 14 and -5 becomes -1.
  f.setFixDecimal(20);
  EXPECT_EQ(f.FixDecimal(), 14);
  f.setFixDecimal(-5);
  EXPECT_EQ(f.FixDecimal(), -1);
  f.setPutAComma(true);
  f.setExpression("-1234.5");
  // A tab is refused as the leading character and becomes a space. A '$' goes in front of the
  // minus sign.
  f.setLeadingChar('\t');
  EXPECT_EQ(f.LeadingChar(), ' ');
  f.setLeadingChar('$');
  EXPECT_EQ(f.ValueString(), "$-1,234.5");
  EXPECT_TRUE(f.showsNegative());
}

TEST(CalcField, ErrorTextStaysUntilTheNextEvaluation) {
  CalcField f;
  f.setExpression("5");
  // "5+" fails. A later display setting reformats nothing while the error is shown, and
  // setErrorMsg replaces only the text of that error.
  f.setExpression("5+");
  f.setPutAComma(false);
  EXPECT_EQ(f.ValueString(), "Error!");
  f.setErrorMsg("Error! ( 3 文字目 )");
  EXPECT_EQ(f.ValueString(), "Error! ( 3 文字目 )");
  EXPECT_FALSE(f.showsNegative());
  f.setExpression("6");
  // Once an evaluation has succeeded, the error message no longer affects what is shown.
  f.setErrorMsg("Error!");
  EXPECT_EQ(f.ValueString(), "6");
}

TEST(CalcField, DispExpressionShowsTheFormulaInTheValuesColour) {
  CalcField f;
  // The display shows the formula text, but the negative colour comes from the value -6.
  f.setExpression("-2*3");
  f.setDispExpression(true);
  EXPECT_EQ(f.ValueString(), "-2*3");
  EXPECT_TRUE(f.showsNegative());
  f.setDispExpression(false);
  EXPECT_EQ(f.ValueString(), "-6");
}

TEST(CalcField, EditorModeDefersEvaluationToTheCommit) {
  CalcField f;
  f.setExpression("1");
  f.setEditorMode(true);
  // In editor mode the text is stored but not evaluated. commit evaluates it, leaves editor mode,
  // and records the formula in the class-wide LastFormula.
  f.setExpression("2+2");
  EXPECT_EQ(f.ValueString(), "1");
  f.commit();
  EXPECT_FALSE(f.EditorMode());
  EXPECT_EQ(f.ValueString(), "4");
  EXPECT_EQ(CalcField::LastFormula(), "2+2");
}

TEST(CalcField, PreparedHandlerMayReplaceTheFormula) {
  CalcField f;
  // OnPrepared receives the formula by reference before evaluation. Writing to it changes both the
  // stored expression and what gets evaluated.
  f.OnPrepared = [](CalcField&, std::string& e, bool&, bool&, TSelection&, std::string&) {
    e = "2*3";
  };
  f.setExpression("1");
  EXPECT_EQ(f.Expression(), "2*3");
  EXPECT_EQ(f.ValueString(), "6");
}

TEST(CalcField, PastedTextBecomesAFormula) {
  // Commas are dropped only where they group thousands, together with a leading '$'. "1234,567" is
  // not such a grouping and, like "12a", stays as pasted.
  const std::pair<const char*, const char*> cases[] = {{"1,234", "1234"},
                                                       {"$1,000", "1000"},
                                                       {"-1,234.25", "-1234.25"},
                                                       {"1234,567", "1234,567"},
                                                       {"12a", "12a"},
                                                       {"0", "0"},
                                                       {"", ""}};
  for (const auto& [text, formula] : cases) EXPECT_EQ(pastedFormula(text), formula) << text;
}

}  // namespace
}  // namespace vx
