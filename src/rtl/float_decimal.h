// A number as its decimal digits (Delphi's TFloatRec): the step every float
// formatter shares, so Format, FloatToStrF and FormatFloat round alike.
#pragma once

#include <cstdint>
#include <string>

namespace vx::rtl {

// Currency: a 64-bit integer scaled by 10000, kept apart from plain integers
// so overloads cannot mix the two.
struct Currency {
  std::int64_t scaled = 0;
};

// value = 0.<digits> * 10^exponent. `digits` has no leading or trailing
// zeros; empty means the value rounded to zero.
struct FloatDecimal {
  enum class Kind { Finite, Infinite, NaN };
  Kind kind = Kind::Finite;
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool isZero() const { return kind == Kind::Finite && digits.empty(); }
};

// Delphi's rule: at most 18 significant digits for Extended.
inline constexpr int kMaxExtendedDigits = 18;
// Decimals limit meaning "round to precision only".
inline constexpr int kAnyDecimals = 9999;

// Rounds to at most `precision` significant digits and `decimals` digits
// after the point, halves away from zero (on the 18-digit decimal form, as
// Delphi does, so 0.125 gives 0.13 at two decimals).
FloatDecimal toDecimal(long double value, int precision, int decimals = kAnyDecimals);
// A currency value never has more significant digits than this.
inline constexpr int kMaxCurrencyDigits = 19;
// Currency is exact: its digits come from the integer, never from a float.
FloatDecimal toDecimal(Currency value, int precision = kMaxCurrencyDigits, int decimals = 4);

}  // namespace vx::rtl
