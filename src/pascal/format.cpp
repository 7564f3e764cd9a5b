// Number formatting for FloatToStr and Format.
#include "pascal/format.h"

#include <cmath>
#include <cstdio>

namespace vx::pascal {

namespace {

// "1.5e-07" -> "1.5E-7", "1e+20" -> "1E20".
std::string delphiExponent(std::string s) {
  // Splits at the first 'e' or 'E'. Text with neither, such as "123.5" or "NAN", comes back
  // unchanged.
  size_t e = s.find_first_of("eE");
  if (e == std::string::npos) return s;
  std::string mant = s.substr(0, e);
  std::string exp = s.substr(e + 1);
  bool neg = !exp.empty() && exp[0] == '-';
  // The sign is noted and dropped, then leading zeros are stripped down to one digit, so "1e+00"
  // becomes "1E0". Trace: for "1.5e-07" the mantissa is "1.5" and the exponent "-07", giving neg
  // true and digits "7", so the result is "1.5E-7".
  if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) exp.erase(0, 1);
  while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
  return mant + "E" + (neg ? "-" : "") + exp;
}

// Inserts a comma every three digits of the integer part, counting from the right; a leading '-'
// and everything from the first '.' are kept as they are. For "-1234567.89" the seven digits take
// commas before positions 1 and 4, giving "-1,234,567.89".
std::string thousands(const std::string& digits) {
  size_t dot = digits.find('.');
  std::string ip = digits.substr(0, dot), rest = dot == std::string::npos ? "" : digits.substr(dot);
  bool neg = !ip.empty() && ip[0] == '-';
  if (neg) ip.erase(0, 1);
  std::string out;
  for (size_t k = 0; k < ip.size(); ++k) {
    if (k && (ip.size() - k) % 3 == 0) out += ',';
    out += ip[k];
  }
  return (neg ? "-" : "") + out + rest;
}

}  // namespace

// NaN and infinities are spelled here, before snprintf, which would print them in lower case.
// %.15Lg keeps at most 15 significant digits, drops trailing zeros, and uses an exponent when it
// is below -4 or at least 15, so 1e20 prints "1e+20" and becomes "1E20".
std::string formatFloatGeneral(long double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15Lg", v);
  return delphiExponent(buf);
}

// Copies plain characters. Each specifier, %[-][width][.prec]conv, takes the next argument in
// order through `next`, and a '*' in the width or precision also takes one as an integer. A lone
// '%' at the end, or a specifier cut short by the end of `fmt`, stops the output without an error.
std::string formatString(const std::string& fmt, const std::vector<Call::ConstItem>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < fmt.size(); ++i) {
    char c = fmt[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (++i >= fmt.size()) break;
    if (fmt[i] == '%') {
      out += '%';
      continue;
    }
    bool left = false;
    if (fmt[i] == '-') {
      left = true;
      ++i;
    }
    int width = -1, prec = -1;
    auto number = [&](int& target) {
      if (i < fmt.size() && fmt[i] == '*') {
        // A '*' with no argument left counts as 0 rather than raising an error.
        target = next < args.size() ? int(args[next++].i) : 0;
        ++i;
        return;
      }
      if (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i]))) {
        target = 0;
        while (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i]))) target = target * 10 + (fmt[i++] - '0');
      }
    };
    number(width);
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      // A '.' with no digits after it means precision 0, so "%.f" prints no decimals.
      prec = 0;
      number(prec);
    }
    if (i >= fmt.size()) break;
    char conv = char(std::tolower(static_cast<unsigned char>(fmt[i])));
    // Running out of arguments raises the same EConvertError as a kind mismatch.
    if (next >= args.size()) throw ScriptException("Format '" + fmt + "' invalid or incompatible with argument", "EConvertError");
    const Call::ConstItem& a = args[next++];
    std::string piece;
    char buf[128];
    auto needInt = [&] {
      if (a.kind != 'i') throw ScriptException("Format '" + fmt + "' invalid or incompatible with argument", "EConvertError");
    };
    auto needFloat = [&]() -> long double {
      if (a.kind == 'f') return a.f;
      throw ScriptException("Format '" + fmt + "' invalid or incompatible with argument", "EConvertError");
    };
    switch (conv) {
      case 'd':
        needInt();
        // For integers the precision is a minimum digit count, filled with zeros: "%.5d" of 42
        // gives "00042". The sign counts toward that count, so -42 gives "-0042".
        std::snprintf(buf, sizeof buf, "%0*lld", prec < 0 ? 0 : prec, (long long)a.i);
        piece = buf;
        break;
      case 'u':
        needInt();
        // Only the low 32 bits are read as unsigned, so -1 prints as 4294967295.
        std::snprintf(buf, sizeof buf, "%0*llu", prec < 0 ? 0 : prec, (unsigned long long)(uint32_t)a.i);
        piece = buf;
        break;
      case 'x':
        needInt();
        // Hex uses upper case over the full 64 bits, so -1 prints as sixteen F digits.
        std::snprintf(buf, sizeof buf, "%0*llX", prec < 0 ? 0 : prec, (unsigned long long)a.i);
        piece = buf;
        break;
      case 's':
        if (a.kind == 's') piece = a.s;
        else throw ScriptException("Format '" + fmt + "' invalid or incompatible with argument", "EConvertError");
        // A precision on %s cuts the string to at most that many characters.
        if (prec >= 0 && size_t(prec) < piece.size()) piece.resize(size_t(prec));
        break;
      case 'f':
      case 'n':
      case 'm': {
        long double v = needFloat();
        // These default to 2 decimals. 'n' and 'm' add thousands commas and are formatted the same
        // way here.
        std::snprintf(buf, sizeof buf, "%.*Lf", prec < 0 ? 2 : prec, v);
        piece = conv == 'f' ? std::string(buf) : thousands(buf);
        break;
      }
      case 'e': {
        long double v = needFloat();
        // The precision counts significant digits, so one fewer follows the point, and the default
        // 14 decimals gives 15 digits. The exponent always carries a sign and at least three
        // digits: 1234.5 under "%.3e" prints "1.23E+03", which becomes "1.23E+003".
        std::snprintf(buf, sizeof buf, "%.*LE", prec < 0 ? 14 : std::max(prec - 1, 0), v);
        std::string s = buf;
        size_t e = s.find('E');
        std::string exp = s.substr(e + 1);
        char sign = exp[0];
        exp.erase(0, 1);
        while (exp.size() < 3) exp = "0" + exp;
        piece = s.substr(0, e) + "E" + sign + exp;
        break;
      }
      case 'g':
        // %g ignores any precision and uses FloatToStr's form; width still applies below.
        piece = formatFloatGeneral(needFloat());
        break;
      default:
        throw ScriptException("Format '" + fmt + "' invalid or incompatible with argument", "EConvertError");
    }
    // The width pads with spaces, on the left unless '-' was given, and never cuts a longer piece.
    if (width > 0 && int(piece.size()) < width)
      piece = left ? piece + std::string(size_t(width) - piece.size(), ' ')
                   : std::string(size_t(width) - piece.size(), ' ') + piece;
    out += piece;
  }
  return out;
}

}  // namespace vx::pascal
