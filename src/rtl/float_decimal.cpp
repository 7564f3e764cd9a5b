// Decimal digits of extended and currency values.
#include "rtl/float_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx::rtl {

namespace {

// Keeps `keep` digits, rounding half up on the digit string.
void roundDigits(FloatDecimal& d, int keep) {
  // A negative keep means the value lies wholly below the last kept place, so it rounds to zero.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  if (keep >= static_cast<int>(d.digits.size())) return;
  // Half up on the first dropped digit alone: digits "125" kept to 2 give "13".
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // Every kept digit was 9: "999" kept to 2 carries to "100" with the exponent one higher;
      // trimZeros then drops the zeros.
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
}

void trimZeros(FloatDecimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  const auto lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
  } else if (lead > 0) {
    d.digits.erase(0, lead);
    d.exponent -= static_cast<int>(lead);
  }
  // Zero always gets exponent 0.
  if (d.digits.empty()) d.exponent = 0;
}

void round(FloatDecimal& d, int precision, int decimals) {
  // exponent + decimals counts the digits before the point plus those allowed after it: 123.456 at
  // 2 decimals keeps 5, giving 123.46.
  const int keep = std::min(precision, d.exponent + decimals);
  roundDigits(d, keep);
  trimZeros(d);
}

}  // namespace

FloatDecimal toDecimal(long double value, int precision, int decimals) {
  FloatDecimal d;
  d.negative = std::signbit(value);
  if (std::isnan(value)) {
    d.kind = FloatDecimal::Kind::NaN;
    return d;
  }
  if (std::isinf(value)) {
    d.kind = FloatDecimal::Kind::Infinite;
    return d;
  }
  if (value == 0) return d;
  char buf[64];
  // 17 decimals in %Le print 18 significant digits; 123.456 gives digits "123456000000000000" and
  // exponent 2 + 1 = 3.
  std::snprintf(buf, sizeof buf, "%.*Le", kMaxExtendedDigits - 1, std::fabs(value));
  // "d.ddd...e+XX"
  const char* e = std::strchr(buf, 'e');
  d.digits.push_back(buf[0]);
  d.digits.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
  d.exponent = std::atoi(e + 1) + 1;
  round(d, std::clamp(precision, 1, kMaxExtendedDigits), decimals);
  return d;
}

FloatDecimal toDecimal(Currency value, int precision, int decimals) {
  FloatDecimal d;
  d.negative = value.scaled < 0;
  // Negating through unsigned keeps the minimum value well defined.
  std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value.scaled)
                                       : static_cast<std::uint64_t>(value.scaled);
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  // Four decimals are implied: scaled 12345 (1.2345) gives digits "12345" and exponent 1.
  d.exponent = static_cast<int>(d.digits.size()) - 4;
  round(d, precision, decimals);
  return d;
}

}  // namespace vx::rtl
