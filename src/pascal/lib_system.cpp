// System, SysUtils, StrUtils and Math routines. Each is a Pascal declaration
// plus its native routine, as a host would register it; the work is done by
// the run-time library in rtl/.
#include <cmath>
#include <string>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/rtl/case_mapping.h"
#include "pascal/rtl/float_picture.h"
#include "pascal/rtl/float_text.h"
#include "pascal/rtl/format.h"
#include "pascal/rtl/int_text.h"
#include "pascal/rtl/math_routines.h"
#include "pascal/rtl/number_parse.h"
#include "pascal/rtl/quoting.h"
#include "pascal/rtl/random.h"
#include "pascal/rtl/string_search.h"
#include "pascal/rtl/substrings.h"
#include "pascal/rtl/val.h"

namespace vx::pascal {

namespace {

rtl::RandomGenerator& generator() {
  static rtl::RandomGenerator g;
  return g;
}

std::vector<rtl::FormatArg> formatArgs(const std::vector<Call::ConstItem>& items) {
  std::vector<rtl::FormatArg> args;
  for (const Call::ConstItem& it : items) {
    switch (it.kind) {
      case 'i':
        args.push_back(it.i >= INT32_MIN && it.i <= INT32_MAX ? rtl::FormatArg::ofInteger(int32_t(it.i))
                                                             : rtl::FormatArg::ofInt64(it.i));
        break;
      case 'f': args.push_back(rtl::FormatArg::ofExtended(it.f)); break;
      case 'y': args.push_back(rtl::FormatArg::ofCurrency(rtl::Currency{it.i})); break;
      // A variant is taken as its text, so that only %s accepts it.
      case 's': case 'v': args.push_back(rtl::FormatArg::ofString(it.s)); break;
      case 'c': args.push_back(rtl::FormatArg::ofChar(char(it.i))); break;
      case 'w': args.push_back(rtl::FormatArg::ofWideChar(char16_t(it.i))); break;
      case 'b': args.push_back(rtl::FormatArg::ofBoolean(it.i != 0)); break;
      case 'p': args.push_back(rtl::FormatArg::ofPointer(it.p)); break;
      default: args.push_back(rtl::FormatArg::ofPointer(it.o)); break;
    }
  }
  return args;
}

std::string padLeft(std::string s, int64_t width) {
  if (width > int64_t(s.size())) s.insert(0, size_t(width) - s.size(), ' ');
  return s;
}

// Str's float forms: fixed with the given decimals, or (decimals < 0) the
// exponent form with the type's significant digits, a space where a minus
// would stand.
std::string strFloat(long double v, int decimals, int precision) {
  if (decimals >= 0) return rtl::floatToStrF(v, rtl::FloatFormat::Fixed, 18, decimals);
  int expDigits = precision <= 10 ? 2 : precision <= 17 ? 3 : 4;
  std::string s = rtl::floatToStrF(v, rtl::FloatFormat::Exponent, precision, expDigits);
  return s[0] == '-' ? s : ' ' + s;
}

template <typename T>
void returnVal(Call& k, const rtl::ValResult<T>& r) {
  k.setOrdinal(1, r.code);
  k.returnOrdinal(r.value);
}

}  // namespace

void registerSystemLibrary(Compiler& c) {
  registerExceptions(c);
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };

  // --- conversions ---
  fn("function IntToStr(Value: Int64): String;", [](Call& k) { k.returnString(rtl::intToStr(k.ordinal(0))); });
  fn("function StrToInt(const S: String): Integer;", [](Call& k) { k.returnOrdinal(rtl::strToInt(k.string(0))); });
  fn("function StrToInt64(const S: String): Int64;", [](Call& k) { k.returnOrdinal(rtl::strToInt64(k.string(0))); });
  fn("function StrToIntDef(const S: String; Default: Integer): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::strToIntDef(k.string(0), int32_t(k.ordinal(1)))); });
  fn("function FloatToStr(Value: Extended): String;", [](Call& k) { k.returnString(rtl::floatToStr(k.real(0))); });
  fn("function FormatFloat(const Format: String; Value: Extended): String;",
     [](Call& k) { k.returnString(rtl::formatFloat(k.string(0), k.real(1))); });
  fn("function StrToFloat(const S: String): Extended;", [](Call& k) { k.returnReal(rtl::strToFloat(k.string(0))); });
  fn("function StrToFloatDef(const S: String; Default: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::strToFloatDef(k.string(0), k.real(1))); });
  fn("function IntToHex(Value: Int64; Digits: Integer): String;",
     [](Call& k) { k.returnString(rtl::intToHex(k.ordinal(0), int(k.ordinal(1)))); });
  fn("function BoolToStr(B: Boolean; UseBoolStrs: Boolean = False): String;", [](Call& k) {
    bool b = k.ordinal(0) != 0;
    k.returnString(k.ordinal(1) ? (b ? "True" : "False") : (b ? "-1" : "0"));
  });
  fn("function __StrInt(Value: Int64; Width: Integer): String;",
     [](Call& k) { k.returnString(padLeft(rtl::intToStr(k.ordinal(0)), k.ordinal(1))); });
  fn("function __StrFloat(Value: Extended; Width, Decimals, Precision: Integer): String;", [](Call& k) {
    k.returnString(padLeft(strFloat(k.real(0), int(k.ordinal(2)), int(k.ordinal(3))), k.ordinal(1)));
  });
  fn("function __ValInt(const S: String; var Code: Integer): Integer;", [](Call& k) { returnVal(k, rtl::valInteger(k.string(0))); });
  fn("function __ValInt64(const S: String; var Code: Integer): Int64;", [](Call& k) { returnVal(k, rtl::valInt64(k.string(0))); });
  fn("function __ValFloat(const S: String; var Code: Integer): Extended;", [](Call& k) {
    rtl::ValResult<long double> r = rtl::valFloat(k.string(0));
    k.setOrdinal(1, r.code);
    k.returnReal(r.value);
  });
  fn("function Format(const Fmt: String; const Args: array of const): String;",
     [](Call& k) { k.returnString(rtl::format(k.string(0), formatArgs(k.constArray(1)))); });

  // --- strings ---
  fn("function __CopyStr(const S: String; Index, Count: Int64): String;",
     [](Call& k) { k.returnString(rtl::copy(k.string(0), k.ordinal(1), k.ordinal(2))); });
  fn("function Pos(const SubStr, S: String): Integer;", [](Call& k) { k.returnOrdinal(rtl::pos(k.string(0), k.string(1))); });
  fn("function PosEx(const SubStr, S: String; Offset: Integer = 1): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::posEx(k.string(0), k.string(1), k.ordinal(2))); });
  fn("procedure Delete(var S: String; Index, Count: Integer);", [](Call& k) {
    std::string s = k.string(0);
    rtl::deleteStr(s, k.ordinal(1), k.ordinal(2));
    k.setString(0, s);
  });
  fn("procedure Insert(const Source: String; var S: String; Index: Integer);", [](Call& k) {
    std::string s = k.string(1);
    rtl::insertStr(k.string(0), s, k.ordinal(2));
    k.setString(1, s);
  });
  fn("function UpperCase(const S: String): String;", [](Call& k) { k.returnString(rtl::upperCase(k.string(0))); });
  fn("function LowerCase(const S: String): String;", [](Call& k) { k.returnString(rtl::lowerCase(k.string(0))); });
  fn("function AnsiUpperCase(const S: String): String;", [](Call& k) { k.returnString(rtl::ansiUpperCase(k.string(0))); });
  fn("function AnsiLowerCase(const S: String): String;", [](Call& k) { k.returnString(rtl::ansiLowerCase(k.string(0))); });
  fn("function UpCase(C: Char): Char;", [](Call& k) {
    int64_t ch = k.ordinal(0);
    k.returnOrdinal(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  });
  fn("function Trim(const S: String): String;", [](Call& k) { k.returnString(rtl::trim(k.string(0))); });
  fn("function TrimLeft(const S: String): String;", [](Call& k) { k.returnString(rtl::trimLeft(k.string(0))); });
  fn("function TrimRight(const S: String): String;", [](Call& k) { k.returnString(rtl::trimRight(k.string(0))); });
  fn("function StringOfChar(C: Char; Count: Integer): String;",
     [](Call& k) { k.returnString(rtl::stringOfChar(char(k.ordinal(0)), k.ordinal(1))); });
  fn("function DupeString(const AText: String; ACount: Integer): String;",
     [](Call& k) { k.returnString(rtl::dupeString(k.string(0), k.ordinal(1))); });
  fn("function ReverseString(const AText: String): String;", [](Call& k) { k.returnString(rtl::reverseString(k.string(0))); });
  fn("function LeftStr(const AText: String; ACount: Integer): String;",
     [](Call& k) { k.returnString(rtl::leftStr(k.string(0), k.ordinal(1))); });
  fn("function RightStr(const AText: String; ACount: Integer): String;",
     [](Call& k) { k.returnString(rtl::rightStr(k.string(0), k.ordinal(1))); });
  fn("function MidStr(const AText: String; AStart, ACount: Integer): String;",
     [](Call& k) { k.returnString(rtl::midStr(k.string(0), k.ordinal(1), k.ordinal(2))); });
  fn("function QuotedStr(const S: String): String;", [](Call& k) { k.returnString(rtl::quotedStr(k.string(0))); });
  fn("function CompareStr(const S1, S2: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::compareStr(k.string(0), k.string(1))); });
  fn("function CompareText(const S1, S2: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::compareText(k.string(0), k.string(1))); });
  fn("function SameText(const S1, S2: String): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::sameText(k.string(0), k.string(1))); });
  fn("function AnsiContainsStr(const AText, ASubText: String): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::ansiContainsStr(k.string(0), k.string(1))); });
  fn("function AnsiStartsStr(const ASubText, AText: String): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::ansiStartsStr(k.string(0), k.string(1))); });
  fn("function AnsiEndsStr(const ASubText, AText: String): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::ansiEndsStr(k.string(0), k.string(1))); });
  fn("function LastDelimiter(const Delimiters, S: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::lastDelimiter(k.string(0), k.string(1))); });

  // --- math ---
  auto math1 = [&](const char* decl, long double (*f)(long double)) {
    fn(decl, [f](Call& k) {
      long double r = f(k.real(0));
      if (std::isnan(r)) throw ScriptException("Invalid floating point operation", "EInvalidOp");
      k.returnReal(r);
    });
  };
  math1("function Sqrt(X: Extended): Extended;", [](long double x) { return rtl::sqrt(x); });
  math1("function Sin(X: Extended): Extended;", [](long double x) { return std::sin(x); });
  math1("function Cos(X: Extended): Extended;", [](long double x) { return std::cos(x); });
  math1("function Tan(X: Extended): Extended;", [](long double x) { return std::tan(x); });
  math1("function ArcTan(X: Extended): Extended;", [](long double x) { return std::atan(x); });
  math1("function ArcSin(X: Extended): Extended;", [](long double x) { return rtl::arcSin(x); });
  math1("function ArcCos(X: Extended): Extended;", [](long double x) { return rtl::arcCos(x); });
  math1("function Exp(X: Extended): Extended;", [](long double x) { return rtl::exp(x); });
  math1("function Ln(X: Extended): Extended;", [](long double x) { return rtl::ln(x); });
  math1("function Log10(X: Extended): Extended;", [](long double x) { return rtl::log10(x); });
  math1("function Log2(X: Extended): Extended;", [](long double x) { return rtl::log2(x); });
  math1("function Int(X: Extended): Extended;", [](long double x) { return rtl::intPart(x); });
  math1("function Frac(X: Extended): Extended;", [](long double x) { return rtl::frac(x); });
  math1("function DegToRad(X: Extended): Extended;", [](long double x) { return rtl::degToRad(x); });
  math1("function RadToDeg(X: Extended): Extended;", [](long double x) { return rtl::radToDeg(x); });
  fn("function Power(Base, Exponent: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::power(k.real(0), k.real(1))); });
  fn("function IntPower(Base: Extended; Exponent: Integer): Extended;",
     [](Call& k) { k.returnReal(rtl::intPower(k.real(0), k.ordinal(1))); });
  fn("function ArcTan2(Y, X: Extended): Extended;", [](Call& k) { k.returnReal(rtl::arcTan2(k.real(0), k.real(1))); });
  fn("function Hypot(X, Y: Extended): Extended;", [](Call& k) { k.returnReal(rtl::hypot(k.real(0), k.real(1))); });
  fn("function Trunc(X: Extended): Int64;", [](Call& k) { k.returnOrdinal(rtl::trunc(k.real(0))); });
  fn("function Round(X: Extended): Int64;", [](Call& k) { k.returnOrdinal(rtl::round(k.real(0))); });
  fn("function Ceil(X: Extended): Integer;", [](Call& k) { k.returnOrdinal(rtl::ceil(k.real(0))); });
  fn("function Floor(X: Extended): Integer;", [](Call& k) { k.returnOrdinal(rtl::floor(k.real(0))); });
  fn("function RoundTo(const AValue: Extended; const ADigit: Integer): Extended;",
     [](Call& k) { k.returnReal(rtl::roundTo(k.real(0), int(k.ordinal(1)))); });
  fn("function Sign(const AValue: Extended): Integer;", [](Call& k) { k.returnOrdinal(rtl::sign(k.real(0))); });
  fn("function Max(A, B: Int64): Int64; overload;", [](Call& k) { k.returnOrdinal(rtl::max(k.ordinal(0), k.ordinal(1))); });
  fn("function Min(A, B: Int64): Int64; overload;", [](Call& k) { k.returnOrdinal(rtl::min(k.ordinal(0), k.ordinal(1))); });
  fn("function Max(A, B: Extended): Extended; overload;", [](Call& k) { k.returnReal(rtl::max(k.real(0), k.real(1))); });
  fn("function Min(A, B: Extended): Extended; overload;", [](Call& k) { k.returnReal(rtl::min(k.real(0), k.real(1))); });
  fn("function Random(Range: Integer): Integer; overload;",
     [](Call& k) { k.returnOrdinal(generator().next(int32_t(k.ordinal(0)))); });
  fn("function Random: Extended; overload;", [](Call& k) { k.returnReal(generator().nextFloat()); });
  fn("function RandomRange(const AFrom, ATo: Integer): Integer;",
     [](Call& k) { k.returnOrdinal(generator().range(int32_t(k.ordinal(0)), int32_t(k.ordinal(1)))); });
  fn("procedure Randomize;", [](Call&) { generator().randomize(); });

  registerDateUtils(c);
  registerClasses(c);
  registerVariants(c);
  registerCurrency(c);
  registerWideStrings(c);
}

}  // namespace vx::pascal
