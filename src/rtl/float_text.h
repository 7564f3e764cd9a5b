// Floats and currency as text: FloatToStr, FloatToStrF, FormatFloat,
// CurrToStr, CurrToStrF (FormatFloat is in float_picture.h). Infinities and NaN print as Delphi
// prints them
// ("INF", "-INF", "NAN").
#pragma once

#include <string>
#include <string_view>

#include "rtl/float_decimal.h"
#include "rtl/format_settings.h"

namespace vx::rtl {

// Delphi's TFloatFormat, in its order.
enum class FloatFormat { General, Exponent, Fixed, Number, Currency };

// Lays out rounded digits. `precision` counts significant digits (General,
// Exponent); `digits` is the exponent's minimum width (Exponent) or the
// number of decimals (Fixed, Number, Currency).
std::string formatDecimal(const FloatDecimal& value, FloatFormat format, int precision, int digits,
                          const FormatSettings& fs);

std::string floatToStrF(long double value, FloatFormat format, int precision, int digits,
                        const FormatSettings& fs = {});
// General format, 15 significant digits.
std::string floatToStr(long double value, const FormatSettings& fs = {});
std::string currToStrF(Currency value, FloatFormat format, int digits,
                       const FormatSettings& fs = {});
std::string currToStr(Currency value, const FormatSettings& fs = {});

}  // namespace vx::rtl
