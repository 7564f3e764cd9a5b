// Value text: display text and general number text of an extended value.
//
// All rounding works on decimal digit strings. The binary value is turned
// into exactly 18 significant digits once (the C library rounds the exact
// binary value to nearest), and every later rounding is done on those digits,
// half away from zero. Rounding the binary value twice at different places
// would round some halves the wrong way.
#include "engine/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vx {
namespace {

// An extended value holds a little over 19 decimal digits; the display
// trusts 18 of them.
constexpr int kValueDigits = 18;
// The exponent form of FixDecimal -1 and the general number text show this
// many significant digits.
constexpr int kGeneralDigits = 15;
// A rounded value with more integer digits than this is shown in exponent form.
constexpr int kMaxIntegerDigits = 18;
// Exponents of the exponent form are padded to FixDecimal digits only up to
// this many.
constexpr int kMaxExponentPadding = 4;

// |value| = 0.d0 d1 d2 ... * 10^point; no trailing zeros; no digits is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool isZero() const { return digits.empty(); }
  // Digit j of the expansion, zero outside the stored digits.
  char digitAt(int j) const {
    return j >= 0 && j < static_cast<int>(digits.size()) ? digits[j] : '0';
  }
};

void dropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// A finite, non-zero value to its 18 significant digits.
Decimal toDecimal(long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", kValueDigits - 1, std::fabs(v));
  // buf is "d.ddddddddddddddddde[+-]x..."
  Decimal d;
  d.negative = std::signbit(v);
  d.digits.push_back(buf[0]);
  const char* p = buf + 2;
  while (*p != 'e') d.digits.push_back(*p++);
  d.point = std::atoi(p + 1) + 1;
  dropTrailingZeros(d);
  return d;
}

// Keeps the first `keep` digits, a dropped digit of 5 or more carrying into
// them (half away from zero, since the sign is kept apart).
void roundToDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[i];
    }
  }
  dropTrailingZeros(d);
}

void roundToDecimals(Decimal& d, int decimals) { roundToDigits(d, d.point + decimals); }

std::string groupThousands(const std::string& integerDigits) {
  std::string out;
  const int n = static_cast<int>(integerDigits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(integerDigits[i]);
  }
  return out;
}

// Plain form: the integer digits (at least one), then `decimals` digits after
// the separator; with `trimZeros` trailing zero decimals are dropped, and the
// separator with them when none remains.
std::string plainText(const Decimal& d, int decimals, bool trimZeros, bool comma) {
  std::string integer;
  for (int j = 0; j < d.point; ++j) integer.push_back(d.digitAt(j));
  if (integer.empty()) integer.push_back('0');
  std::string fraction;
  for (int j = d.point; j < d.point + decimals; ++j) fraction.push_back(d.digitAt(j));
  if (trimZeros) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  }
  std::string text = comma ? groupThousands(integer) : integer;
  if (!fraction.empty()) text.append(1, '.').append(fraction);
  return text;
}

// Exponent form: "d[.ddd]E[-]x" with at most `digits` significant digits and
// the exponent padded with zeros to `exponentWidth` digits.
std::string exponentText(Decimal d, int digits, int exponentWidth) {
  roundToDigits(d, digits);
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
  const int exponent = d.point - 1;
  std::string exponentDigits = std::to_string(std::abs(exponent));
  if (static_cast<int>(exponentDigits.size()) < exponentWidth)
    exponentDigits.insert(0, exponentWidth - exponentDigits.size(), '0');
  text.append(exponent < 0 ? "E-" : "E");
  return text.append(exponentDigits);
}

std::string withSign(const Decimal& d, const std::string& magnitude) {
  return d.negative && !d.isZero() ? std::string(1, '-').append(magnitude) : magnitude;
}

// Evaluation never yields these, but a value handed in from elsewhere might.
std::string nonFiniteText(long double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

std::string numberText(long double v, const DisplaySettings& s) {
  if (!std::isfinite(v)) return nonFiniteText(v);
  const int fix = clampFixDecimal(s.fixDecimal);
  const Decimal exact = toDecimal(v);
  Decimal shown = exact;
  roundToDecimals(shown, fix < 0 ? kMaxFixDecimal : fix);
  if (shown.point > kMaxIntegerDigits && !shown.isZero()) {
    if (fix < 0) return withSign(exact, exponentText(exact, kGeneralDigits, 0));
    const int width = fix <= kMaxExponentPadding ? fix : 0;
    return withSign(exact, exponentText(exact, kValueDigits, width));
  }
  if (fix < 0) return withSign(shown, plainText(shown, kMaxFixDecimal, true, s.putAComma));
  return withSign(shown, plainText(shown, fix, false, s.putAComma));
}

}  // namespace

std::string formatValue(long double v, const DisplaySettings& s) {
  if (v == 0) return s.zeroDisplay ? "0" : "";
  const std::string text = numberText(v, s);
  return s.leadingChar == ' ' ? text : std::string(1, s.leadingChar).append(text);
}

std::string generalNumberText(long double v) {
  if (v == 0) return "0";
  if (!std::isfinite(v)) return nonFiniteText(v);
  Decimal d = toDecimal(v);
  roundToDigits(d, kGeneralDigits);
  const int exponent = d.point - 1;
  if (exponent < -4 || exponent >= 15) return withSign(d, exponentText(d, kGeneralDigits, 0));
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
  return withSign(d, plainText(d, decimals, false, false));
}

}  // namespace vx
