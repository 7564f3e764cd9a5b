// Number parsing: integers through Val, floats after TextToFloat.
#include "rtl/number_parse.h"

#include <cmath>
#include <cstdlib>

#include "rtl/rtl_error.h"
#include "rtl/val.h"

namespace vx::rtl {

namespace {

// Only ASCII digits count, whatever the locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number in C syntax ("-12.5e3"), or nothing when `s` is not a float.
// `exponentShift` is added to the exponent, so currency can be scaled
// without a rounding step.
std::optional<std::string> normalise(std::string_view s, const FormatSettings& fs,
                                     int exponentShift) {
  // Only the space character is trimmed, at both ends; tabs make the text invalid.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  size_t end = s.size();
  while (end > i && s[end - 1] == ' ') --end;
  std::string out;
  if (i < end && (s[i] == '+' || s[i] == '-')) out += s[i++];
  int digits = 0;
  // digits counts digits on both sides of the separator, so "12," and ",5" (with ',' as separator)
  // are both accepted.
  for (; i < end && isDigit(s[i]); ++i, ++digits) out += s[i];
  if (i < end && s[i] == fs.decimalSeparator) {
    // The separator is always written as '.', whatever fs holds.
    out += '.';
    for (++i; i < end && isDigit(s[i]); ++i, ++digits) out += s[i];
  }
  // Text with no digits, such as "", "+" or ",", is not a number.
  if (digits == 0) return std::nullopt;
  long exponent = 0;
  if (i < end && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // An exponent marker needs at least one digit, so "1e" and "1e+" are rejected.
    if (i >= end || !isDigit(s[i])) return std::nullopt;
    for (; i < end && isDigit(s[i]); ++i)
      exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  // Anything left over, such as "1,2,3", "12abc" or a thousands separator, rejects the text.
  if (i != end) return std::nullopt;
  // With ',' as separator and a shift of 4, "-1,5" becomes "-1.5e4".
  return out + "e" + std::to_string(exponent + exponentShift);
}

// Embedded quotes are not doubled.
std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

std::optional<std::int32_t> tryStrToInt(std::string_view s) {
  const auto r = valInteger(s);
  // Any nonzero Val code counts as failure, and the value is ignored.
  if (r.code != 0) return std::nullopt;
  return r.value;
}

std::optional<std::int64_t> tryStrToInt64(std::string_view s) {
  const auto r = valInt64(s);
  if (r.code != 0) return std::nullopt;
  return r.value;
}

std::optional<long double> tryStrToFloat(std::string_view s, const FormatSettings& fs) {
  const auto text = normalise(s, fs, 0);
  if (!text) return std::nullopt;
  const long double v = std::strtold(text->c_str(), nullptr);
  // An overflow such as "1e5000" fails; an underflow comes back as 0 or a tiny value and is
  // accepted.
  if (std::isinf(v)) return std::nullopt;
  return v;
}

std::optional<Currency> tryStrToCurr(std::string_view s, const FormatSettings& fs) {
  // The shift of 4 scales by 10^4 in the text itself: "0.00005" becomes 0.5, and nearbyintl rounds
  // that tie to 0.
  const auto text = normalise(s, fs, 4);
  if (!text) return std::nullopt;
  // Ties go to even, as the FPU's default rounding does in Delphi.
  const long double scaled = std::nearbyintl(std::strtold(text->c_str(), nullptr));
  // Rejects scaled values outside Int64, including infinity; "1e20" scales to 1e24 and fails.
  if (!(scaled >= -9223372036854775808.0L && scaled < 9223372036854775808.0L)) return std::nullopt;
  return Currency{static_cast<std::int64_t>(scaled)};
}

std::int32_t strToInt(std::string_view s) {
  if (auto v = tryStrToInt(s)) return *v;
  // For "abc" the message is "'abc' is not a valid integer value".
  throw convertError(quoted(s) + " is not a valid integer value");
}

std::int64_t strToInt64(std::string_view s) {
  if (auto v = tryStrToInt64(s)) return *v;
  throw convertError(quoted(s) + " is not a valid integer value");
}

long double strToFloat(std::string_view s, const FormatSettings& fs) {
  if (auto v = tryStrToFloat(s, fs)) return *v;
  throw convertError(quoted(s) + " is not a valid floating point value");
}

Currency strToCurr(std::string_view s, const FormatSettings& fs) {
  if (auto v = tryStrToCurr(s, fs)) return *v;
  throw convertError(quoted(s) + " is not a valid floating point value");
}

// The Def forms never raise; any parse failure returns the fallback.
std::int32_t strToIntDef(std::string_view s, std::int32_t fallback) {
  return tryStrToInt(s).value_or(fallback);
}

std::int64_t strToInt64Def(std::string_view s, std::int64_t fallback) {
  return tryStrToInt64(s).value_or(fallback);
}

long double strToFloatDef(std::string_view s, long double fallback, const FormatSettings& fs) {
  return tryStrToFloat(s, fs).value_or(fallback);
}

Currency strToCurrDef(std::string_view s, Currency fallback, const FormatSettings& fs) {
  return tryStrToCurr(s, fs).value_or(fallback);
}

}  // namespace vx::rtl
