// Layouts of rounded decimal digits for the float formats.
#include "rtl/float_text.h"

#include <algorithm>
#include <cstdlib>

namespace vx::rtl {

namespace {

// Each non-finite value prints as fixed text, whatever the layout asks for. A NaN never shows its
// sign.
std::string special(const FloatDecimal& d) {
  if (d.kind == FloatDecimal::Kind::NaN) return "NAN";
  return d.negative ? "-INF" : "INF";
}

// Digit i of the value (0 = first significant), zero past the end.
char digitAt(const FloatDecimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

// A separator goes after each digit that has a multiple of three digits still to its right. For
// example, "1234567" gets one after '1' (6 left) and one after '4' (3 left), giving "1,234,567".
// The input must be bare digits with no sign.
std::string groupThousands(const std::string& integer, char separator) {
  std::string out;
  const int n = static_cast<int>(integer.size());
  for (int i = 0; i < n; ++i) {
    out += integer[i];
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += separator;
  }
  return out;
}

// The unsigned fixed-point text with exactly `decimals` decimals.
std::string fixedMagnitude(const FloatDecimal& d, int decimals, bool thousands,
                           const FormatSettings& fs) {
  std::string integer;
  // `exponent` counts the digits before the decimal point, and places past the stored digits read
  // as '0'. So digits "123" with exponent 5 give "12300". An exponent of zero or less leaves this
  // empty, and the next line turns that into "0".
  for (int i = 0; i < d.exponent; ++i) integer += digitAt(d, i);
  if (integer.empty()) integer = "0";
  if (thousands) integer = groupThousands(integer, fs.thousandSeparator);
  if (decimals <= 0) return integer;
  std::string out = integer + fs.decimalSeparator;
  // The decimals start at index `exponent`, and digitAt gives '0' for negative indices. So digits
  // "5" with exponent -1 and 3 decimals read indices -1, 0 and 1, giving "0.050".
  for (int i = 0; i < decimals; ++i) out += digitAt(d, d.exponent + i);
  return out;
}

// The digits are zero-padded to minDigits and never cut. '-' is shown for a negative exponent, and
// '+' only with alwaysSign. For example, (5, true, 3) gives "E+005".
std::string exponentText(int exponent, bool alwaysSign, int minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  const char* sign = exponent < 0 ? "-" : alwaysSign ? "+" : "";
  return "E" + std::string(sign) + digits;
}

// A negative zero prints without a minus sign.
std::string sign(const FloatDecimal& d) { return d.negative && !d.isZero() ? "-" : ""; }

std::string general(const FloatDecimal& d, int precision, const FormatSettings& fs) {
  if (d.isZero()) return "0";
  const int n = static_cast<int>(d.digits.size());
  // Scientific layout is used when the integer part needs more than `precision` digits or the
  // value is very small. For example, digits "123" with exponent 17 and precision 15 give
  // "1.23E16": no '+' and no minimum width.
  if (d.exponent > precision || d.exponent < -4) {
    std::string out = sign(d) + d.digits.substr(0, 1);
    if (n > 1) out += fs.decimalSeparator + d.digits.substr(1);
    return out + exponentText(d.exponent - 1, false, 0);
  }
  // Only as many decimals as stored digits remain past the point, so no trailing zeros are added.
  // For example, "125" with exponent 1 gives 2 decimals, "1.25". When exponent >= n there are no
  // decimals.
  return sign(d) + fixedMagnitude(d, std::max(0, n - d.exponent), false, fs);
}

std::string exponent(const FloatDecimal& d, int precision, int digits, const FormatSettings& fs) {
  // The mantissa shows exactly `precision` digits, filling with zeros past the stored ones. A zero
  // value prints exponent 0 rather than deriving one from its digits.
  std::string out = sign(d) + digitAt(d, 0);
  if (precision > 1) {
    out += fs.decimalSeparator;
    for (int i = 1; i < precision; ++i) out += digitAt(d, i);
  }
  return out + exponentText(d.isZero() ? 0 : d.exponent - 1, true, digits);
}

// The amount carries no sign; the layout adds one. A negative zero uses the positive layouts.
// currencyFormat chooses among 0..3 and negCurrFormat among 0..15, and any other value falls to
// the default branch.
std::string currency(const FloatDecimal& d, int decimals, const FormatSettings& fs) {
  const std::string amount = fixedMagnitude(d, decimals, true, fs);
  const std::string& c = fs.currencyString;
  if (!d.negative || d.isZero()) {
    switch (fs.currencyFormat) {
      case 1: return amount + c;
      case 2: return c + " " + amount;
      case 3: return amount + " " + c;
      default: return c + amount;
    }
  }
  // Layout 1 has no case of its own; it is the default branch, "-" + c + amount.
  switch (fs.negCurrFormat) {
    case 0: return "(" + c + amount + ")";
    case 2: return c + "-" + amount;
    case 3: return c + amount + "-";
    case 4: return "(" + amount + c + ")";
    case 5: return "-" + amount + c;
    case 6: return amount + "-" + c;
    case 7: return amount + c + "-";
    case 8: return "-" + amount + " " + c;
    case 9: return "-" + c + " " + amount;
    case 10: return amount + " " + c + "-";
    case 11: return c + " " + amount + "-";
    case 12: return c + " -" + amount;
    case 13: return amount + "- " + c;
    case 14: return "(" + c + " " + amount + ")";
    case 15: return "(" + amount + " " + c + ")";
    default: return "-" + c + amount;
  }
}

}  // namespace

std::string formatDecimal(const FloatDecimal& d, FloatFormat format, int precision, int digits,
                          const FormatSettings& fs) {
  if (d.kind != FloatDecimal::Kind::Finite) return special(d);
  switch (format) {
    case FloatFormat::General: return general(d, precision, fs);
    case FloatFormat::Exponent: return exponent(d, precision, digits, fs);
    case FloatFormat::Fixed: return sign(d) + fixedMagnitude(d, digits, false, fs);
    case FloatFormat::Number: return sign(d) + fixedMagnitude(d, digits, true, fs);
    case FloatFormat::Currency: return currency(d, digits, fs);
  }
  // Reached only for a value outside the listed enumerators, and then returns an empty string.
  return {};
}

namespace {

// Fixed layouts round at the decimals, the others at the precision.
bool roundsAtDecimals(FloatFormat format) {
  return format == FloatFormat::Fixed || format == FloatFormat::Number ||
         format == FloatFormat::Currency;
}

}  // namespace

std::string floatToStrF(long double value, FloatFormat format, int precision, int digits,
                        const FormatSettings& fs) {
  // Decimals are clamped to 0..18 for the fixed layouts. For Exponent and General, `digits` is the
  // exponent width and is clamped to 0..4.
  precision = std::clamp(precision, 1, kMaxExtendedDigits);
  digits = std::clamp(digits, 0, roundsAtDecimals(format) ? 18 : 4);
  // The fixed layouts round at `digits` decimals. The others round to `precision` significant
  // digits.
  const FloatDecimal d = roundsAtDecimals(format) ? toDecimal(value, kMaxExtendedDigits, digits)
                                                  : toDecimal(value, precision);
  return formatDecimal(d, format, precision, digits, fs);
}

std::string floatToStr(long double value, const FormatSettings& fs) {
  return floatToStrF(value, FloatFormat::General, 15, 0, fs);
}

std::string currToStrF(Currency value, FloatFormat format, int digits, const FormatSettings& fs) {
  // General and Exponent round currency at 4 decimals. In that case `digits` goes on unclamped as
  // the exponent width.
  const int decimals = roundsAtDecimals(format) ? digits : 4;
  return formatDecimal(toDecimal(value, kMaxCurrencyDigits, decimals), format, kMaxCurrencyDigits,
                       digits, fs);
}

std::string currToStr(Currency value, const FormatSettings& fs) {
  return currToStrF(value, FloatFormat::General, 0, fs);
}

}  // namespace vx::rtl
