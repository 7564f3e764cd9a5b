// Currency arithmetic on 128-bit intermediates, so products and quotients
// are exact before their one rounding.
#include "pascal/currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vx::pascal {

namespace {

using Wide = __int128;

std::optional<int64_t> narrow(Wide v) {
  if (v < INT64_MIN || v > INT64_MAX) return std::nullopt;
  return int64_t(v);
}

// n / d rounded to the nearest integer, halves to even.
Wide divideRounded(Wide n, Wide d) {
  Wide q = n / d, r = n % d;
  if (r == 0) return q;
  Wide twice = 2 * (r < 0 ? -r : r), ad = d < 0 ? -d : d;
  Wide step = (n < 0) != (d < 0) ? -1 : 1;
  if (twice > ad || (twice == ad && q % 2 != 0)) q += step;
  return q;
}

}  // namespace

std::optional<int64_t> roundScaled(long double scaled) {
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (!(scaled > -kLimit - 1 && scaled < kLimit)) return std::nullopt;
  long double r = std::nearbyint(scaled);
  if (r >= kLimit || r < -kLimit) return std::nullopt;
  return int64_t(r);
}

std::optional<int64_t> currencyFromConstant(long double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // 19 significant digits: all an Extended holds reliably, and enough for
  // the largest Currency.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.18Le", std::fabs(value));
  std::string digits(1, buf[0]);
  const char* e = std::strchr(buf, 'e');
  digits.append(buf + 2, size_t(e - (buf + 2)));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Digits up to the fourth decimal form the count; the rest decide the
  // rounding.
  int keep = std::atoi(e + 1) + 1 + 4;
  if (value == 0 || keep < 0) return int64_t(0);
  if (keep > 20) return std::nullopt;
  Wide count = 0;
  for (int k = 0; k < keep; ++k)
    count = count * 10 + (k < int(digits.size()) ? digits[size_t(k)] - '0' : 0);
  if (keep < int(digits.size())) {
    char first = digits[size_t(keep)];
    bool more = keep + 1 < int(digits.size());  // trailing zeros were dropped
    if (first > '5' || (first == '5' && (more || count % 2 != 0))) ++count;
  }
  return narrow(value < 0 ? -count : count);
}

std::optional<int64_t> currencyAdd(int64_t a, int64_t b) { return narrow(Wide(a) + b); }
std::optional<int64_t> currencySub(int64_t a, int64_t b) { return narrow(Wide(a) - b); }

std::optional<int64_t> currencyMul(int64_t a, int64_t b) {
  return narrow(divideRounded(Wide(a) * b, kCurrencyScale));
}

std::optional<int64_t> currencyDiv(int64_t a, int64_t b) {
  if (b == 0) return std::nullopt;
  return narrow(divideRounded(Wide(a) * kCurrencyScale, b));
}

}  // namespace vx::pascal
