// The lookup table and data list: line formats, number reading and the
// lookup rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eval_support.h"
#include "engine/lists.h"

namespace vx {
namespace {

// A number may start with one '$' or '\\' and a sign. Commas must split the integer part into
// groups of exactly three after a first group of one to three digits, and only before the decimal
// point. Exponents, inner spaces, doubled signs, non-ASCII bytes and empty text all read as 0.
TEST(ReadListNumber, AcceptsGroupedNumbersAndCurrencySigns) {
  const struct {
    const char* text;
    long double expected;
  } cases[] = {
      {"1,234", 1234},
      {"$5", 5},
      {"\\5", 5},
      {"-123,456", -123456},
      {"1,23", 0},
      {"1e3", 0},
      {"", 0},
      {" ", 0},
      {"12", 12},
      {"+7", 7},
      {"-0.5", -0.5L},
      {"1,234,567.89", 1234567.89L},
      {"1234,567", 0},
      {",123", 0},
      {"1,234.5,6", 0},
      {"12,34,567", 0},
      {"1.2.3", 0},
      {"5-", 0},
      {"$", 0},
      {"$$5", 0},
      {"abc", 0},
      {"1 234", 0},
      {"\x82\x50", 0},
      {"-,123", 0},
      {"123,456,789,012", 123456789012.0L},
      {".5", 0.5L},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadListNumber(c.text), c.expected) << c.text;
}

// Cells are separated by commas or by runs of spaces and tabs. Quotes keep commas inside a cell, a
// doubled quote is a literal quote, and an unclosed quote runs to the end. Empty cells between
// commas are kept.
TEST(SplitLookupLine, CommaTextCells) {
  using Cells = std::vector<std::string>;
  EXPECT_EQ(SplitLookupLine("100, 0.05, 500"), (Cells{"100", "0.05", "500"}));
  EXPECT_EQ(SplitLookupLine("1,234"), (Cells{"1", "234"}));
  EXPECT_EQ(SplitLookupLine("\"1,234\",2"), (Cells{"1,234", "2"}));
  EXPECT_EQ(SplitLookupLine("  1 2\t3"), (Cells{"1", "2", "3"}));
  EXPECT_EQ(SplitLookupLine("1,,2"), (Cells{"1", "", "2"}));
  EXPECT_EQ(SplitLookupLine("1,"), (Cells{"1", ""}));
  EXPECT_EQ(SplitLookupLine("\"a\"\"b\""), (Cells{"a\"b"}));
  EXPECT_EQ(SplitLookupLine("\"open"), (Cells{"open"}));
  EXPECT_EQ(SplitLookupLine("   "), Cells{});
  EXPECT_EQ(SplitLookupLine(""), Cells{});
}

TEST(BuildLists, RowsAndValues) {
  // Lines with no cells are dropped, so the five lines make three rows.
  const TVLookupValArray table = BuildLookupTable({"0,0", "", "  ", "\"1,234\", 5", "7"});
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1], (std::vector<long double>{1234, 5}));
  EXPECT_EQ(table[2], (std::vector<long double>{7}));

  const TDataArray data =
      BuildDataArray({"1,234", "", "$5", "\\5", "-123,456", "1,23", "1e3", " ", "0.1"});
  EXPECT_EQ(data, (TDataArray{1234, 5, 5, -123456, 0, 0, 0, 0.1}));
}

class VLookupTest : public ::testing::Test {
 protected:
  VLookupTest() : table_(BuildLookupTable({"0,0", "100,5", "200,8"})) { state_.install(table_); }
  test::Outcome run(const std::string& formula) { return test::evaluate(state_, formula); }

  TVLookupValArray table_;
  EngineState state_;
};

// Column 0 returns the key itself, and a fractional column is truncated, so 1.9 reads column 1.
TEST_F(VLookupTest, FindsTheLargestKeyNotAbove) {
  EXPECT_EQ(run("VLookup(150, 1)").value, 5);
  EXPECT_EQ(run("VLookup(200, 1)").value, 8);
  EXPECT_EQ(run("VLookup(250, 1)").value, 8);
  EXPECT_EQ(run("VLookup(0, 1)").value, 0);
  EXPECT_EQ(run("VLookup(150, 0)").value, 100);
  EXPECT_EQ(run("VLookup(150, 1.9)").value, 5);
}

// A key below the first row fails, as does a column beyond the row or below 0. A state with no
// installed table fails with a separate message.
TEST_F(VLookupTest, Failures) {
  const test::Outcome below = run("VLookup(-1, 1)");
  EXPECT_EQ(below.error, "該当するDataがありません");
  EXPECT_EQ(below.errPos, 14);
  EXPECT_EQ(run("VLookup(150, 2)").error, "VLookupTableの列指定が正しくありません。");
  EXPECT_EQ(run("VLookup(150, -1)").error, "VLookupTableの列指定が正しくありません。");
  EngineState empty;
  EXPECT_EQ(test::evaluate(empty, "VLookup(1, 1)").error, "VLookupTableの指定が正しくありません。");
}

// VLookup binary-searches without checking order, so an unsorted table gives whatever the rows on
// the search path hold.
TEST(VLookup, UnsortedTablesGiveWhatTheSearchPathFinds) {
  const TVLookupValArray table = BuildLookupTable({"300,3", "100,1", "200,2"});
  // mid = row 1 (key 100): 150 > 100, candidate 1; then row 2 (key 200): below.
  EXPECT_EQ(VLookup(table, 150, 1), 1);
  EXPECT_EQ(VLookup(table, 300, 1), 2);  // row 0, whose key is 300, is never visited
  // Rows of different lengths: only the rows the search reads are checked.
  const TVLookupValArray ragged = BuildLookupTable({"0", "10,1,2", "20,3"});
  // For 10 the search ends on row 1, which has a column 2. For 25 it ends on row 2, which has only
  // two cells, so it throws.
  EXPECT_EQ(VLookup(ragged, 10, 2), 2);
  EXPECT_THROW(VLookup(ragged, 25, 2), EngineError);
}

}  // namespace
}  // namespace vx
