// TDateTime as text: FormatDateTime and DateToStr, TimeToStr,
// DateTimeToStr. The specifiers are Delphi's: d dd ddd dddd ddddd dddddd,
// m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss,
// z zzz, t tt, c, am/pm a/p ampm (12-hour clock), / and : for the
// separators, and "..." or '...' for literal text. Names come from the
// settings (Japanese by default). The Japanese era specifiers g and e are
// not supported and print as they are.
#pragma once

#include <string>
#include <string_view>

#include "rtl/date_time.h"
#include "rtl/format_settings.h"

namespace vx::rtl {

// An empty format means "c".
std::string formatDateTime(std::string_view format, TDateTime value, const FormatSettings& fs = {});
std::string dateToStr(TDateTime value, const FormatSettings& fs = {});
std::string timeToStr(TDateTime value, const FormatSettings& fs = {});
std::string dateTimeToStr(TDateTime value, const FormatSettings& fs = {});

}  // namespace vx::rtl
