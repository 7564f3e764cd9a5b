// `array of const` arguments as a host's native routine sees them through
// Call::constArray: one type letter and value per element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_host.h"

namespace vx::pascal::test {
namespace {

// Host whose native procedure Show copies the elements of its first argument into items. Each call
// of Show replaces what the previous call left.
struct ConstArrayHost : ScriptHost {
  std::vector<Call::ConstItem> items;
  ConstArrayHost() {
    // The lambda captures this, so it must not outlive the host that registered it.
    // c.constArray(0) converts argument 0 element by element.
    extraDeclarations = [this](Engine& e) {
      e.addFunction("procedure Show(const Args: array of const);",
                    [this](Call& c) { items = c.constArray(0); });
    };
  }
};

// Joins the kind letters in element order, one character per element. For example, the thirteen
// elements below give "iiifycwsorpnb".
std::string letters(const std::vector<Call::ConstItem>& items) {
  std::string r;
  for (const auto& it : items) r += it.kind;
  return r;
}

TEST(ConstArray, EveryElementKindArrivesWithItsLetterAndValue) {
  ConstArrayHost host;
  const std::string out = host.run(
      "uses SysUtils;\ntype TColor = (clRed, clGreen, clBlue);\n"
      "var i64: Int64; c: Char; w: WideChar; cu: Currency; o: TObject; p: Pointer; col: TColor;\n"
      "begin\n"
      "  i64 := 1234567890123; c := 'A'; w := 'B'; cu := 12.5; o := TObject.Create; p := nil; col "
      ":= clBlue;\n"
      "  Show([7, i64, col, 2.5, cu, c, w, 'text', o, TObject, p, nil, True]);\n"
      "  o.Free;\nend.");
  // Show prints nothing, so any output here would be an error message from the run.
  ASSERT_EQ(out, "");
  // Integer, Int64 and the enumeration arrive as 'i'. Double arrives as 'f', Currency as 'y', Char
  // as 'c' and WideChar as 'w'. A string is 's', an object 'o', a class reference 'r', a Pointer
  // 'p', nil 'n' and Boolean 'b'.
  ASSERT_EQ(letters(host.items), "iiifycwsorpnb");
  const auto& it = host.items;
  EXPECT_EQ(it[0].i, 7);
  EXPECT_EQ(it[1].i, 1234567890123);
  // clBlue arrives as its ordinal, 2.
  EXPECT_EQ(it[2].i, 2);
  EXPECT_EQ(it[3].f, 2.5L);
  EXPECT_EQ(it[4].f, 12.5L);
  // The exact count is the value scaled by 10000: 12.5 × 10000 = 125000.
  EXPECT_EQ(it[4].i, 125000);  // Currency also comes as its exact count
  EXPECT_EQ(it[5].i, 'A');
  EXPECT_EQ(it[6].i, 'B');
  EXPECT_EQ(it[7].s, "text");
  EXPECT_NE(it[8].o, nullptr);
  // A class reference carries the class name in s.
  EXPECT_EQ(it[9].s, "TObject");
  EXPECT_EQ(it[10].p, nullptr);
  // True arrives as 1.
  EXPECT_EQ(it[12].i, 1);
}

TEST(ConstArray, VariantsCarryTheirTypeTextAndNumber) {
  ConstArrayHost host;
  ASSERT_EQ(
      host.run("uses Variants;\nvar a, b, c, d, e: Variant;\n"
               "begin\n  a := 42; b := 'str'; c := 2.75; d := Null; e := VarArrayOf([1, 2]);\n"
               "  Show([a, b, c, d, e]);\nend."),
      "");
  // Every Variant is 'v' whatever it holds. varType keeps the number the test pins, s holds the
  // text where the value has one, and i or f holds the number.
  ASSERT_EQ(letters(host.items), "vvvvv");
  const auto& it = host.items;
  EXPECT_EQ(it[0].varType, 3);
  EXPECT_EQ(it[0].i, 42);
  EXPECT_EQ(it[0].s, "42");
  EXPECT_EQ(it[1].varType, 256);
  EXPECT_EQ(it[1].s, "str");
  EXPECT_EQ(it[2].varType, 5);
  EXPECT_EQ(it[2].f, 2.75L);
  EXPECT_EQ(it[3].varType, 1);
  // Null and the variant array both give an empty s.
  EXPECT_EQ(it[3].s, "");
  EXPECT_EQ(it[4].varType, 0x200C);
  EXPECT_EQ(it[4].s, "");
}

// v + 'b' and v + 'c' are temporaries owned only by the array elements. The values read in Show
// must still be intact, and assigning v := 1 afterwards must leave the copies untouched.
TEST(ConstArray, VariantElementsStayAliveUntilTheCallReturns) {
  // The element is the only owner of a freshly made variant string.
  ConstArrayHost host;
  ASSERT_EQ(
      host.run("var v: Variant;\nbegin\n  v := 'a';\n  Show([v + 'b', v + 'c']);\n  v := 1;\nend."),
      "");
  ASSERT_EQ(host.items.size(), 2u);
  EXPECT_EQ(host.items[0].s, "ab");
  EXPECT_EQ(host.items[1].s, "ac");
}

// A script that must fail to compile, paired with the first message the compiler gives for it.
struct RejectedCase {
  const char* source;
  const char* message;
};

class ConstArrayRejectTest : public testing::TestWithParam<RejectedCase> {};

// A set, a record or a static array has no kind letter. Passing one to Show fails at compile time,
// with the position of the element and its type in the message.
TEST_P(ConstArrayRejectTest, ElementWithoutALetterIsACompileError) {
  ConstArrayHost host;
  EXPECT_FALSE(host.compile(GetParam().source));
  EXPECT_EQ(host.firstMessage(), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Elements, ConstArrayRejectTest,
    testing::Values(
        RejectedCase{"type TS = set of 0..10;\nvar s: TS;\nbegin\n  Show([1, s]);\nend.",
                     "[Error] (4:12): Wrong type \"TS\" in array constructor"},
        RejectedCase{"type TR = record A: Integer; end;\nvar r: TR;\nbegin\n  Show([r]);\nend.",
                     "[Error] (4:9): Wrong type \"TR\" in array constructor"},
        RejectedCase{"var a: array[0..1] of Integer;\nbegin\n  Show(['x', a]);\nend.",
                     "[Error] (3:14): Wrong type \"array[0..1] of Integer\" in array constructor"}));
// clang-format on

}  // namespace
}  // namespace vx::pascal::test
