// Definition lines, the identifier table and references to components.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eval_support.h"
#include "engine/identifiers.h"

namespace vx {
namespace {

// A ReferencedComponent whose class is fixed at construction and whose value set() can change, so
// tests can check whether a reference reads the component again at each evaluation.
class FakeComponent : public ReferencedComponent {
 public:
  FakeComponent(ComponentClass cls, long double value) : cls_(cls), value_(value) {}
  ComponentClass componentClass() const override { return cls_; }
  long double referenceValue() const override { return value_; }
  void set(long double v) { value_ = v; }

 private:
  ComponentClass cls_;
  long double value_;
};

class IdentifiersTest : public ::testing::Test {
 protected:
  // self_ is declared before table_, so it is built first. The table receives its address as its
  // own component, which References relies on once self_ is registered and referenced.
  IdentifiersTest()
      : self_(ComponentClass::NValEditExN, 0), table_(&self_, ComponentClass::NValEditExN) {}

  // ParseDefinitions rewrites list_ in place, adding or removing error markers, so tests read
  // list_ afterwards to see which lines were rejected.
  void parse(std::vector<std::string> lines) {
    list_.assign(std::move(lines));
    table_.ParseDefinitions(list_, {state_, false, &registry_});
  }
  test::Outcome run(const std::string& formula) {
    return test::evaluate(state_, formula, {false, &table_});
  }

  EngineState state_;
  ComponentRegistry registry_;
  FakeComponent self_;
  IdentifierTable table_;
  StringList list_;
};

// Each line is evaluated when it is reached, so Y := X*3 works only below X. Blank lines are
// skipped, text after the ';' is ignored and names ignore case. Expr keeps the text between ":="
// and ";", including its leading space.
TEST_F(IdentifiersTest, ExpressionsSeeTheLinesAboveThem) {
  parse({"X := 2;", "Y := X*3;", "  ", "", "TAX := 0.08; remark"});
  EXPECT_EQ(run("y").value, 6);
  EXPECT_EQ(run("TAX").value, 0.08L);
  ASSERT_EQ(table_.entries().size(), 3u);
  EXPECT_EQ(table_.entries()[1].Expr, " X*3");
  EXPECT_EQ(table_.entries()[1].Kind, IdentifierKind::Expression);

  // Reversed, Y fails and is marked, while X below it is still defined.
  parse({"Y := X*3;", "X := 2;"});
  EXPECT_EQ(list_[0], ">>-Error!->Y := X*3;");
  EXPECT_EQ(run("Y").error, "未定義の識別子です");
  EXPECT_EQ(run("X").value, 2);

  // The user fixes the order; the marker goes at the next parse.
  list_.set(0, "X := 2;");
  // The marker is recognised in any letter case and is removed once the line parses.
  list_.set(1, ">>-error!->Y := X*3;");
  table_.ParseDefinitions(list_, {state_, false, &registry_});
  EXPECT_EQ(list_[1], "Y := X*3;");
  EXPECT_EQ(run("Y").value, 6);
}

TEST_F(IdentifiersTest, MarkersAreRemovedInAnyCaseAndAgainAfterJoining) {
  // Stripping repeats until no marker is left. On the second line, removing the inner
  // ">>-ERROR!->" joins ">>-" and "ERROR!->Y" into a new marker, which is removed too. A line that
  // still fails keeps a single marker rather than gaining a second one.
  parse({">>-ERROR!->>>-Error!->X := 1;", ">>->>-ERROR!->ERROR!->Y := 2;", ">>-Error!->bad"});
  EXPECT_EQ(list_[0], "X := 1;");
  EXPECT_EQ(list_[1], "Y := 2;");
  EXPECT_EQ(list_[2], ">>-Error!->bad");
}

// Names start with a letter or underscore after optional spaces, and a tab is rejected. The
// expression runs to the last ';', and a line without ':=' or a closing ';' is rejected. A blank
// expression before the ';' is kept with value 0.
TEST_F(IdentifiersTest, LineFormats) {
  const struct {
    const char* line;
    bool kept;
    long double value;
  } cases[] = {
      {"X := 5;", true, 5},          {"X := 5; remark", true, 5}, {"  _x1:=2*3;", true, 6},
      {"X := 1; Y := 2;", false, 0}, {"X := ;", true, 0},         {"X :=; note", false, 0},
      {"X := 5", false, 0},          {"X = 5;", false, 0},        {"X :5;", false, 0},
      {":= 5;", false, 0},           {"X :=;", false, 0},         {"X :=", false, 0},
      {"1X := 5;", false, 0},        {"\tX := 5;", false, 0},     {"X := 1/0;", false, 0},
  };
  for (const auto& c : cases) {
    parse({c.line});
    const bool kept = !table_.entries().empty();
    EXPECT_EQ(kept, c.kept) << c.line;
    // Values are compared only for lines that were both expected and found to be kept.
    if (kept && c.kept) {
      EXPECT_EQ(table_.entries()[0].Value, c.value) << c.line;
    }
  }
  // "X := 1; Y := 2;" is one expression up to the last ';': "1; Y := 2" fails.
  parse({"X := 1; Y := 2;"});
  EXPECT_EQ(list_[0], ">>-Error!->X := 1; Y := 2;");
  // An empty expression is neither kept nor marked.
  parse({"X :=; note"});
  EXPECT_EQ(list_[0], "X :=; note");
}

TEST_F(IdentifiersTest, LineMessages) {
  struct Case {
    const char* line;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"X = 5;", "定義形式が正しくありません"}, {"X :5;", "定義形式が正しくありません"},
      {" := 5;", "定義形式が正しくありません"}, {"X :=;", "定義式がありません"},
      {"X := 5", "正しくない定義式です"},       {"全 := 5;", "２バイト文字は使用できません"},
      {"X全 := 5;", "２バイト文字は使用できません"}, {"X := TNValEditEx(全);", "２バイト文字は使用できません"},
      {"X := 1/0;", "0 による浮動小数点数除算"}, {"X := Q;", "未定義の識別子です"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Lines reach the parser as code-page bytes, and DefinitionError's message is turned back into
    // UTF-8 for comparison. A two-byte character is rejected anywhere on the line, even inside a
    // reference's argument.
    parse({test::cp932(c.line)});
    EXPECT_TRUE(table_.entries().empty()) << c.line;
    EXPECT_EQ(list_[0], ">>-Error!->" + test::cp932(c.line)) << c.line;
    EXPECT_EQ(sjis::toUtf8(table_.DefinitionError(test::cp932(c.line), {state_, false, nullptr})),
              c.message)
        << c.line;
  }
}

// Names ignore case, so x redefines X, and the later line's value is the one a formula sees.
TEST_F(IdentifiersTest, LaterDefinitionWins) {
  parse({"X := 1;", "x := 2;"});
  EXPECT_EQ(run("X").value, 2);
}

// A reference reads its component at every evaluation, so A follows the field's change to 7. G, an
// expression, keeps the 84 it got at parse time. A name missing from the registry gives the same
// message as a component of the wrong class.
TEST_F(IdentifiersTest, References) {
  FakeComponent field(ComponentClass::NValEditEx, 42);
  FakeComponent box(ComponentClass::CheckBox, 1);
  registry_.add("nvlexA", field);
  registry_.add("chkTax", box);
  parse({"A := TNValEditEx( nvlexA );", "B := tcheckbox(CHKTAX) ; note",
         "C := TNValEditExN(nvlexA);", "D := TNValEditEx(missing);", "E := TNValEdit(nvlexA);",
         "F := TNValLabel(x);", "G := A*2;", "S := TNValEditExN(self);"});
  ASSERT_EQ(table_.entries().size(), 8u);
  EXPECT_EQ(table_.entries()[0].Kind, IdentifierKind::NValEditEx);
  EXPECT_EQ(table_.entries()[0].RefName, "nvlexA");
  EXPECT_EQ(table_.entries()[0].Expr, "A := TNValEditEx( nvlexA );");
  EXPECT_EQ(run("a").value, 42);
  EXPECT_EQ(run("B").value, 1);
  EXPECT_EQ(run("G").value, 84);
  field.set(7);
  EXPECT_EQ(run("A+1").value, 8);
  EXPECT_EQ(run("G").value, 84);  // an expression keeps the value computed at parse time
  const test::Outcome wrongClass = run("1+C");
  EXPECT_EQ(wrongClass.error, "NValEditExNではありません");
  EXPECT_EQ(wrongClass.errPos, 3);
  EXPECT_EQ(run("D").error, "NValEditExではありません");
  EXPECT_EQ(run("E").error, "NValEditではありません");
  EXPECT_EQ(run("F").error, "NValLabelではありません");
  EXPECT_EQ(run("S").error, "NValEditExNではありません");  // "self" is not registered
  // Once self_ is registered, the reference reaches the table's own component and fails with a
  // different message.
  registry_.add("self", self_);
  parse({"S := TNValEditExN(self);"});
  EXPECT_EQ(run("S").error, "循環参照");
}

TEST_F(IdentifiersTest, AllReferenceKindsAndTheirMessages) {
  const struct {
    const char* keyword;
    ComponentClass cls;
    const char* message;
  } kinds[] = {
      {"TNValEditEx", ComponentClass::NValEditEx, "NValEditExではありません"},
      {"TNValEditExN", ComponentClass::NValEditExN, "NValEditExNではありません"},
      {"TNValEditC", ComponentClass::NValEditC, "NValEditCではありません"},
      {"TCheckBox", ComponentClass::CheckBox, "CheckBoxではありません"},
      {"TRadioButton", ComponentClass::RadioButton, "RadioButtonではありません"},
      {"TListBox", ComponentClass::ListBox, "ListBoxではありません"},
      {"TComboBox", ComponentClass::ComboBox, "ComboBoxではありません"},
      {"TSpeedButton", ComponentClass::SpeedButton, "SpeedButtonではありません"},
      {"TRadioGroup", ComponentClass::RadioGroup, "RadioGroupではありません"},
  };
  // The wrong component's class always differs from the keyword's: ComboBox for TListBox and
  // ListBox for every other keyword. Each pass uses a fresh registry, and table_ is reparsed
  // against it.
  for (const auto& k : kinds) {
    FakeComponent right(k.cls, 3);
    FakeComponent wrong(
        k.cls == ComponentClass::ListBox ? ComponentClass::ComboBox : ComponentClass::ListBox, 3);
    ComponentRegistry registry;
    registry.add("right", right);
    registry.add("wrong", wrong);
    list_.assign({std::string("R := ") + k.keyword + "(right);",
                  std::string("W := ") + k.keyword + "(wrong);"});
    table_.ParseDefinitions(list_, {state_, false, &registry});
    EXPECT_EQ(run("R").value, 3) << k.keyword;
    EXPECT_EQ(run("W").error, k.message) << k.keyword;
  }
}

// A component destroyed after the list was parsed is never read.
TEST_F(IdentifiersTest, DestroyedComponentsAreNotRead) {
  // Resetting the pointer destroys the component. Afterwards the registry no longer finds it under
  // any letter case of its name, and A reports a wrong class instead of a value.
  auto field = std::make_unique<FakeComponent>(ComponentClass::NValEditEx, 5);
  registry_.add("nvlexA", *field);
  parse({"A := TNValEditEx(nvlexA);"});
  EXPECT_EQ(run("A").value, 5);
  field.reset();
  EXPECT_EQ(run("A").error, "NValEditExではありません");
  EXPECT_EQ(registry_.FindReferencedComponent("nvlexa"), nullptr);
}

// RecomputeDefinitions evaluates the expressions again with the current component values, so when
// A becomes 3, G becomes 30.
TEST_F(IdentifiersTest, RecomputeDefinitions) {
  FakeComponent field(ComponentClass::NValEditEx, 2);
  registry_.add("nvlexA", field);
  parse({"A := TNValEditEx(nvlexA);", "G := A*10;"});
  field.set(3);
  table_.RecomputeDefinitions({state_, false, &registry_});
  EXPECT_EQ(run("G").value, 30);
  field.set(0);
  parse({"A := TNValEditEx(nvlexA);", "G := 1/(A+1);"});
  // At A = -1 the expression divides by zero. RecomputeDefinitions throws an EngineError with its
  // own message rather than the division message, and FAIL marks a missing throw.
  field.set(-1);
  try {
    table_.RecomputeDefinitions({state_, false, &registry_});
    FAIL() << "no error";
  } catch (const EngineError& e) {
    EXPECT_EQ(sjis::toUtf8(e.message()), "ユーザー定義識別子が不正です");
  }
}

}  // namespace
}  // namespace vx
