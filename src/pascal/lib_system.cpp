// System and SysUtils routines: strings, conversions, math. Each is a
// Pascal declaration plus its native routine, as a host would register it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "pascal/format.h"

namespace vx::pascal {

namespace {

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

bool isBlank(char c) { return uint8_t(c) <= ' '; }

// Delphi's StrToInt accepts blanks around, a sign, decimal or $hex digits.
bool parseInt(const std::string& text, int64_t& out) {
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  bool hex = false;
  if (i < n && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= n) return false;
  uint64_t v = 0;
  for (; i < n; ++i) {
    char c = text[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    uint64_t base = hex ? 16 : 10;
    if (v > (UINT64_MAX - uint64_t(d)) / base) return false;
    v = v * base + uint64_t(d);
  }
  if (!hex && v > uint64_t(INT64_MAX) + (neg ? 1 : 0)) return false;
  out = neg ? int64_t(0 - v) : int64_t(v);
  return true;
}

bool parseFloat(const std::string& text, long double& out) {
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i >= t.size()) return false;
  const char* start = t.c_str() + i;
  char* end = nullptr;
  out = std::strtold(start, &end);
  if (end == start || *end != '\0') return false;
  // strtold accepts "inf", "nan" and hex floats; Delphi does not.
  for (const char* p = start; p < end; ++p)
    if (std::isalpha(static_cast<unsigned char>(*p)) && *p != 'e' && *p != 'E') return false;
  return true;
}

std::mt19937_64& rng() {
  static std::mt19937_64 g(0x5eed);
  return g;
}

}  // namespace

void registerSystemLibrary(Compiler& c) {
  registerExceptions(c);
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };

  // --- conversions ---
  fn("function IntToStr(Value: Int64): String;", [](Call& k) { k.returnString(std::to_string(k.ordinal(0))); });
  fn("function StrToInt(const S: String): Int64;", [](Call& k) {
    int64_t v;
    if (!parseInt(k.string(0), v)) throw ScriptException("'" + k.string(0) + "' is not a valid integer value", "EConvertError");
    k.returnOrdinal(v);
  });
  fn("function StrToIntDef(const S: String; Default: Int64): Int64;", [](Call& k) {
    int64_t v;
    k.returnOrdinal(parseInt(k.string(0), v) ? v : k.ordinal(1));
  });
  fn("function FloatToStr(Value: Extended): String;", [](Call& k) { k.returnString(formatFloatGeneral(k.real(0))); });
  fn("function StrToFloat(const S: String): Extended;", [](Call& k) {
    long double v;
    if (!parseFloat(k.string(0), v))
      throw ScriptException("'" + k.string(0) + "' is not a valid floating point value", "EConvertError");
    k.returnReal(v);
  });
  fn("function StrToFloatDef(const S: String; Default: Extended): Extended;", [](Call& k) {
    long double v;
    k.returnReal(parseFloat(k.string(0), v) ? v : k.real(1));
  });
  fn("function IntToHex(Value: Int64; Digits: Integer): String;", [](Call& k) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llX", int(std::clamp<int64_t>(k.ordinal(1), 0, 16)),
                  (unsigned long long)k.ordinal(0));
    k.returnString(buf);
  });
  fn("function BoolToStr(B: Boolean; UseBoolStrs: Boolean = False): String;", [](Call& k) {
    bool b = k.ordinal(0) != 0;
    k.returnString(k.ordinal(1) ? (b ? "True" : "False") : (b ? "-1" : "0"));
  });
  fn("function Format(const Fmt: String; const Args: array of const): String;",
     [](Call& k) { k.returnString(formatString(k.string(0), k.constArray(1))); });

  // --- strings ---
  fn("function __CopyStr(const S: String; Index, Count: Int64): String;", [](Call& k) {
    std::string s = k.string(0);
    int64_t from = std::max<int64_t>(k.ordinal(1), 1), count = k.ordinal(2);
    if (from > int64_t(s.size()) || count <= 0) return k.returnString("");
    k.returnString(s.substr(size_t(from - 1), size_t(std::min<int64_t>(count, int64_t(s.size()) - from + 1))));
  });
  fn("function Pos(const SubStr, S: String): Integer;", [](Call& k) {
    std::string sub = k.string(0), s = k.string(1);
    if (sub.empty()) return k.returnOrdinal(0);
    size_t p = s.find(sub);
    k.returnOrdinal(p == std::string::npos ? 0 : int64_t(p) + 1);
  });
  fn("procedure Delete(var S: String; Index, Count: Integer);", [](Call& k) {
    std::string s = k.string(0);
    int64_t from = k.ordinal(1), count = k.ordinal(2);
    if (from < 1 || from > int64_t(s.size()) || count <= 0) return;
    s.erase(size_t(from - 1), size_t(std::min<int64_t>(count, int64_t(s.size()) - from + 1)));
    k.setString(0, s);
  });
  fn("procedure Insert(const Source: String; var S: String; Index: Integer);", [](Call& k) {
    std::string s = k.string(1);
    int64_t at = std::clamp<int64_t>(k.ordinal(2), 1, int64_t(s.size()) + 1);
    s.insert(size_t(at - 1), k.string(0));
    k.setString(1, s);
  });
  fn("function UpperCase(const S: String): String;", [](Call& k) { k.returnString(upper(k.string(0))); });
  fn("function LowerCase(const S: String): String;", [](Call& k) { k.returnString(lower(k.string(0))); });
  fn("function AnsiUpperCase(const S: String): String;", [](Call& k) { k.returnString(upper(k.string(0))); });
  fn("function AnsiLowerCase(const S: String): String;", [](Call& k) { k.returnString(lower(k.string(0))); });
  fn("function UpCase(C: Char): Char;", [](Call& k) {
    int64_t ch = k.ordinal(0);
    k.returnOrdinal(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  });
  fn("function Trim(const S: String): String;", [](Call& k) {
    std::string s = k.string(0);
    size_t a = 0, b = s.size();
    while (a < b && isBlank(s[a])) ++a;
    while (b > a && isBlank(s[b - 1])) --b;
    k.returnString(s.substr(a, b - a));
  });
  fn("function TrimLeft(const S: String): String;", [](Call& k) {
    std::string s = k.string(0);
    size_t a = 0;
    while (a < s.size() && isBlank(s[a])) ++a;
    k.returnString(s.substr(a));
  });
  fn("function TrimRight(const S: String): String;", [](Call& k) {
    std::string s = k.string(0);
    size_t b = s.size();
    while (b > 0 && isBlank(s[b - 1])) --b;
    k.returnString(s.substr(0, b));
  });
  fn("function StringOfChar(C: Char; Count: Integer): String;", [](Call& k) {
    int64_t n = k.ordinal(1);
    if (n > int64_t(kMaxStringBytes)) throw OutOfMemory{};
    k.returnString(std::string(size_t(std::max<int64_t>(n, 0)), char(k.ordinal(0))));
  });
  fn("function QuotedStr(const S: String): String;", [](Call& k) {
    std::string r = "'";
    for (char ch : k.string(0)) {
      r += ch;
      if (ch == '\'') r += '\'';
    }
    k.returnString(r + "'");
  });
  fn("function CompareStr(const S1, S2: String): Integer;", [](Call& k) {
    int r = k.string(0).compare(k.string(1));
    k.returnOrdinal(r < 0 ? -1 : r > 0 ? 1 : 0);
  });
  fn("function CompareText(const S1, S2: String): Integer;", [](Call& k) {
    int r = upper(k.string(0)).compare(upper(k.string(1)));
    k.returnOrdinal(r < 0 ? -1 : r > 0 ? 1 : 0);
  });
  fn("function SameText(const S1, S2: String): Boolean;",
     [](Call& k) { k.returnOrdinal(upper(k.string(0)) == upper(k.string(1))); });

  // --- math ---
  auto math1 = [&](const char* decl, long double (*f)(long double)) {
    fn(decl, [f](Call& k) {
      long double r = f(k.real(0));
      if (std::isnan(r)) throw ScriptException("Invalid floating point operation", "EInvalidOp");
      k.returnReal(r);
    });
  };
  math1("function Sqrt(X: Extended): Extended;", [](long double x) { return std::sqrt(x); });
  math1("function Sin(X: Extended): Extended;", [](long double x) { return std::sin(x); });
  math1("function Cos(X: Extended): Extended;", [](long double x) { return std::cos(x); });
  math1("function Tan(X: Extended): Extended;", [](long double x) { return std::tan(x); });
  math1("function ArcTan(X: Extended): Extended;", [](long double x) { return std::atan(x); });
  math1("function ArcSin(X: Extended): Extended;", [](long double x) { return std::asin(x); });
  math1("function ArcCos(X: Extended): Extended;", [](long double x) { return std::acos(x); });
  math1("function Exp(X: Extended): Extended;", [](long double x) { return std::exp(x); });
  math1("function Ln(X: Extended): Extended;", [](long double x) { return std::log(x); });
  math1("function Log10(X: Extended): Extended;", [](long double x) { return std::log10(x); });
  math1("function Int(X: Extended): Extended;", [](long double x) { return std::trunc(x); });
  math1("function Frac(X: Extended): Extended;", [](long double x) { return x - std::trunc(x); });
  fn("function Power(Base, Exponent: Extended): Extended;",
     [](Call& k) { k.returnReal(std::pow(k.real(0), k.real(1))); });
  fn("function ArcTan2(Y, X: Extended): Extended;", [](Call& k) { k.returnReal(std::atan2(k.real(0), k.real(1))); });
  auto toInt = [&](const char* decl, long double (*f)(long double)) {
    fn(decl, [f](Call& k) {
      long double r = f(k.real(0));
      if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
        throw ScriptException("Invalid floating point operation", "EInvalidOp");
      k.returnOrdinal(int64_t(r));
    });
  };
  toInt("function Trunc(X: Extended): Int64;", [](long double x) { return std::trunc(x); });
  // Round to nearest, ties to even, as the FPU does.
  toInt("function Round(X: Extended): Int64;", [](long double x) { return std::nearbyint(x); });
  toInt("function Ceil(X: Extended): Int64;", [](long double x) { return std::ceil(x); });
  toInt("function Floor(X: Extended): Int64;", [](long double x) { return std::floor(x); });
  fn("function Max(A, B: Int64): Int64; overload;", [](Call& k) { k.returnOrdinal(std::max(k.ordinal(0), k.ordinal(1))); });
  fn("function Min(A, B: Int64): Int64; overload;", [](Call& k) { k.returnOrdinal(std::min(k.ordinal(0), k.ordinal(1))); });
  fn("function Max(A, B: Extended): Extended; overload;", [](Call& k) { k.returnReal(std::max(k.real(0), k.real(1))); });
  fn("function Min(A, B: Extended): Extended; overload;", [](Call& k) { k.returnReal(std::min(k.real(0), k.real(1))); });
  fn("function Random(Range: Integer): Integer; overload;", [](Call& k) {
    int64_t n = k.ordinal(0);
    k.returnOrdinal(n <= 0 ? 0 : int64_t(rng()() % uint64_t(n)));
  });
  fn("function Random: Extended; overload;",
     [](Call& k) { k.returnReal((long double)(rng()() >> 11) * (1.0L / 9007199254740992.0L)); });
  fn("procedure Randomize;", [](Call&) { rng().seed(std::random_device{}()); });
}

}  // namespace vx::pascal
