// The phrase layer: Japanese number reading, notation to reading text, and
// the value read-out phrase.
#include <gtest/gtest.h>

#include "app/speech/japanese_number.h"
#include "app/speech/phonetic_reading.h"
#include "app/speech/phrases.h"

namespace vx::speech {
namespace {

struct Case {
  const char* in;
  const char* out;
};

TEST(JapaneseNumber, ReadsGroupsOfFourUnderTheirUnits) {
  // clang-format off
  const Case cases[] = {
      {"0", "ぜろ"},
      {"7", "なな"},
      {"10", "じゅう"},
      {"300", "さんびゃく"},
      {"600", "ろっぴゃく"},
      {"800", "はっぴゃく"},
      {"1000", "せん"},
      {"3000", "さんぜん"},
      {"8000", "はっせん"},
      {"1234", "せんにひゃくさんじゅうよん"},
      {"10000", "いちまん"},
      {"10000000", "いっせんまん"},
      {"100000001", "いちおくいち"},
      {"1000000000000", "いっちょう"},
      {"10000000000000", "じゅっちょう"},
      {"123456789", "いちおくにせんさんびゃくよんじゅうごまんろくせんななひゃくはちじゅうきゅう"},
      {"007", "なな"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(readJapaneseNumber(c.in), c.out) << c.in;
}

TEST(JapaneseNumber, ReadsDecimalsDigitByDigitAndExponents) {
  // clang-format off
  const Case cases[] = {
      {"1234.5", "せんにひゃくさんじゅうよんてんご"},
      {"0.05", "ぜろてんぜろご"},
      {".5", "ぜろてんご"},
      {"3.14", "さんてんいちよん"},
      {"1.5E+20", "いちてんごかけるじゅうのにじゅうじょう"},
      {"2E-05", "にかけるじゅうのまいなすごじょう"},
      {"", ""},
      {"INF", "INF"},
      {"12345678901234567890123456", "いちにさんよんごろくななはちきゅうぜろいちにさんよんごろくななはちきゅうぜろいちにさんよんごろく"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(readJapaneseNumber(c.in), c.out) << c.in;
}

TEST(PhoneticReading, DropsMarksAndReadsTheNumberTag) {
  // clang-format off
  const Case cases[] = {
      {"ばんとりっくす,きどう/か'ん';りよー。", "ばんとりっくす、きどう かんりよー。"},
      {"しゅうりよー/しま_ス。", "しゅうりよー します。"},
      {"けん'/さ'く'/う'う'いんどーーで_ス。", "けん さく うういんどーです。"},
      {"まいなす<NUMK VAL=1234.5>+で_ス。", "まいなすせんにひゃくさんじゅうよんてんごです。"},
      {"<NUMK VAL=>+で_ス。", "です。"},
      {"<NUMK VAL=12", "<NUMK VAL=12"},  // an unclosed tag is left as text
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(toReading(c.in), c.out) << c.in;
}

TEST(ValuePhrase, BuildsTheNumberTagPhrase) {
  EXPECT_EQ(valuePhrase("-1,234.5", true), "まいなす<NUMK VAL=1234.5>+で_ス。");
  EXPECT_EQ(valuePhrase("1,234,567", false), "<NUMK VAL=1234567>+で_ス。");
  EXPECT_EQ(valuePhrase("", false), "<NUMK VAL=>+で_ス。");
  EXPECT_EQ(valuePhrase("1.5E+20", false), "<NUMK VAL=1.5E+20>+で_ス。");
  // The exponent's minus belongs to the number; only the sign is spoken.
  EXPECT_EQ(valuePhrase("-1.5E-05", true), "まいなす<NUMK VAL=1.5E-05>+で_ス。");
  EXPECT_EQ(valuePhrase("Error! ( 3 文字目 )", false), "え'らー+で_ス。");
}

TEST(ScriptWindowPhrase, NightPhraseOncePerRunInsideTheSmallHours) {
  const auto at = [](int h, int m, int s) { return h * 3600 + m * 60 + s; };
  struct Case {
    int time;
    Phrase phrase;
  };
  // clang-format off
  const Case cases[] = {
      {at(2, 0, 0), Phrase::ScriptMode},  // the bounds themselves are outside
      {at(3, 29, 59), Phrase::ScriptMode},
      {at(12, 0, 0), Phrase::ScriptMode},
      {at(2, 0, 1), Phrase::Night},
      {at(3, 29, 58), Phrase::ScriptMode},  // already spoken in this run
  };
  // clang-format on
  bool spoken = false;
  for (const Case& c : cases) EXPECT_EQ(scriptWindowPhrase(c.time, spoken), c.phrase) << c.time;
  EXPECT_TRUE(spoken);
}

}  // namespace
}  // namespace vx::speech
