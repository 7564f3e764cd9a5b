// The field network without widgets: references between fields, the order
// and lag of a recalculation pass, error and zero display, caption and the
// modified flag.
#include <gtest/gtest.h>

#include "model/field_network.h"

namespace vx {
namespace {

class FieldNetworkTest : public ::testing::Test {
 protected:
  // What a user does in the window: open the field's editor, type, commit.
  void edit(int tag, const std::string& formula) {
    CalcField& f = net.field(tag);
    f.setEditorMode(true);
    f.takeEditorText(formula);
    f.commit();
  }
  std::string text(int tag) { return net.field(tag).ValueString(); }

  FieldNetwork net;
};

TEST_F(FieldNetworkTest, EveryFieldStartsWithReferencesToTheOthers) {
  EXPECT_EQ(
      FieldNetwork::referenceLines(kMain),
      (std::vector<std::string>{"A := TNValEditEx( nvlexA );", "B := TNValEditEx( nvlexB );",
                                "C := TNValEditEx( nvlexC );", "D := TNValEditEx( nvlexD );",
                                "E := TNValEditEx( nvlexE );", "F := TNValEditEx( nvlexF );"}));
  const auto b = net.field(kFieldB).DefinitionList();
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0], "A := TNValEditEx( nvlexA );");
  EXPECT_EQ(b[1], "C := TNValEditEx( nvlexC );");
  EXPECT_TRUE(net.constants(kFieldB).empty());
}

TEST_F(FieldNetworkTest, EditingAFieldRecalculatesTheOthersAtOnce) {
  edit(kFieldB, "2");
  edit(kFieldA, "B+1");
  EXPECT_EQ(text(kFieldA), "3");
  edit(kFieldB, "5");
  EXPECT_EQ(text(kFieldA), "6");
  edit(kMain, "a*b");  // identifiers ignore case
  EXPECT_EQ(text(kMain), "30");
}

TEST_F(FieldNetworkTest, AChainAgainstTheOrderLagsOnePass) {
  edit(kFieldA, "C+1");
  edit(kFieldC, "D+1");
  edit(kFieldD, "10");
  // A ran before C in the pass that followed D's edit.
  EXPECT_EQ(text(kFieldC), "11");
  EXPECT_EQ(text(kFieldA), "2");
  net.RecalculateAll();
  EXPECT_EQ(text(kFieldA), "12");
}

TEST_F(FieldNetworkTest, ErrorShowsItsPositionAndKeepsTheLastGoodValue) {
  edit(kFieldC, "4");
  edit(kFieldA, "C*2");
  edit(kFieldC, "1+*2");
  const CalcField& c = net.field(kFieldC);
  EXPECT_EQ(c.ValueString(), "Error! ( 3 文字目 )");  // at the '*'
  EXPECT_EQ(c.Hint(), "3 文字目：演算子の指定に誤りがあります！");
  EXPECT_EQ(text(kFieldA), "8");  // C's last good value
  edit(kFieldC, "5");
  EXPECT_EQ(c.Hint(), "");
  EXPECT_EQ(text(kFieldA), "10");
}

TEST_F(FieldNetworkTest, EmptyFieldIsBlankAndAZeroFormulaShowsZero) {
  edit(kFieldE, "1-1");
  EXPECT_EQ(text(kFieldE), "0");
  edit(kFieldE, "");
  EXPECT_EQ(text(kFieldE), "");
}

TEST_F(FieldNetworkTest, ConstantsFollowTheReferenceLines) {
  edit(kFieldA, "100");
  net.setConstants(kFieldB, {"TAX := 0.08;", "TOTAL := A*(1+TAX);"});
  edit(kFieldB, "TOTAL");
  EXPECT_EQ(text(kFieldB), "108");
  EXPECT_EQ(net.constants(kFieldB),
            (std::vector<std::string>{"TAX := 0.08;", "TOTAL := A*(1+TAX);"}));
}

TEST_F(FieldNetworkTest, CaptionFollowsFileAndModified) {
  EXPECT_EQ(net.caption(), "数式電卓 Vantrix - 新規");
  EXPECT_FALSE(net.Modified());
  edit(kFieldA, "1");
  EXPECT_TRUE(net.Modified());
  EXPECT_EQ(net.caption(), "数式電卓 Vantrix - 新規(更新)");
  net.setDataFilePath("/data/CalcData/Vntrx001.VDT");
  net.setModified(false);
  EXPECT_EQ(net.caption(), "数式電卓 Vantrix - Vntrx001");
}

TEST_F(FieldNetworkTest, UnchangedFormulaAndClearingDoNotModify) {
  edit(kFieldA, "");
  EXPECT_FALSE(net.Modified());
  // Del: the field clears itself (display mode), the pass leaves it out.
  net.field(kFieldB).setExpression("7");
  net.setFieldBeingCleared(kFieldB);
  net.field(kFieldB).setExpression("");
  net.RecalculateAll();
  EXPECT_FALSE(net.Modified());
  EXPECT_EQ(text(kFieldB), "");
}

TEST_F(FieldNetworkTest, WhileLoadingFieldsEvaluateNothing) {
  net.LoadingData = true;
  net.field(kFieldA).setExpression("1+2");
  EXPECT_EQ(text(kFieldA), "");
  net.LoadingData = false;
  net.RecalculateAll();
  EXPECT_EQ(text(kFieldA), "3");
}

TEST_F(FieldNetworkTest, ClearAllEmptiesTheSet) {
  edit(kFieldA, "5");
  net.setConstants(kFieldA, {"X := 1;"});
  net.field(kFieldA).setDataList({"1", "2"});
  net.comments[kFieldA] = "note";
  net.ScriptTexts[kScriptSource] = "begin end.";
  net.setDataFilePath("/x/y.VDT");
  net.clearAll();
  EXPECT_EQ(net.field(kFieldA).Expression(), "");
  EXPECT_TRUE(net.constants(kFieldA).empty());
  EXPECT_TRUE(net.field(kFieldA).DataList().empty());
  EXPECT_EQ(net.comments[kFieldA], "");
  EXPECT_EQ(net.ScriptTexts[kScriptSource], "");
  EXPECT_FALSE(net.Modified());
  EXPECT_EQ(net.caption(), "数式電卓 Vantrix - 新規");
}

TEST_F(FieldNetworkTest, AnyTypedTextEndsAsValueOrError) {
  // clang-format off
  const std::pair<const char*, const char*> junk[] = {
      {"(((", "Error! ( 4 文字目 )"},      // past the end: a value is missing
      {"1+", "Error! ( 3 文字目 )"},
      {")", "Error! ( 1 文字目 )"},
      {"\x82\xa0", "Error! ( 1 文字目 )"},  // a full-width character
      {"1e999999", "Error! ( 8 文字目 )"},  // beyond the range of a value
      {"A(", "0"},                          // the "(" belongs to the name; A is empty
      {"$", "Error! ( 1 文字目 )"},
      {"9^9^9^9", "4.39328503696464E695"},  // grouped from the left: 9^729
      {";;", "Error! ( 1 文字目 )"},
      {"\t", "0"},                          // blanks only
  };
  // clang-format on
  for (const auto& [typed, shown] : junk) {
    edit(kFieldD, "42");
    edit(kFieldD, typed);
    EXPECT_EQ(text(kFieldD), shown) << typed;
    EXPECT_EQ(net.field(kFieldD).Expression(), typed);
  }
  EXPECT_EQ(text(kFieldA), "");  // other fields untouched
}

TEST_F(FieldNetworkTest, HugeFormulasEndAsValueOrError) {
  edit(kFieldE, std::string(100000, '('));
  EXPECT_TRUE(net.field(kFieldE).showsError());
  std::string sum = "1";
  for (int i = 0; i < 20000; ++i) sum += "+1";
  edit(kFieldE, sum);
  EXPECT_EQ(text(kFieldE), "20,001");
}

TEST_F(FieldNetworkTest, RandomTextNeverDisturbsTheOtherFields) {
  edit(kFieldA, "D+1");
  edit(kFieldB, "2*3");
  const std::string alphabet = "0123456789+-*/^().,;:$\\ eEaAbBzZ_!<>=%&|~'\"\t\x81\x82\xa0\xff";
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (size_t n = (next() >> 16) % 24; n > 0; --n)
      text += alphabet[(next() >> 16) % alphabet.size()];
    edit(kFieldD, text);
    const CalcField& d = net.field(kFieldD);
    ASSERT_EQ(d.Expression(), text);
    // An error points into the text or just past its end.
    if (d.showsError()) {
      ASSERT_GE(d.ErrPos(), 1) << text;
      ASSERT_LE(d.ErrPos(), static_cast<int>(text.size()) + 1) << text;
      ASSERT_EQ(d.ValueString(), "Error! ( " + std::to_string(d.ErrPos()) + " 文字目 )") << text;
    }
    ASSERT_EQ(net.field(kFieldB).Expression(), "2*3");
    ASSERT_EQ(net.field(kFieldA).Expression(), "D+1");
  }
}

}  // namespace
}  // namespace vx
