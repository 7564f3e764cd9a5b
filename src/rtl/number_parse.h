// Text to numbers: StrToInt, StrToInt64, StrToFloat, StrToCurr and their
// Def and Try forms. Integers take Val's syntax (leading blanks, a sign,
// "$", "x" or "0x" for hex); floats take blanks around, a sign, digits with
// the decimal separator and an exponent, never thousands separators.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/float_decimal.h"
#include "rtl/format_settings.h"

namespace vx::rtl {

std::optional<std::int32_t> tryStrToInt(std::string_view s);
std::optional<std::int64_t> tryStrToInt64(std::string_view s);
std::optional<long double> tryStrToFloat(std::string_view s, const FormatSettings& fs = {});
std::optional<Currency> tryStrToCurr(std::string_view s, const FormatSettings& fs = {});

// Raise EConvertError "'<s>' is not a valid integer value" or
// "'<s>' is not a valid floating point value".
std::int32_t strToInt(std::string_view s);
std::int64_t strToInt64(std::string_view s);
long double strToFloat(std::string_view s, const FormatSettings& fs = {});
Currency strToCurr(std::string_view s, const FormatSettings& fs = {});

std::int32_t strToIntDef(std::string_view s, std::int32_t fallback);
std::int64_t strToInt64Def(std::string_view s, std::int64_t fallback);
long double strToFloatDef(std::string_view s, long double fallback, const FormatSettings& fs = {});
Currency strToCurrDef(std::string_view s, Currency fallback, const FormatSettings& fs = {});

}  // namespace vx::rtl
