// Format, expected values from reference/format_ref.pas (Free Pascal in
// Delphi mode with the Japanese currency settings), except where noted.
#include "rtl/format.h"

#include <gtest/gtest.h>

#include "rtl/rtl_error.h"

namespace {

using vx::rtl::Currency;
using vx::rtl::format;
using vx::rtl::FormatArg;
using vx::rtl::RtlError;

// Short builders keep each case on one line. Each wraps its value in the FormatArg kind named by
// its factory.
FormatArg I(int v) { return FormatArg::ofInteger(v); }
FormatArg L(long long v) { return FormatArg::ofInt64(v); }
FormatArg E(long double v) { return FormatArg::ofExtended(v); }
FormatArg S(const char* v) { return FormatArg::ofString(v); }

// One row: the format string, the arguments in order and the exact expected text.
struct Case {
  const char* fmt;
  std::vector<FormatArg> args;
  const char* expected;
};

// Width pads on the left, or on the right after '-'. For %d the precision is a minimum digit count
// with the sign in front (-00012), and a leading 0 is not a pad flag, so %05d still pads with
// spaces. %u and %x read Integer arguments as 32-bit unsigned and Int64 arguments at 64 bits. %m
// defaults to no decimals with the backslash currency string. Wide strings become double-byte
// text. %p prints 16 hex digits, upper-case directive letters act like lower-case ones, and %%
// prints one percent sign.
TEST(Format, FormatsEachDirective) {
  // clang-format off
  const Case cases[] = {
      {"%d", {I(123)}, "123"},
      {"%d", {I(-123)}, "-123"},
      {"%5d", {I(42)}, "   42"},
      {"%-5d|", {I(42)}, "42   |"},
      {"%.5d", {I(-12)}, "-00012"},
      {"%8.3d", {I(7)}, "     007"},
      {"%05d", {I(42)}, "   42"},
      {"%d", {L(12345678901234)}, "12345678901234"},
      {"%d", {L(INT64_MIN)}, "-9223372036854775808"},
      {"%u", {I(-1)}, "4294967295"},
      {"%u", {L(-1)}, "18446744073709551615"},
      {"%x", {I(255)}, "FF"},
      {"%x", {I(-1)}, "FFFFFFFF"},
      {"%.4x", {I(10)}, "000A"},
      {"%x", {L(-1)}, "FFFFFFFFFFFFFFFF"},
      {"%.3e", {E(123456.0)}, "1.23E+005"},
      {"%f", {E(1.0)}, "1.00"},
      {"%f", {E(-0.125)}, "-0.13"},
      {"%.0f", {E(2.5)}, "3"},
      {"%.3f", {E(3.14159)}, "3.142"},
      {"%10.2f|", {E(3.14159)}, "      3.14|"},
      {"%-10.2f|", {E(3.14159)}, "3.14      |"},
      {"%f", {E(1e20)}, "100000000000000000000.00"},
      {"%f", {E(1e-20)}, "0.00"},
      {"%g", {E(1.0)}, "1"},
      {"%g", {E(1e20)}, "1E20"},
      {"%g", {E(0.00001)}, "0.00001"},
      {"%g", {E(123.456)}, "123.456"},
      {"%.3g", {E(123456.0)}, "1.23E5"},
      {"%n", {E(1234567.891)}, "1,234,567.89"},
      {"%.0n", {E(1234567.891)}, "1,234,568"},
      {"%n", {E(-1234.5)}, "-1,234.50"},
      {"%.1n", {E(999.96)}, "1,000.0"},
      {"%m", {E(1234.5)}, "\\1,235"},
      {"%m", {E(-1234.5)}, "-\\1,235"},
      {"%.2m", {E(1234.5)}, "\\1,234.50"},
      {"%m", {FormatArg::ofCurrency(Currency{123456})}, "\\12"},
      {"%f", {FormatArg::ofCurrency(Currency{123456})}, "12.35"},
      {"%.4f", {FormatArg::ofCurrency(Currency{123456})}, "12.3456"},
      {"%g", {FormatArg::ofCurrency(Currency{123456})}, "12.3456"},
      {"%s", {S("abc")}, "abc"},
      {"%5s|", {S("ab")}, "   ab|"},
      {"%-5s|", {S("ab")}, "ab   |"},
      {"%.2s", {S("abcdef")}, "ab"},
      {"%-8.3s|", {S("abcdef")}, "abc     |"},
      {"%s", {FormatArg::ofChar('x')}, "x"},
      {"%.3s", {FormatArg::ofWideString(u"abcdef")}, "abc"},
      {"%s", {FormatArg::ofWideString(u"\u8a08\u7b97")}, "\x8C\x76\x8E\x5A"},
      {"%p", {FormatArg::ofPointer(reinterpret_cast<const void*>(0x1234ABCD))}, "000000001234ABCD"},
      {"%D %S %X", {I(5), S("s"), I(255)}, "5 s FF"},
      {"100%% %d%%", {I(50)}, "100% 50%"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(format(c.fmt, c.args), c.expected) << c.fmt;
}

// Delphi's %e and %g show 15 significant digits by default (Free Pascal
// shows 17 for values that are not short in binary).
TEST(Format, ExponentAndGeneralDefaultToFifteenDigits) {
  // %e pads to 15 significant digits and a signed three-digit exponent, even for zero and for tiny
  // values such as 1.5e-300.
  EXPECT_EQ(format("%g", {E(1.0L / 3)}), "0.333333333333333");
  EXPECT_EQ(format("%g", {E(89.57307212181264)}), "89.5730721218126");
  EXPECT_EQ(format("%e", {E(1.0)}), "1.00000000000000E+000");
  EXPECT_EQ(format("%e", {E(-123.456)}), "-1.23456000000000E+002");
  EXPECT_EQ(format("%e", {E(0.0)}), "0.00000000000000E+000");
  EXPECT_EQ(format("%e", {E(1.5e-300)}), "1.50000000000000E-300");
}

// An index n: picks argument n, and later directives go on from n+1, so %1:s %0:s %s gives b a b.
// A '*' takes the width or precision from the next argument, which must be an integer, and a
// negative precision from '*' cuts nothing. The '-' may also follow the width.
TEST(Format, IndexesAndStarsTakeArguments) {
  // clang-format off
  const Case cases[] = {
      {"%1:s %0:s %s", {S("a"), S("b"), S("c")}, "b a b"},
      {"%0:d %d %d", {I(1), I(2), I(3)}, "1 2 3"},
      {"%1:-4d|%0:3s|", {S("a"), I(7)}, "7   |  a|"},
      {"%5-d|", {I(1)}, "1    |"},
      {"%*d", {I(5), I(42)}, "   42"},
      {"%-*d|", {I(5), I(42)}, "42   |"},
      {"%.*f", {I(3), E(1.0)}, "1.000"},
      {"%*.*f", {I(8), I(2), E(1.0)}, "    1.00"},
      {"%.*s|", {I(-1), S("abc")}, "abc|"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(format(c.fmt, c.args), c.expected) << c.fmt;
}

// Delphi's messages, which quote the format (cut to 31 bytes).
TEST(Format, RejectsBadDirectivesWithDelphisMessages) {
  // clang-format off
  const Case cases[] = {
      {"%d", {S("a")}, "Format '%d' invalid or incompatible with argument"},
      {"%s", {I(1)}, "Format '%s' invalid or incompatible with argument"},
      {"%s", {FormatArg::ofBoolean(true)}, "Format '%s' invalid or incompatible with argument"},
      {"%d", {E(1.5)}, "Format '%d' invalid or incompatible with argument"},
      {"%f", {I(1)}, "Format '%f' invalid or incompatible with argument"},
      {"%q", {I(1)}, "Format '%q' invalid or incompatible with argument"},
      {"%+d", {I(1)}, "Format '%+d' invalid or incompatible with argument"},
      {"%5", {I(1)}, "Format '%5' invalid or incompatible with argument"},
      {"%*d", {S("x"), I(1)}, "Format '%*d' invalid or incompatible with argument"},
      {"%s %s", {S("a")}, "No argument for format '%s %s'"},
      {"%3:d", {I(1)}, "No argument for format '%3:d'"},
      {"a very long format string that is longer than 31 characters %d", {S("x")},
       "Format 'a very long format string that ' invalid or incompatible with argument"},
      // A double-byte character straddling the cut is left out whole.
      {"%d 123456789012345678901234567\x8C\x76", {S("x")},
       "Format '%d 123456789012345678901234567' invalid or incompatible with argument"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Every bad call must raise EConvertError with the exact text. A wrong argument type, an
    // unknown letter, a '+' flag, a missing type letter and a non-integer '*' all share one
    // message. Running out of arguments, or indexing past them, has its own message.
    try {
      format(c.fmt, c.args);
      ADD_FAILURE() << c.fmt << " did not raise";
    } catch (const RtlError& e) {
      EXPECT_EQ(e.className(), "EConvertError") << c.fmt;
      EXPECT_STREQ(e.what(), c.expected) << c.fmt;
    }
  }
}

}  // namespace
