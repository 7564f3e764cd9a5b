// System's routines that are not compiler intrinsics: the string
// primitives (Pos, Delete, Insert, StringOfChar), the hidden helpers behind
// Copy, Str and Val, and Random with its RandSeed. Every other unit of the
// library registers from here.
#include <algorithm>
#include <string>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "rtl/float_text.h"
#include "rtl/int_text.h"
#include "rtl/substrings.h"
#include "rtl/val.h"

namespace vx::pascal {

namespace {

std::string padLeft(std::string s, int64_t width) {
  if (width > int64_t(s.size())) s.insert(0, size_t(width) - s.size(), ' ');
  return s;
}

// Str's float forms: fixed with the given decimals, or (decimals < 0) the
// exponent form with the type's significant digits, a space where a minus
// would stand. A width narrower than that form takes digits away, down to
// two ("-1.5E+000").
std::string strFloat(long double v, int64_t width, int decimals, int precision) {
  if (decimals >= 0) return rtl::floatToStrF(v, rtl::FloatFormat::Fixed, 18, decimals);
  int expDigits = precision <= 10 ? 2 : precision <= 17 ? 3 : 4;
  int frame = 5 + expDigits;  // sign, "d.", "E+" and the exponent
  if (width != kNoWidth && width - frame + 1 < precision)
    precision = int(std::max<int64_t>(width - frame + 1, 2));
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
  registerBasicTypes(c);
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };

  // --- Str and Val ---
  fn("function __StrInt(Value: Int64; Width: Integer): String;",
     [](Call& k) { k.returnString(padLeft(rtl::intToStr(k.ordinal(0)), k.ordinal(1))); });
  fn("function __StrFloat(Value: Extended; Width, Decimals, Precision: Integer): String;",
     [](Call& k) {
       k.returnString(padLeft(
           strFloat(k.real(0), k.ordinal(1), int(k.ordinal(2)), int(k.ordinal(3))), k.ordinal(1)));
     });
  // Write's other forms.
  fn("function __StrBool(Value: Boolean): String;",
     [](Call& k) { k.returnString(k.boolean(0) ? "TRUE" : "FALSE"); });
  fn("function __StrPad(const S: String; Width: Integer): String;",
     [](Call& k) { k.returnString(padLeft(k.string(0), k.ordinal(1))); });
  fn("function __ValInt(const S: String; var Code: Integer): Integer;",
     [](Call& k) { returnVal(k, rtl::valInteger(k.string(0))); });
  fn("function __ValInt64(const S: String; var Code: Integer): Int64;",
     [](Call& k) { returnVal(k, rtl::valInt64(k.string(0))); });
  fn("function __ValFloat(const S: String; var Code: Integer): Extended;", [](Call& k) {
    rtl::ValResult<long double> r = rtl::valFloat(k.string(0));
    k.setOrdinal(1, r.code);
    k.returnReal(r.value);
  });

  // --- strings ---
  fn("function __CopyStr(const S: String; Index, Count: Int64): String;",
     [](Call& k) { k.returnString(rtl::copy(k.string(0), k.ordinal(1), k.ordinal(2))); });
  fn("function Pos(const SubStr, S: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::pos(k.string(0), k.string(1))); });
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
  fn("function UpCase(C: Char): Char;", [](Call& k) {
    int64_t ch = k.ordinal(0);
    k.returnOrdinal(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  });
  fn("function StringOfChar(C: Char; Count: Integer): String;",
     [](Call& k) { k.returnString(rtl::stringOfChar(char(k.ordinal(0)), k.ordinal(1))); });

  // --- Random ---
  c.addVariable("RandSeed", "LongInt");
  fn("function Random(const ARange: Integer): Integer; overload;", [](Call& k) {
    const auto range = int32_t(k.ordinal(0));
    k.returnOrdinal(drawRandom(k, [range](rtl::RandomGenerator& g) { return g.next(range); }));
  });
  fn("function Random: Extended; overload;", [](Call& k) {
    k.returnReal(drawRandom(k, [](rtl::RandomGenerator& g) { return g.nextFloat(); }));
  });
  fn("procedure Randomize;", [](Call& k) {
    drawRandom(k, [](rtl::RandomGenerator& g) {
      g.randomize();
      return 0;
    });
  });

  registerConversions(c);
  registerStrings(c);
  registerStrUtils(c);
  registerMath(c);
  registerDateUtils(c);
  registerClasses(c);
  registerVariants(c);
  registerCurrency(c);
  registerWideStrings(c);
}

}  // namespace vx::pascal
