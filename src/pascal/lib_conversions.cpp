// SysUtils' conversions between numbers, Booleans and text: IntToStr,
// IntToHex, the StrTo* family with its Def and Try forms, FloatToStr(F),
// FormatFloat, BoolToStr, Format and FmtStr.
#include <optional>
#include <string>
#include <type_traits>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "rtl/bool_text.h"
#include "rtl/float_picture.h"
#include "rtl/float_text.h"
#include "rtl/format.h"
#include "rtl/int_text.h"
#include "rtl/number_parse.h"

namespace vx::pascal {

namespace {

// Picks the FormatArg maker from the item's kind letter, so that letter decides which conversions
// rtl::format will accept for the item.
rtl::FormatArg formatArg(const Call::ConstItem& it) {
  switch (it.kind) {
    case 'i':
      // Values that fit 32 bits become Integer arguments and the rest become Int64: 5 goes to
      // ofInteger(5), while 3000000000 goes to ofInt64.
      return it.i >= INT32_MIN && it.i <= INT32_MAX ? rtl::FormatArg::ofInteger(int32_t(it.i))
                                                    : rtl::FormatArg::ofInt64(it.i);
    case 'f': return rtl::FormatArg::ofExtended(it.f);
    // The stored integer becomes the Currency's scaled count unchanged, with no float step in
    // between.
    case 'y': return rtl::FormatArg::ofCurrency(rtl::Currency{it.i});
    // A variant is taken as its text, so that only %s accepts it.
    case 's':
    case 'v': return rtl::FormatArg::ofString(it.s);
    // The conversion to char narrows the stored integer, so only its low 8 bits are kept.
    case 'c': return rtl::FormatArg::ofChar(char(it.i));
    // char16_t keeps the low 16 bits, so 0x1F600 would arrive as 0xF600.
    case 'w': return rtl::FormatArg::ofWideChar(char16_t(it.i));
    case 'b': return rtl::FormatArg::ofBoolean(it.i != 0);
    case 'p': return rtl::FormatArg::ofPointer(it.p);
    // Any kind letter not listed above falls through to the pointer form.
    default: return rtl::FormatArg::ofPointer(it.o);
  }
}

// Try forms: the value through the `out` parameter (0 on failure, as Delphi
// leaves it unspecified and scripts should not read it), success as result.
template <typename T>
void returnTried(Call& k, const std::optional<T>& v) {
  // The if constexpr picks the setter at compile time: setReal for a floating T, and setOrdinal
  // for the integer and Boolean forms, where an empty optional writes 0 (False).
  if constexpr (std::is_floating_point_v<T>) {
    k.setReal(1, v.value_or(0));
  } else {
    k.setOrdinal(1, v.value_or(0));
  }
  k.returnOrdinal(v.has_value());
}

}  // namespace

// Converts the items in their given order and leaves all specifier handling to rtl::format; Format
// and FmtStr below share it. It sits outside the anonymous namespace, so it has external linkage.
std::string formatConstArray(const std::string& fmt, const std::vector<Call::ConstItem>& items) {
  std::vector<rtl::FormatArg> args;
  for (const Call::ConstItem& it : items) args.push_back(formatArg(it));
  return rtl::format(fmt, args);
}

void registerConversions(Compiler& c) {
  // Each call registers one Pascal declaration string with the native routine that runs it; c is
  // captured by reference, so fn must not outlive this function.
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // FloatToStrF casts the TFloatFormat ordinal straight to rtl::FloatFormat, so these five names
  // must stay in the order of that enum's values, with ffGeneral as 0 and ffCurrency as 4.
  c.addType("TFloatFormat", "(ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency)");

  // --- integers ---
  fn("function IntToStr(Value: Int64): String;",
     [](Call& k) { k.returnString(rtl::intToStr(k.ordinal(0))); });
  // An Integer shows its 32 bits, an Int64 its 64: IntToHex(-1, 1) is
  // FFFFFFFF, IntToHex(Int64(-1), 1) sixteen F.
  fn("function IntToHex(Value: Integer; Digits: Integer): String; overload;",
     [](Call& k) { k.returnString(rtl::intToHex(int32_t(k.ordinal(0)), int(k.ordinal(1)))); });
  // The Int64 overload passes all 64 bits, unlike the Integer one above, which truncates to
  // int32_t before formatting.
  fn("function IntToHex(Value: Int64; Digits: Integer): String; overload;",
     [](Call& k) { k.returnString(rtl::intToHex(k.ordinal(0), int(k.ordinal(1)))); });
  fn("function StrToInt(const S: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::strToInt(k.string(0))); });
  fn("function StrToInt64(const S: String): Int64;",
     [](Call& k) { k.returnOrdinal(rtl::strToInt64(k.string(0))); });
  // The Default argument is narrowed to int32_t, matching its declared Integer type.
  fn("function StrToIntDef(const S: String; Default: Integer): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::strToIntDef(k.string(0), int32_t(k.ordinal(1)))); });
  fn("function StrToInt64Def(const S: String; const Default: Int64): Int64;",
     [](Call& k) { k.returnOrdinal(rtl::strToInt64Def(k.string(0), k.ordinal(1))); });
  // On failure returnTried stores 0 into Value (argument 1) and returns False.
  fn("function TryStrToInt(const S: String; out Value: Integer): Boolean;",
     [](Call& k) { returnTried(k, rtl::tryStrToInt(k.string(0))); });
  fn("function TryStrToInt64(const S: String; out Value: Int64): Boolean;",
     [](Call& k) { returnTried(k, rtl::tryStrToInt64(k.string(0))); });

  // --- floats ---
  fn("function FloatToStr(Value: Extended): String;",
     [](Call& k) { k.returnString(rtl::floatToStr(k.real(0))); });
  fn("function FloatToStrF(Value: Extended; Format: TFloatFormat; Precision, Digits: Integer): "
     "String;",
     [](Call& k) {
       // Argument 1 is cast to rtl::FloatFormat by its ordinal; Precision and Digits are narrowed
       // to int.
       k.returnString(rtl::floatToStrF(k.real(0), rtl::FloatFormat(k.ordinal(1)), int(k.ordinal(2)),
                                       int(k.ordinal(3))));
     });
  fn("function FormatFloat(const Format: String; Value: Extended): String;",
     [](Call& k) { k.returnString(rtl::formatFloat(k.string(0), k.real(1))); });
  fn("function StrToFloat(const S: String): Extended;",
     [](Call& k) { k.returnReal(rtl::strToFloat(k.string(0))); });
  fn("function StrToFloatDef(const S: String; const Default: Extended): Extended;",
     [](Call& k) { k.returnReal(rtl::strToFloatDef(k.string(0), k.real(1))); });
  // One overload per float type, as a `var` argument must match exactly.
  for (const char* type : {"Extended", "Double", "Single"})
    fn(("function TryStrToFloat(const S: String; out Value: " + std::string(type) +
        "): Boolean; overload;")
           .c_str(),
       [](Call& k) { returnTried(k, rtl::tryStrToFloat(k.string(0))); });

  // --- Booleans ---
  fn("function BoolToStr(B: Boolean; UseBoolStrs: Boolean = False): String;",
     [](Call& k) { k.returnString(rtl::boolToStr(k.boolean(0), k.boolean(1))); });
  // The Boolean is returned as an ordinal, so it reaches the script as 0 or 1.
  fn("function StrToBool(const S: String): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::strToBool(k.string(0))); });
  fn("function StrToBoolDef(const S: String; const Default: Boolean): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::strToBoolDef(k.string(0), k.boolean(1))); });
  fn("function TryStrToBool(const S: String; out Value: Boolean): Boolean;",
     [](Call& k) { returnTried(k, rtl::tryStrToBool(k.string(0))); });

  // --- Format ---
  fn("function Format(const Fmt: String; const Args: array of const): String;",
     [](Call& k) { k.returnString(formatConstArray(k.string(0), k.constArray(1))); });
  // FmtStr writes into var parameter 0 instead of returning, so the format string and arguments
  // sit one index later than in Format.
  fn("procedure FmtStr(var Result: String; const Format: String; const Args: array of const);",
     [](Call& k) { k.setString(0, formatConstArray(k.string(1), k.constArray(2))); });
}

}  // namespace vx::pascal
