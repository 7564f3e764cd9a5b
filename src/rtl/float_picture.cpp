// FormatFloat's picture language. A picture has up to three sections
// (positive;negative;zero). In a section, '0' is a digit that is always
// shown, '#' a digit shown when significant, the first '.' the decimal
// point, ',' anywhere turns on thousands grouping, "E+0"/"E-0" (or e) asks
// for scientific notation, and quoted or other characters are copied.
#include "rtl/float_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rtl/float_decimal.h"
#include "rtl/float_text.h"

namespace vx::rtl {

namespace {

// Digits beyond which an integer part is shown in general format instead.
constexpr int kMaxPictureIntegerDigits = 17;
// FormatFloat rounds to the precision of FloatToStr.
constexpr int kPicturePrecision = 15;

bool isQuote(char c) { return c == '"' || c == '\''; }

// Index just past the quoted run starting at `i`.
size_t skipQuoted(std::string_view s, size_t i) {
  const size_t close = s.find(s[i], i + 1);
  return close == std::string_view::npos ? s.size() : close + 1;
}

std::vector<std::string_view> splitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < format.size();) {
    if (isQuote(format[i])) {
      i = skipQuoted(format, i);
    } else if (format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

bool isExponentAt(std::string_view s, size_t i) {
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

struct Picture {
  int intPlaceholders = 0;
  int minInt = 0;
  int fracMin = 0;
  int fracMax = 0;
  bool thousands = false;
  bool scientific = false;
  int expDigits = 0;
};

Picture analyse(std::string_view s) {
  Picture p;
  int firstZero = -1;
  bool inFraction = false;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (isQuote(c)) {
      i = skipQuoted(s, i);
      continue;
    }
    if (!p.scientific && isExponentAt(s, i)) {
      p.scientific = true;
      for (i += 2; i < s.size() && s[i] == '0'; ++i) ++p.expDigits;
      continue;
    }
    if (c == '0' || c == '#') {
      if (inFraction) {
        ++p.fracMax;
        if (c == '0') p.fracMin = p.fracMax;
      } else {
        if (c == '0' && firstZero < 0) firstZero = p.intPlaceholders;
        ++p.intPlaceholders;
      }
    } else if (c == '.' && !p.scientific) {
      inFraction = true;
    } else if (c == ',') {
      p.thousands = true;
    }
    ++i;
  }
  p.minInt = firstZero < 0 ? 0 : p.intPlaceholders - firstZero;
  return p;
}

// The value's digits split for the picture.
struct Parts {
  std::vector<std::string> intTokens;  // one digit each, with a trailing separator
  std::string fraction;
  int exponent = 0;
};

std::string digitsFrom(const FloatDecimal& d, int from, int count) {
  std::string out;
  for (int i = from; i < from + count; ++i)
    out += i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
  return out;
}

Parts split(const FloatDecimal& d, const Picture& p, const FormatSettings& fs) {
  Parts parts;
  std::string integer;
  int fracStart = 0;
  if (p.scientific) {
    if (!d.isZero()) {
      integer = digitsFrom(d, 0, p.intPlaceholders);
      parts.exponent = d.exponent - p.intPlaceholders;
    }
    fracStart = d.isZero() ? 0 : p.intPlaceholders;
  } else {
    integer = digitsFrom(d, 0, std::max(0, d.exponent));
    fracStart = d.exponent;
  }
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  if (static_cast<int>(integer.size()) < p.minInt)
    integer.insert(0, p.minInt - integer.size(), '0');
  parts.fraction = d.isZero() ? std::string() : digitsFrom(d, fracStart, p.fracMax);
  while (static_cast<int>(parts.fraction.size()) > p.fracMin && parts.fraction.back() == '0')
    parts.fraction.pop_back();
  parts.fraction.resize(std::max<size_t>(parts.fraction.size(), p.fracMin), '0');
  const int n = static_cast<int>(integer.size());
  for (int i = 0; i < n; ++i) {
    std::string token(1, integer[i]);
    const int left = n - 1 - i;
    if (p.thousands && left > 0 && left % 3 == 0) token += fs.thousandSeparator;
    parts.intTokens.push_back(token);
  }
  return parts;
}

std::string render(std::string_view s, const Picture& p, const Parts& parts,
                   const FormatSettings& fs) {
  std::string out;
  const int tokens = static_cast<int>(parts.intTokens.size());
  // The first integer placeholder takes every digit the picture has no room for.
  const int offset = tokens - p.intPlaceholders;
  int intSlot = 0;
  int fracSlot = 0;
  bool inFraction = false;
  bool exponentDone = false;
  auto emitIntSlot = [&](int slot) {
    if (slot == 0) {
      for (int t = 0; t <= offset; ++t) out += parts.intTokens[t];
    } else if (offset + slot >= 0) {
      out += parts.intTokens[offset + slot];
    }
  };
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (isQuote(c)) {
      const size_t close = std::min(s.find(c, i + 1), s.size());
      out.append(s.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (!exponentDone && p.scientific && isExponentAt(s, i)) {
      exponentDone = true;
      out += c;
      const int e = parts.exponent;
      if (e < 0) {
        out += '-';
      } else if (s[i + 1] == '+') {
        out += '+';
      }
      std::string digits = std::to_string(std::abs(e));
      if (static_cast<int>(digits.size()) < p.expDigits)
        digits.insert(0, p.expDigits - digits.size(), '0');
      out += digits;
      for (i += 2; i < s.size() && s[i] == '0'; ++i) {
      }
      continue;
    }
    if (c == '0' || c == '#') {
      if (inFraction) {
        if (fracSlot < static_cast<int>(parts.fraction.size())) out += parts.fraction[fracSlot];
        ++fracSlot;
      } else {
        emitIntSlot(intSlot++);
      }
    } else if (c == '.' && !inFraction && !exponentDone) {
      inFraction = true;
      if (p.intPlaceholders == 0)
        for (const auto& t : parts.intTokens) out += t;
      if (!parts.fraction.empty()) out += fs.decimalSeparator;
    } else if (c != ',') {
      out += c;
    }
    ++i;
  }
  return out;
}

// Picks the section for the value's sign, gets the value's digits for that
// section's picture and lays them out; `plain` formats the value when the
// section is empty or the integer part too long for a picture.
template <typename DigitsFor, typename Plain>
std::string layOut(std::string_view format, bool negative, bool zero, DigitsFor digitsFor,
                   Plain plain, const FormatSettings& fs) {
  const auto sections = splitSections(format);
  std::string_view section = sections[0];
  bool minus = false;
  if (negative) {
    if (sections.size() > 1 && !sections[1].empty()) {
      section = sections[1];
    } else {
      minus = true;
    }
  } else if (zero && sections.size() > 2 && !sections[2].empty()) {
    section = sections[2];
  }
  if (section.empty()) return plain();
  const Picture p = analyse(section);
  const FloatDecimal d = digitsFor(p);
  if (!p.scientific && d.exponent > kMaxPictureIntegerDigits) return plain();
  return (minus ? "-" : "") + render(section, p, split(d, p, fs), fs);
}

// Significant digits a scientific picture shows.
int scientificPrecision(const Picture& p) { return std::max(1, p.intPlaceholders + p.fracMax); }

}  // namespace

std::string formatFloat(std::string_view format, long double value, const FormatSettings& fs) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const long double magnitude = std::fabs(value);
  return layOut(
      format, value < 0, value == 0,
      [&](const Picture& p) {
        return p.scientific ? toDecimal(magnitude, scientificPrecision(p))
                            : toDecimal(magnitude, kPicturePrecision, p.fracMax);
      },
      [&] { return floatToStr(value, fs); }, fs);
}

std::string formatCurr(std::string_view format, Currency value, const FormatSettings& fs) {
  // The sign is the section's business; the digits ignore it.
  return layOut(
      format, value.scaled < 0, value.scaled == 0,
      [&](const Picture& p) {
        return p.scientific ? toDecimal(value, scientificPrecision(p))
                            : toDecimal(value, kMaxCurrencyDigits, p.fracMax);
      },
      [&] { return currToStr(value, fs); }, fs);
}

}  // namespace vx::rtl
