// The Format directive interpreter.
#include "rtl/format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "text/sjis.h"
#include "rtl/float_text.h"
#include "rtl/rtl_error.h"
#include "rtl/wide_strings.h"

namespace vx::rtl {

namespace {

// Delphi quotes at most this many bytes of the format in its messages.
constexpr size_t kQuotedFormatBytes = 31;
// Float precisions above this carry no more information in an Extended.
constexpr int kMaxFloatPrecision = kMaxExtendedDigits;
// Default significant digits of %e and %g.
constexpr int kDefaultSignificant = 15;
// Default decimals of %f and %n.
constexpr int kDefaultDecimals = 2;

// The quote stops at 31 bytes. If that cut would separate a lead byte from its trail byte, it
// backs off one byte. For example, a lead byte at index 30 makes n = 30.
std::string quotedFormat(std::string_view fmt) {
  size_t n = std::min(fmt.size(), kQuotedFormatBytes);
  // Never cut a double-byte character in half.
  for (size_t i = 0; i < n; ++i) {
    if (sjis::isLeadByte(static_cast<unsigned char>(fmt[i]))) {
      if (i + 1 >= n) {
        n = i;
        break;
      }
      ++i;
    }
  }
  return std::string(fmt.substr(0, n));
}

class Formatter {
 public:
  Formatter(std::string_view fmt, const std::vector<FormatArg>& args, const FormatSettings& fs)
      : fmt_(fmt), args_(args), fs_(fs) {}

  // Literal text is copied up to each '%', and directive() then consumes everything after it. The
  // output builds up in out_.
  std::string run() {
    while (pos_ < fmt_.size()) {
      const size_t percent = fmt_.find('%', pos_);
      // When there is no '%', npos as the count copies the rest of the format.
      out_.append(fmt_.substr(pos_, percent == std::string_view::npos ? percent : percent - pos_));
      if (percent == std::string_view::npos) break;
      pos_ = percent + 1;
      directive();
    }
    return out_;
  }

 private:
  [[noreturn]] void invalid() const {
    throw convertError("Format '" + quotedFormat(fmt_) + "' invalid or incompatible with argument");
  }
  [[noreturn]] void missing() const {
    throw convertError("No argument for format '" + quotedFormat(fmt_) + "'");
  }

  // '\0' marks the end. isdigit rejects it, and it matches none of '%', '*', ':', '-' or '.'.
  char peek() const { return pos_ < fmt_.size() ? fmt_[pos_] : '\0'; }

  // Arguments are taken in order from argIndex_, which an "index:" prefix can reset. Running past
  // the end raises the "No argument" error.
  const FormatArg& nextArg() {
    if (argIndex_ >= args_.size()) missing();
    return args_[argIndex_++];
  }

  // A decimal number or "*" (an Integer argument); nothing when absent.
  std::optional<int> number() {
    // "*" consumes the next argument, which must be an Integer. Its value is returned as is,
    // negative included.
    if (peek() == '*') {
      ++pos_;
      const FormatArg& a = nextArg();
      if (a.kind != FormatArg::Kind::Integer) invalid();
      return static_cast<int>(a.integer);
    }
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
    long long v = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      // The value saturates at 0x7FFFFFFF so that long digit runs cannot overflow. For example,
      // "99999999999" gives 2147483647.
      v = std::min(v * 10 + (fmt_[pos_++] - '0'), 0x7FFFFFFFLL);
    }
    return static_cast<int>(v);
  }

  void directive() {
    // "%%" emits one '%' and consumes no argument.
    if (peek() == '%') {
      out_ += fmt_[pos_++];
      return;
    }
    std::optional<int> width = number();
    // A number followed by ':' is an argument index, not a width, and a bare ":" means index 0.
    // Later directives continue from that index, so "%1:s %s" uses arguments 1 and then 2.
    if (peek() == ':') {
      ++pos_;
      argIndex_ = static_cast<size_t>(width.value_or(0));
      width = std::nullopt;
    }
    // Free Pascal also takes the '-' flag after a width ("%5-d").
    const bool left = peek() == '-';
    if (left) ++pos_;
    // A width read before the '-' (as in "%5-d") is kept. Otherwise the width is read here.
    if (!width) width = number();
    std::optional<int> precision;
    if (peek() == '.') {
      ++pos_;
      // A '.' with no digits after it means precision 0.
      precision = number().value_or(0);
      // A negative precision from "*" counts as none.
      if (*precision < 0) precision = std::nullopt;
    }
    // A format that ends before the type letter is invalid.
    if (pos_ >= fmt_.size()) invalid();
    const char type = static_cast<char>(std::toupper(static_cast<unsigned char>(fmt_[pos_++])));
    std::string text = convert(type, precision);
    // The width only pads with spaces and never truncates. With '-' the padding goes on the right.
    const int pad = width.value_or(0) - static_cast<int>(text.size());
    if (pad > 0) {
      if (left) {
        text.append(pad, ' ');
      } else {
        text.insert(0, pad, ' ');
      }
    }
    out_ += text;
  }

  std::string convert(char type, std::optional<int> precision) {
    switch (type) {
      case 'D': return integerText(precision, false);
      case 'U': return integerText(precision, true);
      case 'X': return hexText(precision);
      // Both %e and %g pass 3 as the exponent width. The General layout does not use it.
      case 'E': return floatText(FloatFormat::Exponent, precision.value_or(kDefaultSignificant), 3);
      case 'F':
        // %f, %n and %m round at the decimals, using the full significant-digit limit.
        return floatText(FloatFormat::Fixed, kMaxFloatPrecision,
                         precision.value_or(kDefaultDecimals));
      case 'G': return floatText(FloatFormat::General, precision.value_or(kDefaultSignificant), 3);
      case 'N':
        return floatText(FloatFormat::Number, kMaxFloatPrecision,
                         precision.value_or(kDefaultDecimals));
      case 'M':
        return floatText(FloatFormat::Currency, kMaxFloatPrecision,
                         precision.value_or(fs_.currencyDecimals));
      case 'S': return stringText(precision);
      case 'P': return pointerText();
      // invalid() never returns, so no value is needed after it.
      default: invalid();
    }
  }

  // `precision` is a minimum digit count. It pads only the digits, so the sign stays in front:
  // "%.5d" of -42 gives "-00042".
  static std::string zeroPad(std::string digits, std::optional<int> precision) {
    if (precision && *precision > static_cast<int>(digits.size()))
      digits.insert(0, *precision - digits.size(), '0');
    return digits;
  }

  std::string integerText(std::optional<int> precision, bool asUnsigned) {
    const FormatArg& a = nextArg();
    std::uint64_t magnitude = 0;
    bool negative = false;
    // %u of an Integer reads its 32 bits, so -1 gives 4294967295. An Int64 under %u keeps its 64
    // bits, so -1 gives 18446744073709551615.
    if (a.kind == FormatArg::Kind::Integer && asUnsigned) {
      magnitude = static_cast<std::uint32_t>(a.integer);
    } else if (a.kind == FormatArg::Kind::Integer || a.kind == FormatArg::Kind::Int64) {
      negative = !asUnsigned && a.integer < 0;
      // Subtracting from 0 in unsigned arithmetic gives the magnitude even for the most negative
      // Int64, where negating the signed value would overflow.
      magnitude = negative ? 0 - static_cast<std::uint64_t>(a.integer)
                           : static_cast<std::uint64_t>(a.integer);
    } else {
      invalid();
    }
    std::string text = negative ? "-" : "";
    return text.append(zeroPad(std::to_string(magnitude), precision));
  }

  std::string hexText(std::optional<int> precision) {
    const FormatArg& a = nextArg();
    std::uint64_t bits = 0;
    if (a.kind == FormatArg::Kind::Integer) {
      // An Integer shows its 32 bits (-1 gives FFFFFFFF), and an Int64 its 64 bits.
      bits = static_cast<std::uint32_t>(a.integer);
    } else if (a.kind == FormatArg::Kind::Int64) {
      bits = static_cast<std::uint64_t>(a.integer);
    } else {
      invalid();
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(bits));
    return zeroPad(buf, precision);
  }

  std::string floatText(FloatFormat format, int precision, int digits) {
    const FormatArg& a = nextArg();
    const bool fixed = format == FloatFormat::Fixed || format == FloatFormat::Number ||
                       format == FloatFormat::Currency;
    // Both values are clamped to 1..max and 0..max significant digits before any rounding.
    precision = std::clamp(precision, 1, kMaxFloatPrecision);
    digits = std::clamp(digits, 0, kMaxFloatPrecision);
    FloatDecimal d;
    if (a.kind == FormatArg::Kind::Extended) {
      d = fixed ? toDecimal(a.extended, kMaxFloatPrecision, digits)
                : toDecimal(a.extended, precision);
    } else if (a.kind == FormatArg::Kind::Currency) {
      // A Currency argument is rebuilt from its scaled integer and rounded in its exact digits.
      d = fixed ? toDecimal(Currency{a.integer}, kMaxCurrencyDigits, digits)
                : toDecimal(Currency{a.integer}, precision);
    } else {
      invalid();
    }
    return formatDecimal(d, format, precision, digits, fs_);
  }

  std::string stringText(std::optional<int> precision) {
    const FormatArg& a = nextArg();
    std::string text;
    switch (a.kind) {
      case FormatArg::Kind::String: text = a.text; break;
      case FormatArg::Kind::WideString: text = wideToAnsi(a.wide); break;
      // A Char is stored in `integer`, and only its low byte is used.
      case FormatArg::Kind::Char: text = std::string(1, static_cast<char>(a.integer)); break;
      case FormatArg::Kind::WideChar:
        text = wideToAnsi(std::u16string(1, static_cast<char16_t>(a.integer)));
        break;
      default: invalid();
    }
    // The precision only shortens the text, to at most that many bytes.
    if (precision && *precision < static_cast<int>(text.size())) text.resize(*precision);
    return text;
  }

  std::string pointerText() {
    const FormatArg& a = nextArg();
    if (a.kind != FormatArg::Kind::Pointer) invalid();
    char buf[24];
    // Always 16 upper-case hex digits. Any width is applied afterwards by directive().
    std::snprintf(buf, sizeof buf, "%016llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(a.pointer)));
    return buf;
  }

  // These hold references to the caller's format, arguments and settings, so a Formatter must not
  // outlive them.
  std::string_view fmt_;
  const std::vector<FormatArg>& args_;
  const FormatSettings& fs_;
  size_t pos_ = 0;
  size_t argIndex_ = 0;
  std::string out_;
};

}  // namespace

std::string format(std::string_view fmt, const std::vector<FormatArg>& args,
                   const FormatSettings& fs) {
  // One temporary Formatter per call keeps its references valid and starts pos_ and argIndex_ at
  // zero.
  return Formatter(fmt, args, fs).run();
}

}  // namespace vx::rtl
