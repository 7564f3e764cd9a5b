// Currency routines of SysUtils (CurrToStr(F), FormatCurr, StrToCurr and
// its Def and Try forms), and the hidden one behind Str(c, s). They
// read and return the scaled count itself, so no value passes through a
// float on the way.
#include <algorithm>

#include "pascal/compiler.h"
#include "pascal/currency.h"
#include "pascal/library.h"
#include "pascal/native_call.h"
#include "rtl/float_picture.h"
#include "rtl/float_text.h"
#include "rtl/number_parse.h"

namespace vx::pascal {

namespace {

rtl::Currency currencyArg(Call& k, int i) {
  return rtl::Currency{static_cast<NativeCall&>(k).slot(i).i};
}

void returnCurrency(Call& k, rtl::Currency c) {
  static_cast<NativeCall&>(k).resultSlot().i = c.scaled;
}

// Str's forms: fixed with the given decimals, else the exponent form with
// all 19 digits a Currency can have and a space where a minus would stand.
// Str's Currency forms, as its float forms (see lib_system.cpp) with
// Currency's 19 digits.
std::string strCurrency(rtl::Currency c, int64_t width, int decimals) {
  if (decimals >= 0) return rtl::currToStrF(c, rtl::FloatFormat::Fixed, decimals);
  int precision = rtl::kMaxCurrencyDigits;
  if (width != kNoWidth && width - 6 < precision) precision = int(std::max<int64_t>(width - 6, 2));
  std::string s = rtl::formatDecimal(rtl::toDecimal(c, precision, rtl::kAnyDecimals),
                                     rtl::FloatFormat::Exponent, precision, 2, {});
  return s[0] == '-' ? s : ' ' + s;
}

}  // namespace

void registerCurrency(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function CurrToStr(Value: Currency): String;",
     [](Call& k) { k.returnString(rtl::currToStr(currencyArg(k, 0))); });
  fn("function CurrToStrF(Value: Currency; Format: TFloatFormat; Digits: Integer): String;",
     [](Call& k) {
       k.returnString(
           rtl::currToStrF(currencyArg(k, 0), rtl::FloatFormat(k.ordinal(1)), int(k.ordinal(2))));
     });
  fn("function FormatCurr(const Format: String; Value: Currency): String;",
     [](Call& k) { k.returnString(rtl::formatCurr(k.string(0), currencyArg(k, 1))); });
  fn("function StrToCurr(const S: String): Currency;",
     [](Call& k) { returnCurrency(k, rtl::strToCurr(k.string(0))); });
  fn("function StrToCurrDef(const S: String; const Default: Currency): Currency;",
     [](Call& k) { returnCurrency(k, rtl::strToCurrDef(k.string(0), currencyArg(k, 1))); });
  fn("function TryStrToCurr(const S: String; out Value: Currency): Boolean;", [](Call& k) {
    std::optional<rtl::Currency> v = rtl::tryStrToCurr(k.string(0));
    static_cast<NativeCall&>(k).slot(1).i = v ? v->scaled : 0;
    k.returnOrdinal(v.has_value());
  });
  fn("function FloatToCurr(const Value: Extended): Currency;",
     [](Call& k) { k.returnReal(k.real(0)); });
  fn("function __StrCurr(Value: Currency; Width, Decimals: Integer): String;", [](Call& k) {
    int64_t width = k.ordinal(1);
    std::string s = strCurrency(currencyArg(k, 0), width, int(k.ordinal(2)));
    if (width > int64_t(s.size())) s.insert(0, size_t(width) - s.size(), ' ');
    k.returnString(s);
  });
}

}  // namespace vx::pascal
