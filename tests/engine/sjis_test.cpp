/*
 * Checks conversion between UTF-8 and the CP932 code page in both directions. Each call reports
 * through an out flag whether anything was lost: the round-trip cases must set it. Text with no
 * CP932 form, a truncated UTF-8 sequence, or a lead byte at the end must clear it and become '?'
 * or U+FFFD. The last test covers the lead-byte check, in which half-width katakana is a single
 * byte, and UTF-8 validation, which rejects overlong forms.
 */
#include "text/sjis.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* what;
  std::string utf8;
  std::string cp932;
};

TEST(Sjis, RoundTripsTheCodePage) {
  // clang-format off
  const Case cases[] = {
      {"ascii", "A*1.08+TAX", "A*1.08+TAX"},
      {"kana and kanji", "計算式", "\x8C\x76\x8E\x5A\x8E\xAE"},
      {"full-width digit", "１", "\x82\x50"},
      {"half-width katakana", "ｱ", "\xB1"},
      {"yen sign is the backslash byte", "\\5", "\\5"},
      {"empty", "", ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The flag starts false, so a pass proves each call sets it.
    bool lossless = false;
    EXPECT_EQ(vx::sjis::fromUtf8(c.utf8, &lossless), c.cp932) << c.what;
    EXPECT_TRUE(lossless) << c.what;
    EXPECT_EQ(vx::sjis::toUtf8(c.cp932, &lossless), c.utf8) << c.what;
    EXPECT_TRUE(lossless) << c.what;
  }
}

TEST(Sjis, ReplacesWhatCannotBeConverted) {
  // The flag starts true, so each call must clear it itself.
  bool lossless = true;
  EXPECT_EQ(vx::sjis::fromUtf8("a\xF0\x9F\x98\x80"
                               "b",
                               &lossless),
            "a?b");  // emoji
  EXPECT_FALSE(lossless);
  EXPECT_EQ(vx::sjis::fromUtf8("a\xC3"
                               "b",
                               &lossless),
            "a?b");  // truncated sequence
  EXPECT_FALSE(lossless);
  EXPECT_EQ(vx::sjis::toUtf8("a\x82", &lossless), "a\xEF\xBF\xBD");  // lead byte at the end
  EXPECT_FALSE(lossless);
}

TEST(Sjis, TellsLeadBytesAndUtf8) {
  EXPECT_TRUE(vx::sjis::isLeadByte(0x82));
  EXPECT_TRUE(vx::sjis::isLeadByte(0xE0));
  EXPECT_FALSE(vx::sjis::isLeadByte(0xB1));  // half-width katakana is one byte
  EXPECT_FALSE(vx::sjis::isLeadByte('A'));
  EXPECT_TRUE(vx::sjis::isValidUtf8("計算"));
  EXPECT_FALSE(vx::sjis::isValidUtf8("\x8C\x76"));
  EXPECT_FALSE(vx::sjis::isValidUtf8("\xC0\x80"));  // overlong
}

}  // namespace
