// String routines; expected values from reference/strings_ref.pas. The
// CP932 cases use characters whose trail byte looks like ASCII: "ヂ" is
// 83 61 ('a'), "ソ" is 83 5C ('\'), "表" is 95 5C.
#include <gtest/gtest.h>

#include "rtl/byte_type.h"
#include "rtl/case_mapping.h"
#include "rtl/file_names.h"
#include "rtl/line_breaks.h"
#include "rtl/quoting.h"
#include "rtl/string_search.h"
#include "rtl/substrings.h"
#include "rtl/val.h"
#include "rtl/wide_strings.h"

namespace {

using namespace vx::rtl;

const std::string kDi = "\x83\x61";   // ヂ
const std::string kSo = "\x83\x5C";   // ソ
const std::string kHyo = "\x95\x5C";  // 表

TEST(CaseMapping, ChangesAsciiLettersOnly) {
  EXPECT_EQ(upperCase("abcXYZ1"), "ABCXYZ1");
  EXPECT_EQ(lowerCase("ABCxyz1"), "abcxyz1");
  // The trail byte of ヂ is 'a' and must stay, or ヂ would turn into ア.
  EXPECT_EQ(ansiUpperCase("a" + kDi + "b"), "A" + kDi + "B");
  EXPECT_EQ(upperCase(kDi), kDi);
  EXPECT_EQ(ansiLowerCase("A\x83\x41Z"), "a\x83\x41z");
}

TEST(CaseMapping, ComparesAsDelphi) {
  const struct {
    const char *a, *b;
    int str, text;
  } cases[] = {
      {"abc", "abd", -1, -1}, {"abc", "ab", 1, 1}, {"ab", "abc", -1, -1},  {"a", "A", 32, 0},
      {"", "", 0, 0},         {"[", "a", -6, 26},  {"ABC", "abc", -32, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareStr(c.a, c.b), c.str) << c.a << " " << c.b;
    EXPECT_EQ(compareText(c.a, c.b), c.text) << c.a << " " << c.b;
  }
  EXPECT_TRUE(sameText("Abc", "aBC"));
  EXPECT_EQ(ansiCompareText("abc", "ABD"), -1);
  EXPECT_EQ(ansiCompareStr("b", "a"), 1);
  EXPECT_TRUE(ansiSameText(kDi, kDi));
}

TEST(Substrings, ClampLikeDelphi) {
  EXPECT_EQ(copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(copy("abcdef", 0, 3), "abc");
  EXPECT_EQ(copy("abcdef", -1, 3), "abc");
  EXPECT_EQ(copy("abcdef", 5, 10), "ef");
  EXPECT_EQ(copy("abcdef", 7, 1), "");
  EXPECT_EQ(copy("abcdef", 2, -1), "");
  const struct {
    std::int64_t index, count;
    const char* expected;
  } deletes[] = {
      {2, 2, "adef"}, {0, 2, "abcdef"}, {5, 10, "abcd"}, {7, 1, "abcdef"}, {2, -1, "abcdef"}};
  for (const auto& c : deletes) {
    std::string s = "abcdef";
    deleteStr(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }
  const struct {
    std::int64_t index;
    const char* expected;
  } inserts[] = {{2, "aXYbc"}, {0, "XYabc"}, {10, "abcXY"}, {4, "abcXY"}, {-3, "XYabc"}};
  for (const auto& c : inserts) {
    std::string s = "abc";
    insertStr("XY", s, c.index);
    EXPECT_EQ(s, c.expected) << c.index;
  }
  EXPECT_EQ(leftStr("abcdef", 2), "ab");
  EXPECT_EQ(leftStr("abc", 10), "abc");
  EXPECT_EQ(leftStr("abc", -1), "");
  EXPECT_EQ(rightStr("abcdef", 2), "ef");
  EXPECT_EQ(rightStr("abc", 10), "abc");
  EXPECT_EQ(midStr("abcdef", 2, 3), "bcd");
  EXPECT_EQ(stringOfChar('x', 3), "xxx");
  EXPECT_EQ(stringOfChar('x', -1), "");
  EXPECT_EQ(dupeString("ab", 3), "ababab");
  EXPECT_EQ(reverseString("abc"), "cba");
  EXPECT_EQ(reverseString("a" + kSo + "b"), "b" + kSo + "a");
  EXPECT_EQ(trim("\t a b \r\n"), "a b");
  EXPECT_EQ(trimLeft("  a  "), "a  ");
  EXPECT_EQ(trimRight(std::string("  a  \0", 6)), "  a");
}

TEST(Substrings, FindsPositions) {
  EXPECT_EQ(pos("b", "abcb"), 2);
  EXPECT_EQ(pos("", "abc"), 0);
  EXPECT_EQ(pos("x", "abc"), 0);
  EXPECT_EQ(posEx("b", "abcb", 3), 4);
  EXPECT_EQ(posEx("b", "abcb", 0), 0);
  EXPECT_EQ(posEx("b", "abcb", 5), 0);
  EXPECT_EQ(posEx("b", "abcb", 4), 4);
  // Pos compares bytes; AnsiPos skips the trail byte of ソ.
  EXPECT_EQ(pos("\\", kSo + "\\"), 2);
  EXPECT_EQ(ansiPos("\\", kSo + "\\"), 3);
}

// The ASCII cases run as the program strutils_routines; these are the ones
// Free Pascal cannot check: CP932 characters, and StrUtils behaviour it
// gets wrong.
TEST(Substrings, AnsiFormsCountCharacters) {
  const std::string text = "a" + kSo + kDi + "b";  // four characters, six bytes
  EXPECT_EQ(ansiLeftStr(text, 2), "a" + kSo);
  EXPECT_EQ(ansiRightStr(text, 2), kDi + "b");
  EXPECT_EQ(ansiMidStr(text, 2, 2), kSo + kDi);
  EXPECT_EQ(ansiMidStr(text, 0, 1), "a");
  EXPECT_EQ(ansiRightStr(text, 9), text);
  EXPECT_EQ(ansiMidStr(text, 5, 1), "");
  EXPECT_EQ(ansiLeftStr(text, -1), "");
  // The byte forms may cut a character in two, as Delphi's do.
  EXPECT_EQ(leftStr(text, 2), "a\x83");
  EXPECT_EQ(stuffString("abcdef", 2, 3, "XY"), "aXYef");
}

TEST(BytePositions, WalkTheCharacters) {
  // a ソ ヂ b: bytes 1, 2-3, 4-5, 6; characters 1 to 4.
  const std::string text = "a" + kSo + kDi + "b";
  const MbcsByteType kinds[] = {MbcsByteType::SingleByte, MbcsByteType::LeadByte,
                                MbcsByteType::TrailByte,  MbcsByteType::LeadByte,
                                MbcsByteType::TrailByte,  MbcsByteType::SingleByte};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(byteType(text, i + 1), kinds[i]) << i + 1;
  EXPECT_EQ(byteType(text, 7), MbcsByteType::SingleByte);
  const std::int64_t charOfByte[] = {0, 1, 2, 2, 3, 3, 4, 0};
  // Past the end is 0 as in Delphi (Free Pascal gives the index back).
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(byteToCharIndex(text, i), charOfByte[i]) << i;
  const std::int64_t byteOfChar[] = {0, 1, 2, 4, 6, 0};
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(charToByteIndex(text, i), byteOfChar[i]) << i;
  EXPECT_EQ(byteToCharLen(text, 3), 2);
  EXPECT_EQ(byteToCharLen(text, 99), 4);
  EXPECT_EQ(charToByteLen(text, 2), 3);
  EXPECT_EQ(charToByteLen(text, 4), 6);
  EXPECT_EQ(charToByteLen(text, 0), 0);
}

TEST(Quoting, DoublesAndUndoublesQuotes) {
  EXPECT_EQ(quotedStr("it's"), "'it''s'");
  EXPECT_EQ(ansiQuotedStr("say \"hi\"", '"'), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(ansiDequotedStr("'it''s'", '\''), "it's");
  EXPECT_EQ(ansiDequotedStr("abc", '\''), "abc");
  EXPECT_EQ(ansiDequotedStr("'ab'cd", '\''), "ab");
  EXPECT_EQ(ansiDequotedStr("''", '\''), "");
  EXPECT_EQ(ansiDequotedStr("", '\''), "");
  // Delphi keeps a text whose closing quote is missing (Free Pascal strips it).
  EXPECT_EQ(ansiDequotedStr("'abc", '\''), "'abc");
  std::size_t at = 0;
  EXPECT_EQ(ansiExtractQuotedStr("'a''b' rest", at, '\''), "a'b");
  EXPECT_EQ(at, 6u);
  // 83 27 is not a CP932 character, but a lead byte still owns the next byte.
  EXPECT_EQ(quotedStr("\x83'"), "'\x83''");
}

TEST(StringSearch, ReplacesAsDelphi) {
  EXPECT_EQ(stringReplace("aXbXc", "X", "-", {}), "a-bXc");
  EXPECT_EQ(stringReplace("aXbXc", "X", "-", {.replaceAll = true}), "a-b-c");
  EXPECT_EQ(stringReplace("aXbxc", "x", "--", {.replaceAll = true, .ignoreCase = true}), "a--b--c");
  EXPECT_EQ(stringReplace("aaa", "aa", "b", {.replaceAll = true}), "ba");
  EXPECT_EQ(stringReplace("abc", "", "x", {.replaceAll = true}), "abc");
  // Neither the trail byte of 表 nor of ヂ may match.
  EXPECT_EQ(stringReplace(kHyo + "\\", "\\", "/", {.replaceAll = true}), kHyo + "/");
  EXPECT_EQ(stringReplace(kDi + "A", "a", "x", {.replaceAll = true, .ignoreCase = true}),
            kDi + "x");
}

TEST(StringSearch, TestsStartsEndsAndDelimiters) {
  EXPECT_TRUE(ansiContainsText("Hello", "ELL"));
  EXPECT_TRUE(ansiStartsText("he", "Hello"));
  EXPECT_TRUE(ansiEndsText("LO", "Hello"));
  EXPECT_FALSE(ansiStartsStr("he", "Hello"));
  EXPECT_TRUE(ansiEndsStr("lo", "Hello"));
  EXPECT_TRUE(ansiStartsText("", "x"));
  EXPECT_FALSE(ansiEndsStr("\\", kSo));
  EXPECT_TRUE(isDelimiter("/\\", "a/b", 2));
  EXPECT_FALSE(isDelimiter("/\\", "a/b", 1));
  EXPECT_FALSE(isDelimiter("/\\", "a/b", 5));
  EXPECT_FALSE(isDelimiter("/\\", kSo, 2));
  EXPECT_EQ(lastDelimiter("/.", "a/b.c/d"), 6);
  EXPECT_EQ(lastDelimiter("x", "abc"), 0);
  EXPECT_EQ(lastDelimiter("\\", "a\\" + kSo), 2);
}

TEST(StringSearch, MatchesAgainstLists) {
  const std::vector<std::string> values = {"a", "b", "B"};
  EXPECT_EQ(indexStr("B", values), 2);
  EXPECT_EQ(indexText("B", values), 1);
  EXPECT_EQ(indexStr("x", values), -1);
  EXPECT_EQ(indexText("x", {}), -1);
}

TEST(StringSearch, SplitsAtEachDelimiterCharacter) {
  // Delphi splits at every character of Delimiters and gives no parts for
  // an empty text; Free Pascal 3.2 takes Delimiters as one separator and
  // gives one empty part.
  const struct {
    std::string s, delimiters;
    std::vector<std::string> parts;
  } cases[] = {
      {"a,b;;c", ",;", {"a", "b", "", "c"}},
      {"", ",", {}},
      {"abc", "", {"abc"}},
      {",", ",", {"", ""}},
      // The trail byte of ソ is a backslash, never a delimiter.
      {kSo + "\\x", "\\", {kSo, "x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitString(c.s, c.delimiters), c.parts) << c.s;
}

TEST(FileNames, SplitPaths) {
  EXPECT_EQ(extractFileName("/a/b/c.txt"), "c.txt");
  EXPECT_EQ(extractFileName("c:\\a\\b.txt"), "b.txt");
  EXPECT_EQ(extractFilePath("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(extractFilePath("c.txt"), "");
  EXPECT_EQ(extractFileExt("/a/b/c.tar.gz"), ".gz");
  EXPECT_EQ(extractFileExt("/a.b/c"), "");
  EXPECT_EQ(extractFileExt("c."), ".");
  EXPECT_EQ(changeFileExt("/a/b.txt", ".bak"), "/a/b.bak");
  EXPECT_EQ(changeFileExt("/a.b/c", ".x"), "/a.b/c.x");
  EXPECT_EQ(changeFileExt("a.txt", ""), "a");
  EXPECT_EQ(extractFileDir("/a/b/c.txt"), "/a/b");
  EXPECT_EQ(extractFileDir("/c.txt"), "/");
  EXPECT_EQ(includeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(includeTrailingPathDelimiter("/a/"), "/a/");
  EXPECT_EQ(includeTrailingPathDelimiter("a\\"), "a\\");
  EXPECT_EQ(includeTrailingPathDelimiter(""), "/");
  EXPECT_EQ(excludeTrailingPathDelimiter("/a/"), "/a");
  EXPECT_EQ(excludeTrailingPathDelimiter("/"), "");
  // 表 ends in the byte of '\' but is a whole character of the name.
  EXPECT_EQ(extractFileName("/d/" + kHyo), kHyo);
  EXPECT_EQ(includeTrailingPathDelimiter("/d/" + kHyo), "/d/" + kHyo + "/");
}

TEST(LineBreaks, AdjustsAndWraps) {
  EXPECT_EQ(adjustLineBreaks("a\rb\nc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\ne");
  EXPECT_EQ(adjustLineBreaks("a\rb\nc\r\nd", TextLineBreakStyle::LF), "a\nb\nc\nd");
  // Delphi breaks at the last break character that keeps the line within
  // MaxCol; Free Pascal breaks at the first one past MaxCol, so these cases
  // follow Delphi's loop rather than the reference program.
  EXPECT_EQ(wrapText("The quick brown fox jumps over the lazy dog", "|", " -", 10),
            "The quick |brown fox |jumps |over the |lazy dog");
  EXPECT_EQ(wrapText("one two-three four", "|", " -", 8), "one two-|three |four");
  EXPECT_EQ(wrapText("aaaaaaaaaaaaaaa bbb", "|", " ", 5), "aaaaaaaaaaaaaaa |bbb");
  EXPECT_EQ(wrapText("ab\r\ncd ef gh", "|", " ", 4), "ab\r\ncd |ef gh");
  // A quoted part is never broken.
  EXPECT_EQ(wrapText("'a b c d e'", "|", " ", 3), "'a b c d e'");
}

TEST(WideStrings, ConvertThroughTheCodePage) {
  EXPECT_EQ(ansiToWide("a\x8C\x76\x8E\x5A"), u"a\u8a08\u7b97");
  EXPECT_EQ(wideToAnsi(u"a\u8a08\u7b97"), "a\x8C\x76\x8E\x5A");
  // No CP932 form: a character outside the BMP and a lone surrogate.
  EXPECT_EQ(wideToAnsi(u"\U0001F600x"), "?x");
  EXPECT_EQ(wideToAnsi(std::u16string(1, char16_t(0xD800))), "?");
}

TEST(Val, ReportsTheOffendingPosition) {
  const struct {
    const char* text;
    int value, code;
  } ints[] = {{"123", 123, 0}, {"12 ", 0, 3}, {"", 0, 1},
              {"$1F", 31, 0},  {"1a2", 0, 2}, {" 5", 5, 0}};
  for (const auto& c : ints) {
    const auto r = valInteger(c.text);
    EXPECT_EQ(r.code, c.code) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
  const struct {
    const char* text;
    long double value;
    int code;
  } floats[] = {{"1.5", 1.5, 0}, {"1.5x", 0, 4},    {"1,5", 0, 2},
                {"", 0, 1},      {" 2e3", 2000, 0}, {"2e3 ", 0, 4}};
  for (const auto& c : floats) {
    const auto r = valFloat(c.text);
    EXPECT_EQ(r.code, c.code) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
}

}  // namespace
