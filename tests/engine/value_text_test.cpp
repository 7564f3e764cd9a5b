/*
 * Tests formatValue, which turns a long double into display text under DisplaySettings, and
 * generalNumberText, which writes a number without settings. Cases build settings from the
 * defaults through three helpers, each changing one field: decimal count, comma grouping or
 * leading character. Values are rounded half away from zero on their decimal digits, shown with up
 * to 14 decimals, grouped in threes, and switched to exponent form beyond 18 integer digits. Exact
 * zero shows nothing unless zeroDisplay is set.
 */
#include "engine/value_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using vx::DisplaySettings;

DisplaySettings fixed(int n) {
  DisplaySettings s;
  s.fixDecimal = n;
  return s;
}

// Keeps the decimal count of fixed(n) and turns grouping off.
DisplaySettings noComma(int n = -1) {
  DisplaySettings s = fixed(n);
  s.putAComma = false;
  return s;
}

DisplaySettings leading(char c, int n = -1) {
  DisplaySettings s = fixed(n);
  s.leadingChar = c;
  return s;
}

struct DisplayCase {
  const char* what;
  long double value;
  DisplaySettings settings;
  const char* text;
};

// With the default count, trailing zeros are dropped and at most 14 decimals are kept, rounding
// the last, so 2/3 ends in 667. A fixed count pads with zeros. Grouping counts leftward from the
// decimal separator.
TEST(ValueText, FormatsUnderTheFourRules) {
  // clang-format off
  const DisplayCase cases[] = {
      {"defaults", 1234567.891L, {}, "1,234,567.891"},
      {"no comma", 1234567.891L, noComma(), "1234567.891"},
      {"two decimals", 1234567.891L, fixed(2), "1,234,567.89"},
      {"no decimals", 1234567.891L, fixed(0), "1,234,568"},
      {"no comma, fixed", 1234567.891L, noComma(3), "1234567.891"},
      {"fixed pads zeros", 12.5L, fixed(4), "12.5000"},
      {"integer drops separator", 1000.0L, {}, "1,000"},
      {"groups from the separator", 123456.5L, {}, "123,456.5"},
      {"three digits have no group", 999.0L, {}, "999"},
      {"fraction below one", 0.25L, {}, "0.25"},
      {"negative grouped", -1234.5L, {}, "-1,234.5"},
      {"fourteen decimals at most", 1.0L / 3.0L, {}, "0.33333333333333"},
      {"two thirds round up", 2.0L / 3.0L, {}, "0.66666666666667"},
      {"fourteen fixed decimals", 1.0L / 3.0L, fixed(14), "0.33333333333333"},
      {"18 integer digits stay plain", 999999999999999999.0L, {}, "999,999,999,999,999,999"},
      {"18 significant digits", 123456789.123456789123L, {}, "123,456,789.123456789"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(vx::formatValue(c.value, c.settings), c.text) << c.what;
}

// Rounding is applied once to the decimal digits, so a sum such as 0.1 + 0.2 reads 0.3 in either
// precision. A carry can add a digit and a new group, and a result that rounds to zero drops its
// minus sign.
TEST(ValueText, RoundsOnDecimalDigitsHalfAwayFromZero) {
  // clang-format off
  const DisplayCase cases[] = {
      {"0.1 + 0.2 in extended", 0.1L + 0.2L, {}, "0.3"},
      {"0.1 + 0.2 in double", static_cast<long double>(0.1 + 0.2), {}, "0.3"},
      {"half up", 2.5L, fixed(0), "3"},
      {"half away from zero", -2.5L, fixed(0), "-3"},
      {"half of an even digit", 0.125L, fixed(2), "0.13"},
      // 1.005 is stored a hair below 1.005; its 18 digits read 1.005000...
      {"no double rounding", 1.005L, fixed(2), "1.01"},
      {"carry into a new digit", 999.96L, fixed(1), "1,000.0"},
      {"carry past the groups", 999999.5L, fixed(0), "1,000,000"},
      {"tiny rounds to zero", 1e-15L, {}, "0"},
      {"negative tiny has no sign", -1e-15L, {}, "0"},
      {"negative to zero at two places", -0.001L, fixed(2), "0.00"},
      {"negative half rounds away", -0.005L, fixed(2), "-0.01"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(vx::formatValue(c.value, c.settings), c.text) << c.what;
}

// Past 18 integer digits no groups are used. The mantissa has 15 significant digits under the
// default count and 18 under a fixed count, and the fixed count also sets the exponent's padding
// in the cases shown.
TEST(ValueText, UsesExponentFormBeyond18IntegerDigits) {
  // clang-format off
  const DisplayCase cases[] = {
      {"round value", 1e20L, {}, "1E20"},
      {"padded to three", 1e20L, fixed(3), "1E020"},
      {"padded to one is no padding", 1e20L, fixed(1), "1E20"},
      {"padded to four", 1.5e20L, fixed(4), "1.5E0020"},
      {"no padding at 0", 1.5e20L, fixed(0), "1.5E20"},
      {"no padding at 5", 1.5e20L, fixed(5), "1.5E20"},
      {"15 digits under -1", 123456789012345678901.0L, {}, "1.23456789012346E20"},
      {"18 digits under n", 123456789012345678901.0L, fixed(2), "1.23456789012345679E20"},
      {"no group separators", 1.5e20L, {}, "1.5E20"},
      {"negative", -1.5e20L, {}, "-1.5E20"},
      {"19 digits that round to 10^19", 9999999999999999999.0L, {}, "1E19"},
      {"carry in the mantissa", 9.9999999999999999e25L, {}, "1E26"},
      {"leading char before the sign", -1.5e20L, leading('$'), "$-1.5E20"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(vx::formatValue(c.value, c.settings), c.text) << c.what;
}

// A space as leading char means none, and a value shown as 0 that is not exactly zero still gets
// the character.
TEST(ValueText, PutsTheLeadingCharBeforeAnySign) {
  // clang-format off
  const DisplayCase cases[] = {
      {"negative", -1234.5L, leading('$'), "$-1,234.5"},
      {"positive", 5.0L, leading('\\', 2), "\\5.00"},
      {"space means none", 5.0L, leading(' '), "5"},
      {"non-zero shown as zero keeps it", 1e-15L, leading('$'), "$0"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(vx::formatValue(c.value, c.settings), c.text) << c.what;
}

// Negative zero counts as exact zero in both modes.
TEST(ValueText, ShowsExactZeroAsPlainZeroOrNothing) {
  DisplaySettings s = leading('$', 3);
  EXPECT_EQ(vx::formatValue(0.0L, s), "");
  EXPECT_EQ(vx::formatValue(-0.0L, s), "");
  s.zeroDisplay = true;
  EXPECT_EQ(vx::formatValue(0.0L, s), "0");
  EXPECT_EQ(vx::formatValue(-0.0L, s), "0");
}

// clampFixDecimal keeps counts within -1..14, and formatValue applies the same limits, so 20 gives
// 14 decimals and -5 acts like -1.
TEST(ValueText, ClampsFixDecimal) {
  EXPECT_EQ(vx::clampFixDecimal(20), 14);
  EXPECT_EQ(vx::clampFixDecimal(-5), -1);
  EXPECT_EQ(vx::clampFixDecimal(7), 7);
  EXPECT_EQ(vx::formatValue(1.0L / 3.0L, fixed(20)), "0.33333333333333");
  EXPECT_EQ(vx::formatValue(0.5L, fixed(-5)), "0.5");
}

// A byte above 0x7F such as 0xA5 is accepted even where char is signed, while control characters
// below space are refused.
TEST(ValueText, AcceptsLeadingCharsFromSpaceUp) {
  EXPECT_TRUE(vx::isAcceptableLeadingChar(' '));
  EXPECT_TRUE(vx::isAcceptableLeadingChar('$'));
  EXPECT_TRUE(vx::isAcceptableLeadingChar('\xA5'));  // half-width katakana range
  EXPECT_FALSE(vx::isAcceptableLeadingChar('\t'));
  EXPECT_FALSE(vx::isAcceptableLeadingChar('\0'));
}

// A leading char still precedes the sign of an infinity.
TEST(ValueText, NamesNonFiniteValues) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(vx::formatValue(inf, {}), "INF");
  EXPECT_EQ(vx::formatValue(-inf, leading('$')), "$-INF");
  EXPECT_EQ(vx::formatValue(std::numeric_limits<long double>::quiet_NaN(), {}), "NAN");
  EXPECT_EQ(vx::generalNumberText(-inf), "-INF");
}

struct GeneralCase {
  long double value;
  const char* text;
};

// Keeps 15 significant digits without grouping. It switches to exponent form below 1e-4 and from
// 1e15 up, including values that round up to 1e15.
TEST(ValueText, WritesGeneralNumberText) {
  // clang-format off
  const GeneralCase cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {123.25L, "123.25"},
      {-123.25L, "-123.25"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1.5e-7L, "1.5E-7"},
      {-1.5e-7L, "-1.5E-7"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {999999999999999.9L, "1E15"},
      {1234567.891L, "1234567.891"},
      {1.0L / 3.0L, "0.333333333333333"},
      {2.0L / 3.0L, "0.666666666666667"},
      {static_cast<long double>(0.1 + 0.2), "0.3"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {1e300L, "1E300"},
      {1e-300L, "1E-300"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(vx::generalNumberText(c.value), c.text) << c.text;
}

}  // namespace
