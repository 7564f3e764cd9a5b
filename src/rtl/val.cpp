// Val's scanners, reporting where the text stopped being a number.
#include "rtl/val.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vx::rtl {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Value of one hex digit in either case, 0..15; any other character gives -1, which ends the scan.
int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  const int u = std::toupper(static_cast<unsigned char>(c));
  return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

// Turns the 0-based index of the offending character into Val's 1-based code with a zero value; an
// index equal to the text's length gives length + 1.
template <typename T>
ValResult<T> failAt(std::size_t index) {
  return {0, static_cast<int>(index) + 1};
}

// Decimal values must fit the signed type; hex values may use every bit.
template <typename T, typename U>
ValResult<T> scanInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  // '$', a lone 'x' or 'X', or '0x' marks hex; a sign, if any, comes before it, as in '-$1A'.
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Nothing after the blanks, sign or prefix: '-' fails with code 2.
  if (i >= s.size()) return failAt<T>(i);
  // For Integer, decimal allows up to 2147483647, or 2147483648 after '-'; hex allows up to
  // 4294967295.
  const U limit =
      hex ? static_cast<U>(~U{0}) : static_cast<U>(static_cast<U>(~U{0}) / 2 + (negative ? 1 : 0));
  const unsigned base = hex ? 16 : 10;
  U v = 0;
  for (; i < s.size(); ++i) {
    const int d = hex ? hexValue(s[i]) : isDigit(s[i]) ? s[i] - '0' : -1;
    // Stops before v * base + d could pass the limit: for '2147483648', at the last digit v =
    // 214748364 exceeds (2147483647 - 8) / 10 = 214748363, so the code is 10.
    if (d < 0 || v > static_cast<U>((limit - static_cast<U>(d)) / base)) return failAt<T>(i);
    v = static_cast<U>(v * base + static_cast<U>(d));
  }
  // Negation wraps in the unsigned type and the cast reads the bits as signed, so '$FFFFFFFF'
  // gives -1 for Integer.
  if (negative) v = static_cast<U>(U{0} - v);
  return {static_cast<T>(v), 0};
}

}  // namespace

ValResult<std::int32_t> valInteger(std::string_view s) {
  return scanInteger<std::int32_t, std::uint32_t>(s);
}

ValResult<std::int64_t> valInt64(std::string_view s) {
  return scanInteger<std::int64_t, std::uint64_t>(s);
}

ValResult<long double> valFloat(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && isDigit(s[i]); ++i) ++digits;
  }
  // At least one digit is needed before or after the point: '-.' fails with code 3.
  if (digits == 0) return failAt<long double>(i);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !isDigit(s[i])) return failAt<long double>(i);
    while (i < s.size() && isDigit(s[i])) ++i;
  }
  if (i != s.size()) return failAt<long double>(i);
  const long double v = std::strtold(std::string(s.substr(start)).c_str(), nullptr);
  // A value too large for long double reports the first non-blank character.
  if (std::isinf(v)) return failAt<long double>(start);
  return {v, 0};
}

}  // namespace vx::rtl
