// IntToStr, IntToHex and the StrTo* family; expected values from
// reference/conv_ref.pas, with Delphi's messages and Delphi's Val syntax
// (no "&" octal or "%" binary, decimal overflow is an error).
#include <gtest/gtest.h>

#include "rtl/bool_text.h"
#include "rtl/int_text.h"
#include "rtl/number_parse.h"
#include "rtl/rtl_error.h"

namespace {

using namespace vx::rtl;

// Each text goes through strToInt. "$FFFFFFFF" gives -1, so hex text is read as the 32-bit
// pattern, while the decimal "2147483648" fails in the next test.
TEST(StrToInt, AcceptsValSyntax) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"123", 123},
      {"-123", -123},
      {"+5", 5},
      {" 12", 12},
      {"$FF", 255},
      {"0x1F", 31},
      {"0X1f", 31},
      {"x10", 16},
      {"-$10", -16},
      {"00012", 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
  };
  // The input text is streamed into the failure output, so a failing case names its input.
  for (const auto& c : cases) EXPECT_EQ(strToInt(c.text), c.expected) << c.text;
}

// Every input here must fail both ways: tryStrToInt returns a false result, and strToInt throws an
// RtlError whose message quotes the input. A trailing space fails ("12 "), although a leading
// space passes above (" 12").
TEST(StrToInt, RejectsWithDelphisMessage) {
  for (const char* text : {"12 ", "", "abc", "1.5", "1e3", "-", "$", "#10", "&17", "%101",
                           "2147483648", "$100000000"}) {
    EXPECT_FALSE(tryStrToInt(text)) << text;
    try {
      strToInt(text);
      // Reached only when strToInt returns instead of throwing, which counts as a failure of the
      // case.
      ADD_FAILURE() << text;
    } catch (const RtlError& e) {
      EXPECT_EQ(e.className(), "EConvertError");
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
  // strToIntDef gives the default only when parsing fails; a valid text such as "12" wins over the
  // default.
  EXPECT_EQ(strToIntDef("x", 7), 7);
  EXPECT_EQ(strToIntDef("12", 7), 12);
}

// The same syntax applies at 64 bits. Sixteen hex F digits give -1, and the decimal one above
// INT64_MAX fails.
TEST(StrToInt64, UsesTheFullRange) {
  EXPECT_EQ(strToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(strToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(strToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(strToInt64("$7FFFFFFFFFFFFFFF"), INT64_MAX);
  EXPECT_FALSE(tryStrToInt64("9223372036854775808"));
  EXPECT_THROW(strToInt64("1x"), RtlError);
}

// Comparisons are exact on long double, so "0.1" must parse to exactly the literal 0.1L. Unlike
// strToInt, surrounding spaces are accepted here (" 1.5 ").
TEST(StrToFloat, ParsesDecimalText) {
  const struct {
    const char* text;
    long double expected;
  } cases[] = {
      {"1.5", 1.5}, {" 1.5 ", 1.5}, {"-1.5e3", -1500}, {"1E+2", 100},
      {".5", 0.5},  {"5.", 5},      {"+3", 3},         {"0.1", 0.1L},
  };
  for (const auto& c : cases) EXPECT_EQ(strToFloat(c.text), c.expected) << c.text;
  // Delphi has no text for infinities and overflows to an error.
  for (const char* text :
       {"1,000", "", "abc", "1.5x", "1e", "- 1", "$10", "inf", "nan", "1e5000"}) {
    EXPECT_FALSE(tryStrToFloat(text)) << text;
  }
  try {
    strToFloat("abc");
    ADD_FAILURE();
  } catch (const RtlError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  EXPECT_EQ(strToFloatDef("x", 1.5), 1.5);
  // A FormatSettings whose decimalSeparator is ',' makes "2,5" read as 2.5. With the default
  // settings, "1,000" is rejected above.
  FormatSettings comma;
  comma.decimalSeparator = ',';
  EXPECT_EQ(strToFloat("2,5", comma), 2.5);
}

// The scaled field holds the value times 10000, so "12.3456" becomes 123456. A fifth decimal
// rounds: "12.34567" goes up to 123457, while "12.34565" is a tie and goes to the even 123456.
// "-0.00005" also ties, to 0, and "1e3" becomes 1000 × 10000 = 10000000.
TEST(StrToCurr, RoundsTiesToEven) {
  const struct {
    const char* text;
    long long scaled;
  } cases[] = {
      {"12.3456", 123456}, {"12.34567", 123457}, {"12.34565", 123456},
      {"-0.00005", 0},     {"1e3", 10000000},    {"922337203685477.5807", INT64_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(strToCurr(c.text).scaled, c.scaled) << c.text;
  // One unit above INT64_MAX scaled must fail rather than wrap.
  EXPECT_FALSE(tryStrToCurr("922337203685477.5808"));
  EXPECT_THROW(strToCurr("abc"), RtlError);
}

// The digits argument is a minimum width: 255 with 4 gives "00FF". A negative value shows every
// digit of its type, 8 for int32 and 16 for int64. A value wider than the width is never cut
// ("123456789" with 2).
TEST(IntToHex, ShowsTheBitsOfTheType) {
  EXPECT_EQ(intToHex(std::int32_t{255}, 4), "00FF");
  EXPECT_EQ(intToHex(std::int32_t{-1}, 4), "FFFFFFFF");
  EXPECT_EQ(intToHex(std::int64_t{-1}, 4), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(intToHex(std::int32_t{255}, 0), "FF");
  EXPECT_EQ(intToHex(std::int64_t{0x123456789}, 2), "123456789");
  // INT64_MIN has no positive counterpart in int64, yet its text must come out whole.
  EXPECT_EQ(intToStr(INT64_MIN), "-9223372036854775808");
}

// Expected values from reference/misc_ref.pas, with Delphi's message.
TEST(StrToBool, ReadsNumbersAndNames) {
  // Without the second argument, true gives "-1"; with true as the second argument, the names are
  // used.
  EXPECT_EQ(boolToStr(true), "-1");
  EXPECT_EQ(boolToStr(false), "0");
  EXPECT_EQ(boolToStr(true, true), "True");
  EXPECT_EQ(boolToStr(false, true), "False");
  // Any number is accepted, and a nonzero value means true (2.5 is true, 0.0 false). Names are
  // matched without regard to case. "$10" and "T" are rejected further down.
  const struct {
    const char* text;
    bool value;
  } cases[] = {{"0", false},   {"1", true},      {"-1", true}, {"2.5", true},
               {"true", true}, {"FALSE", false}, {" 1", true}, {"0.0", false}};
  for (const auto& c : cases) EXPECT_EQ(strToBool(c.text), c.value) << c.text;
  for (const char* bad : {"yes", "", "$10", "T"}) {
    try {
      strToBool(bad);
      ADD_FAILURE() << bad;
    } catch (const RtlError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid boolean value");
    }
  }
  // strToBoolDef returns the given default when the text is not a valid boolean.
  EXPECT_TRUE(strToBoolDef("x", true));
}

}  // namespace
