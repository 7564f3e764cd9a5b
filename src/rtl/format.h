// SysUtils.Format: "%" [index ":"] ["-"] [width] ["." precision] type, with
// the types d u x e f g n m s p (either case) and "*" taking a width,
// precision or index from the arguments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/float_decimal.h"
#include "rtl/format_settings.h"

namespace vx::rtl {

// One element of an `array of const` (Delphi's TVarRec). String kinds
// (AnsiString, ShortString, PChar) all arrive as String; objects, classes
// and nil arrive as Pointer.
struct FormatArg {
  enum class Kind {
    Integer,
    Int64,
    Extended,
    Currency,
    String,
    WideString,
    Char,
    WideChar,
    Boolean,
    Pointer
  };
  Kind kind = Kind::Integer;
  std::int64_t integer = 0;  // Integer, Int64, Boolean, Char, WideChar, Currency (scaled)
  long double extended = 0;
  std::string text;
  std::u16string wide;
  const void* pointer = nullptr;

  static FormatArg ofInteger(std::int32_t v) { return withInteger(Kind::Integer, v); }
  static FormatArg ofInt64(std::int64_t v) { return withInteger(Kind::Int64, v); }
  static FormatArg ofCurrency(Currency v) { return withInteger(Kind::Currency, v.scaled); }
  static FormatArg ofChar(char v) { return withInteger(Kind::Char, static_cast<unsigned char>(v)); }
  static FormatArg ofWideChar(char16_t v) { return withInteger(Kind::WideChar, v); }
  static FormatArg ofBoolean(bool v) { return withInteger(Kind::Boolean, v); }
  static FormatArg ofExtended(long double v) {
    FormatArg a;
    a.kind = Kind::Extended;
    a.extended = v;
    return a;
  }
  static FormatArg ofString(std::string v) {
    FormatArg a;
    a.kind = Kind::String;
    a.text = std::move(v);
    return a;
  }
  static FormatArg ofWideString(std::u16string v) {
    FormatArg a;
    a.kind = Kind::WideString;
    a.wide = std::move(v);
    return a;
  }
  static FormatArg ofPointer(const void* v) {
    FormatArg a;
    a.kind = Kind::Pointer;
    a.pointer = v;
    return a;
  }

 private:
  static FormatArg withInteger(Kind kind, std::int64_t v) {
    FormatArg a;
    a.kind = kind;
    a.integer = v;
    return a;
  }
};

// Raises RtlError("EConvertError", "Format '...' invalid or incompatible
// with argument") or "No argument for format '...'", quoting the format
// (its first 31 bytes) as Delphi does.
std::string format(std::string_view fmt, const std::vector<FormatArg>& args,
                   const FormatSettings& fs = {});

}  // namespace vx::rtl
