// How a value becomes text: the display text of a calculator field for given
// display settings, and the general number text used when a value is written
// back as a formula. Pure functions; the texts are ASCII (valid CP932).
//
// The separators are fixed to "." and ",": the program is made for the
// Japanese locale, and pasting numbers and the speech read-out read the
// display text with exactly these separators.
#pragma once

#include <string>

namespace vx {

// FixDecimal's range: -1 (as many decimals as needed) up to 14 decimals.
inline constexpr int kMinFixDecimal = -1;
inline constexpr int kMaxFixDecimal = 14;

// The display settings that shape a value's text. Field-level settings that
// replace the number altogether (showing the formula, the error text) are the
// field's business, not this module's.
struct DisplaySettings {
  bool putAComma = true;     // digit-group separators in the integer part
  int fixDecimal = -1;       // -1: as many decimals as needed (at most 14); else 0..14
  char leadingChar = ' ';    // written before every non-zero value; ' ' means none
  bool zeroDisplay = false;  // exactly zero shows "0" (true) or nothing (false)
};

// A FixDecimal value set at run time, brought into -1..14.
constexpr int clampFixDecimal(int n) noexcept {
  return n < kMinFixDecimal ? kMinFixDecimal : n > kMaxFixDecimal ? kMaxFixDecimal : n;
}

// Whether a LeadingChar setter takes `c`; control characters leave the old one.
constexpr bool isAcceptableLeadingChar(char c) noexcept {
  return static_cast<unsigned char>(c) >= 32;
}

// The text a field shows for `v` under `s`.
std::string formatValue(long double v, const DisplaySettings& s);

// At most 15 significant digits; plain form for 1E-4 <= |v| < 1E15, else the
// exponent form ("1E15", "1.5E-7"); zero is "0".
std::string generalNumberText(long double v);

}  // namespace vx
