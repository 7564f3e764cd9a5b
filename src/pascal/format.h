// Number and Format() text in the run-time library's conventions.
#pragma once

#include <string>
#include <vector>

#include "pascal/pascal.h"

namespace vx::pascal {

// FloatToStr: general format, 15 significant digits, "1E20" style exponents.
std::string formatFloatGeneral(long double v);
// Format(): %d %u %x %s %f %e %g %n %m with width, precision and '-'.
std::string formatString(const std::string& fmt, const std::vector<Call::ConstItem>& args);

}  // namespace vx::pascal
