// Booleans as text: BoolToStr, StrToBool, StrToBoolDef, TryStrToBool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/format_settings.h"

namespace vx::rtl {

// "-1" / "0", or "True" / "False" with useBoolStrs.
std::string boolToStr(bool value, bool useBoolStrs = false);
// A number (true when not 0), else "True" or "False" in any case.
std::optional<bool> tryStrToBool(std::string_view s, const FormatSettings& fs = {});
// Raises EConvertError "'<s>' is not a valid boolean value".
bool strToBool(std::string_view s, const FormatSettings& fs = {});
bool strToBoolDef(std::string_view s, bool fallback, const FormatSettings& fs = {});

}  // namespace vx::rtl
