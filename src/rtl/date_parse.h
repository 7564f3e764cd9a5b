// Text to TDateTime: StrToDate, StrToTime, StrToDateTime and their Try
// forms. A date is two or three numbers split by the date separator, in the
// order of the short date format (year, month, day for "yyyy/mm/dd"); with
// two, the year is the current one; a year of one or two digits is placed
// in the century window. A time is h[:n[:s[.z]]], with AM/PM before or
// after it.
#pragma once

#include <optional>
#include <string_view>

#include "rtl/date_time.h"
#include "rtl/format_settings.h"

namespace vx::rtl {

std::optional<TDateTime> tryStrToDate(std::string_view s, const FormatSettings& fs = {});
std::optional<TDateTime> tryStrToTime(std::string_view s, const FormatSettings& fs = {});
std::optional<TDateTime> tryStrToDateTime(std::string_view s, const FormatSettings& fs = {});

// Raise EConvertError "'<s>' is not a valid date" (time, date and time).
TDateTime strToDate(std::string_view s, const FormatSettings& fs = {});
TDateTime strToTime(std::string_view s, const FormatSettings& fs = {});
TDateTime strToDateTime(std::string_view s, const FormatSettings& fs = {});

}  // namespace vx::rtl
