// The function description table: its structure, its order for halving, and
// its agreement with the function list's categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "app/help/function_descriptions.h"
#include "app/help/function_tree.h"

namespace vx::help {
namespace {

// Upper-cases byte by byte with std::toupper, so keys can be compared regardless of case.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The syntax line's call with its wrapping (line break and indent) undone.
std::string unwrapped(std::string_view syntax) {
  std::string out;
  for (std::size_t at; (at = syntax.find("\r\n")) != std::string_view::npos;) {
    out += syntax.substr(0, at);
    out += ' ';
    syntax.remove_prefix(at + 2);
    while (startsWith(syntax, "　")) syntax.remove_prefix(std::string_view("　").size());
  }
  return out += syntax;
}

// Line breaks are CR LF throughout.
bool onlyCrLfBreaks(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  return true;
}

TEST(FunctionDescriptions, TheQuotedEntryIsKeptExactly) {
  const FunctionDescription* abs = findFunctionDescription("abs");
  ASSERT_NE(abs, nullptr);
  EXPECT_EQ(abs->key, "ABS");
  EXPECT_EQ(abs->sample, "ABS( 数値 )");
  EXPECT_EQ(abs->description, "　ABS は数値の絶対値を返します。");
  EXPECT_EQ(abs->syntax, "書式：　ABS( 数値 )");
  EXPECT_EQ(abs->arguments, "数値：　絶対値を得たい数値（数式）を指定します。");
  EXPECT_EQ(abs->helpContext, 10035);
  // The help text joins description, syntax and arguments with a blank line between each pair.
  EXPECT_EQ(functionHelpText(*abs),
            "　ABS は数値の絶対値を返します。\r\n\r\n書式：　ABS( 数値 )\r\n\r\n"
            "数値：　絶対値を得たい数値（数式）を指定します。");
}

TEST(FunctionDescriptions, EveryEntryHasTheStructureOfTheTable) {
  const auto table = functionDescriptions();
  ASSERT_EQ(table.size(), 88u);
  std::set<int> contexts;
  for (const FunctionDescription& d : table) {
    SCOPED_TRACE(std::string(d.key));
    // Two keys may be in mixed case; every other key must already be upper case.
    const bool mixedCaseKey = d.key == "LogN" || d.key == "SYDDepreciation";
    EXPECT_TRUE(mixedCaseKey || d.key == upper(d.key));
    EXPECT_TRUE(startsWith(d.sample, d.key));
    EXPECT_TRUE(startsWith(d.description, "　"));
    EXPECT_TRUE(onlyCrLfBreaks(d.description) && onlyCrLfBreaks(d.syntax) &&
                onlyCrLfBreaks(d.arguments));
    EXPECT_EQ(unwrapped(d.syntax), "書式：　" + std::string(d.sample));
    // A sample without a parenthesis marks a function that takes no arguments, whose argument text
    // must be the fixed "none" entry.
    const bool takesArguments = d.sample.find('(') != std::string_view::npos;
    if (takesArguments)
      EXPECT_NE(d.arguments.find("：　"), std::string_view::npos);
    else
      EXPECT_EQ(d.arguments, "引数：　なし。");
    EXPECT_GE(d.helpContext, kFirstFunctionContext);
    EXPECT_LE(d.helpContext, kLastFunctionContext);
    contexts.insert(d.helpContext);
    // Lookup by context must return a pointer to this very table entry.
    EXPECT_EQ(findFunctionDescriptionByContext(d.helpContext), &d);
  }
  EXPECT_EQ(contexts.size(), 88u) << "each entry its own help context";
}

TEST(FunctionDescriptions, HalvingFindsEveryKeyInAnyCase) {
  const auto table = functionDescriptions();
  // Sorting by upper-cased key lets findFunctionDescription halve the table for a name in any
  // letter case.
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const auto& a, const auto& b) {
    return upper(a.key) < upper(b.key);
  }));
  for (const FunctionDescription& d : table) {
    EXPECT_EQ(findFunctionDescription(d.key), &d);
    EXPECT_EQ(findFunctionDescription(upper(d.key)), &d);
  }
  EXPECT_EQ(findFunctionDescription("Min"), findFunctionDescription("MIN"));
  // An unknown name and the empty string both give nullptr, and so does a context that has no
  // entry.
  EXPECT_EQ(findFunctionDescription("SINE"), nullptr);
  EXPECT_EQ(findFunctionDescription(""), nullptr);
  EXPECT_EQ(findFunctionDescriptionByContext(10009), nullptr);
}

TEST(FunctionTree, CategoriesCoverEveryDescribedFunctionOnce) {
  const auto categories = functionCategories();
  ASSERT_EQ(categories.size(), 7u);
  EXPECT_EQ(categories[0].name, "数学関数");
  EXPECT_EQ(categories[6].name, "すべての関数");
  std::multiset<std::string> inCategories, inAll;
  // Stopping at i + 1 leaves out the last category, which lists every function.
  for (std::size_t i = 0; i + 1 < categories.size(); ++i)
    for (std::string_view f : categories[i].functions) inCategories.insert(upper(f));
  for (std::string_view f : categories[6].functions) inAll.insert(upper(f));
  // Together with the counts below, this means each function sits in exactly one of the first six
  // categories, and the last category repeats all 88 distinct names.
  EXPECT_EQ(inCategories, inAll);
  EXPECT_EQ(inAll.size(), 88u);
  EXPECT_EQ(std::set<std::string>(inAll.begin(), inAll.end()).size(), 88u);
  for (const std::string& f : inAll) EXPECT_NE(findFunctionDescription(f), nullptr) << f;
  // Help contexts follow the categories' order: ABS is the 26th function.
  EXPECT_EQ(findFunctionDescription(categories[0].functions.front())->helpContext,
            kFirstFunctionContext);
  // The sixth category's last function has the last context, so contexts run in category order
  // from start to end.
  EXPECT_EQ(findFunctionDescription(categories[5].functions.back())->helpContext,
            kLastFunctionContext);
}

}  // namespace
}  // namespace vx::help
