// FloatToStr, FloatToStrF, FormatFloat and CurrToStr; expected values from
// reference/float_ref.pas except where noted.
#include <gtest/gtest.h>

#include <limits>

#include "rtl/float_picture.h"
#include "rtl/float_text.h"

namespace {

using namespace vx::rtl;

// Values round to 15 significant digits and trailing zeros are dropped. A 16-digit integer part
// switches to exponent form with no plus sign or padding, and 999999999999999.9 rounds up to 16
// digits, giving 1E15. The binary error of 0.1 + 0.2 disappears at 15 digits.
TEST(FloatToStr, ShowsFifteenSignificantDigits) {
  const struct {
    long double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {-1, "-1"},
      {0.1, "0.1"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {1e-4, "0.0001"},
      {1e-5, "0.00001"},
      {1.5e-5, "0.000015"},
      {-1.25e-10, "-1.25E-10"},
      {3.14159265358979, "3.14159265358979"},
      {1e300, "1E300"},
      {12345.678, "12345.678"},
      {1.7976931348623157e308, "1.79769313486232E308"},
      {999999999999999.9, "1E15"},
      {0.1 + 0.2, "0.3"},
  };
  // The expected string doubles as the failure label.
  for (const auto& c : cases) EXPECT_EQ(floatToStr(c.value), c.expected) << c.expected;
}

// Delphi's names for the special values (Free Pascal writes +Inf, Nan).
TEST(FloatToStr, NamesSpecialValuesAsDelphi) {
  // Infinities and NaN come out by name in floatToStr, floatToStrF and formatFloat, even where a
  // Fixed layout or a picture would otherwise apply.
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(floatToStr(inf), "INF");
  EXPECT_EQ(floatToStr(-inf), "-INF");
  EXPECT_EQ(floatToStr(std::numeric_limits<long double>::quiet_NaN()), "NAN");
  EXPECT_EQ(floatToStrF(inf, FloatFormat::Fixed, 15, 2), "INF");
  EXPECT_EQ(formatFloat("0.0", -inf), "-INF");
}

// Precision counts significant digits; digits counts decimals, except in Exponent, where it sets
// the minimum exponent width (5 and 2 give 1.2346E+03). Fixed keeps every integer digit even at
// precision 4 and rounds halves away from zero (0.125 to 0.13, -0.005 to -0.01), but -0.001 rounds
// to 0.00 without a sign. Currency uses the default currency string, a backslash here.
TEST(FloatToStrF, LaysOutEachFormat) {
  const struct {
    long double value;
    FloatFormat format;
    int precision, digits;
    const char* expected;
  } cases[] = {
      {1234.5678, FloatFormat::General, 15, 0, "1234.5678"},
      {1234.5678, FloatFormat::General, 3, 0, "1.23E3"},
      {0.000012345L, FloatFormat::General, 4, 0, "0.00001235"},
      {1e-20, FloatFormat::General, 15, 3, "1E-20"},
      {-0.0, FloatFormat::General, 15, 0, "0"},
      {1234.5678, FloatFormat::Exponent, 5, 0, "1.2346E+3"},
      {1234.5678, FloatFormat::Exponent, 5, 2, "1.2346E+03"},
      {1234.5678, FloatFormat::Exponent, 5, 4, "1.2346E+0003"},
      {-0.001234, FloatFormat::Exponent, 3, 3, "-1.23E-003"},
      {1234.5678, FloatFormat::Fixed, 15, 2, "1234.57"},
      {1234.5678, FloatFormat::Fixed, 4, 2, "1234.57"},
      {-0.005, FloatFormat::Fixed, 15, 2, "-0.01"},
      {0.125, FloatFormat::Fixed, 15, 2, "0.13"},
      {2.5, FloatFormat::Fixed, 15, 0, "3"},
      {-0.001, FloatFormat::Fixed, 15, 2, "0.00"},
      {99.999, FloatFormat::Fixed, 15, 2, "100.00"},
      {0, FloatFormat::Fixed, 15, 3, "0.000"},
      {1234567.5678, FloatFormat::Number, 15, 2, "1,234,567.57"},
      {-1234567.5678, FloatFormat::Number, 15, 0, "-1,234,568"},
      {123.4, FloatFormat::Number, 15, 3, "123.400"},
      {1234.5, FloatFormat::Currency, 15, 2, "\\1,234.50"},
      {-1234.5, FloatFormat::Currency, 15, 0, "-\\1,235"},
      {0, FloatFormat::Currency, 15, 2, "\\0.00"},
  };
  // Each case passes precision and digits as they stand. No FormatSettings argument is given, so
  // the defaults apply.
  for (const auto& c : cases)
    EXPECT_EQ(floatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.expected;
  // Free Pascal drops the exponent of zero here; Delphi keeps it.
  EXPECT_EQ(floatToStrF(0, FloatFormat::Exponent, 15, 0), "0.00000000000000E+0");
}

// currencyFormat 3 puts the currency string after the amount with a space. negCurrFormat 0 and 15
// both use parentheses for negatives, with the string before and after the amount respectively.
TEST(FloatToStrF, FollowsTheCurrencyLayouts) {
  FormatSettings fs;
  fs.currencyString = "EUR";
  fs.currencyFormat = 3;
  EXPECT_EQ(floatToStrF(5, FloatFormat::Currency, 15, 2, fs), "5.00 EUR");
  fs.negCurrFormat = 0;
  EXPECT_EQ(floatToStrF(-5, FloatFormat::Currency, 15, 2, fs), "(EUR5.00)");
  fs.negCurrFormat = 15;
  EXPECT_EQ(floatToStrF(-5, FloatFormat::Currency, 15, 2, fs), "(5.00 EUR)");
}

// A 0 forces a digit and a # shows one only when significant. One comma anywhere in the integer
// part groups by threes, and other literals sit among the digits (#-## with 12345 gives 123-45).
// E+ always signs the exponent, E- signs only negatives, and the digits after E set its width.
// Sections split by ; serve positive, negative and zero, and a negative that rounds to zero still
// uses the negative section (-0.01 gives (0.0)). Values such as 1e17 and 1e20 ignore the picture.
TEST(FormatFloat, FollowsThePicture) {
  const struct {
    const char* picture;
    long double value;
    const char* expected;
  } cases[] = {
      {"0.00", 1234.567, "1234.57"},
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0.00", -1234567.891, "-1,234,567.89"},
      {"0", 0.5, "1"},
      {"0", 2.5, "3"},
      {"#", 0, ""},
      {"#.##", 0.5, ".5"},
      {"#.##", 0, ""},
      {"0.###", 1.5, "1.5"},
      {"00000", 42, "00042"},
      {"#", 123456, "123456"},
      {"0.00E+00", 12345, "1.23E+04"},
      {"00.00E+00", 12345, "12.35E+03"},
      {"0.00E-00", 12345, "1.23E04"},
      {"0.00E-00", 0.00012345, "1.23E-04"},
      {"0.00e+0", 12345, "1.23e+4"},
      {"#.##E+00", 12345, "1.23E+04"},
      {"0.0E+000", -0.000123, "-1.2E-004"},
      {"0.0;(0.0);zero", 1.25, "1.3"},
      {"0.0;(0.0);zero", -1.25, "(1.3)"},
      {"0.0;(0.0);zero", 0, "zero"},
      {"0.0;(0.0);zero", -0.01, "(0.0)"},
      {"\"$\"#,##0.00", -5, "-$5.00"},
      {"$#,##0.00", -5, "-$5.00"},
      {"'x'0'y'", 5, "x5y"},
      {"#-##", 5, "-5"},
      {"#-##", 12345, "123-45"},
      {"00-00", 5, "00-05"},
      {"0-0-0", 12345, "123-4-5"},
      {"", 1234.5, "1234.5"},
      {"", -1234.5, "-1234.5"},
      {"0.0", 1e20, "1E20"},
      {"0", 1e16, "10000000000000000"},
      {"0", 1e17, "1E17"},
      {"#,##0", 1.5e17, "1.5E17"},
      {"#,##0", 1e20, "1E20"},
      {"0.00000000000000000000", 0.1, "0.10000000000000000000"},
      {"0.0", 0.05, "0.1"},
      {"#,##0.##", 1234.5, "1,234.5"},
      {"#,#", 1234567, "1,234,567"},
      {"0,000", 12, "0,012"},
      {"abc", 5, "abc"},
      {"0%", 0.5, "1%"},
      {"#;-#;zero", -0.4, "-"},
      {"0.0", -0.04, "-0.0"},
      {"##0.0##", 3.14159, "3.142"},
      {".00", 0.5, ".50"},
      {"0.", 5, "5"},
      {"#0.0#,#", 1234.5678, "1,234.568"},
      {"0.0E+0;neg", -5, "neg"},
      {"0.0E", 5, "5.0E"},
      {"0.0\"E+\"0", 5, "5.0E+0"},
  };
  // Both the picture and the value are streamed so a failure names its case.
  for (const auto& c : cases)
    EXPECT_EQ(formatFloat(c.picture, c.value), c.expected) << c.picture << " " << double(c.value);
}

// An empty section falls back to the first one, as Delphi documents (Free
// Pascal switches to general format instead).
TEST(FormatFloat, EmptySectionUsesTheFirst) {
  // The first section has no sign of its own, so the negative value gets a leading minus.
  EXPECT_EQ(formatFloat("0.0;;zero", -1.25), "-1.3");
  EXPECT_EQ(formatFloat("0.0;", -1.25), "-1.3");
}

// A Currency holds an integer scaled by 10000, so 123456 is 12.3456. currToStr prints only the
// decimals that are non-zero, and both int64 extremes come out exactly.
TEST(CurrToStr, IsExact) {
  const struct {
    long long scaled;
    const char* expected;
  } cases[] = {
      {123456, "12.3456"},
      {-5000, "-0.5"},
      {10000000000, "1000000"},
      {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
      {0, "0"},
      {1, "0.0001"},
  };
  for (const auto& c : cases) EXPECT_EQ(currToStr(Currency{c.scaled}), c.expected) << c.expected;
  // Rounding 12.3456 to two decimals gives 12.35; the Currency layout adds the default backslash
  // currency string.
  EXPECT_EQ(currToStrF(Currency{123456}, FloatFormat::Fixed, 2), "12.35");
  EXPECT_EQ(currToStrF(Currency{123456}, FloatFormat::Currency, 2), "\\12.35");
}

// The picture cases run as the program sysutils_currency. Beyond 15
// significant digits Free Pascal formats through an Extended and loses the
// last ones; a Currency keeps all of its digits here.
TEST(FormatCurr, KeepsEveryDigit) {
  // Grouping and sections work as in formatFloat. -10050 is -1.005, which the negative section
  // rounds to 1.01 inside parentheses.
  EXPECT_EQ(formatCurr("0.0000", Currency{INT64_MAX}), "922337203685477.5807");
  EXPECT_EQ(formatCurr("#,##0.00", Currency{INT64_MIN}), "-922,337,203,685,477.58");
  EXPECT_EQ(formatCurr("0.00;(0.00)", Currency{-10050}), "(1.01)");
}

}  // namespace
