// The power operation shared by '^', ROUND and the finance functions.
#pragma once

#include <cstdint>

namespace vx {

// a raised to the integer power n by repeated squaring; 1 / a^|n| for
// negative n (so 0 to a negative power divides by zero).
long double IntPower(long double a, int64_t n);

// a^b: 1 for b = 0, 0 for a = 0 and b > 0, IntPower for an integral b of
// magnitude up to 2147483647, else exp(b ln a). Faults are raised.
long double Power(long double a, long double b);

}  // namespace vx
