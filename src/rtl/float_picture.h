// FormatFloat and FormatCurr: a number laid out by a picture such as
// "#,##0.00", "0.0E+00" or "pos;neg;zero" with quoted literal text.
#pragma once

#include <string>
#include <string_view>

#include "rtl/float_decimal.h"
#include "rtl/format_settings.h"

namespace vx::rtl {

std::string formatFloat(std::string_view format, long double value, const FormatSettings& fs = {});
// Rounds the exact currency digits (halves away from zero), where
// FormatFloat would round to 15 significant digits first.
std::string formatCurr(std::string_view format, Currency value, const FormatSettings& fs = {});

}  // namespace vx::rtl
