#include "engine/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace vx {
namespace {

// Every power of ten up to 1e27 is exact in the extended format (5^27 fits
// its 64-bit significand), so a mantissa of at most 19 digits scaled by one
// of them is a single correctly rounded operation.
constexpr int kExactPowers = 27;
constexpr int kExactDigits = 19;

// clang-format off
constexpr long double kPowersOfTen[kExactPowers + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// clang-format on

// Exponents beyond this are over- or underflows whatever the mantissa.
constexpr long exponentCap = 1000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The rare long or far-scaled number goes through the C library, in the "C"
// locale so that the decimal point stays '.' whatever the user's locale;
// only a number longer than the stack buffer is copied to the heap.
long double convertSlow(std::string_view text) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  char buffer[128];
  if (text.size() < sizeof buffer) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return strtold_l(buffer, nullptr, cLocale);
  }
  const std::string copy(text);
  return strtold_l(copy.c_str(), nullptr, cLocale);
}

}  // namespace

bool convertDecimal(std::string_view text, long double& value, bool allowSign) {
  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (allowSign && i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  uint64_t mantissa = 0;
  int significant = 0;  // digits in the mantissa, leading zeros not counted
  long scale = 0;       // decimal exponent contributed by the digits
  bool exact = true;
  for (; i < n && isDigit(text[i]); ++i) {
    if (significant < kExactDigits) {
      mantissa = mantissa * 10 + (text[i] - '0');
      if (mantissa != 0) ++significant;
    } else {
      exact = false;
    }
  }
  if (i < n && text[i] == '.') {
    for (++i; i < n && isDigit(text[i]); ++i) {
      if (significant < kExactDigits) {
        mantissa = mantissa * 10 + (text[i] - '0');
        if (mantissa != 0) ++significant;
        --scale;
      } else {
        exact = false;
      }
    }
  }
  long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    for (; i < n && isDigit(text[i]); ++i) {
      if (exponent < exponentCap) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return false;

  long double v;
  const long e10 = scale + exponent;
  if (mantissa == 0 && exact) {
    v = 0;
  } else if (exact && e10 >= -kExactPowers && e10 <= kExactPowers) {
    v = e10 >= 0 ? static_cast<long double>(mantissa) * kPowersOfTen[e10]
                 : static_cast<long double>(mantissa) / kPowersOfTen[-e10];
  } else {
    // Only digits, one point and a well-formed exponent reach this point;
    // the library reads the same syntax (a bare "1e" reads as 1).
    v = convertSlow(text.substr(allowSign && (text[0] == '+' || text[0] == '-') ? 1 : 0));
    if (std::isinf(v)) return false;
  }
  value = negative ? -v : v;
  return true;
}

}  // namespace vx
