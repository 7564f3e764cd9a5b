// How function arguments are read: integers truncated toward zero, flags,
// payment timing.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/fp_faults.h"

namespace vx::arg {

// Truncated toward zero to a 64-bit integer; a magnitude of 2^63 or more
// (or an infinity) cannot be and is an invalid operation.
inline int64_t toInt64(long double x) {
  if (!(std::fabs(x) < 9223372036854775808.0L)) fp::raiseInvalidOperation();
  return static_cast<int64_t>(x);
}

// A 32-bit integer argument. A truncated value outside the 32-bit range is
// refused as an invalid operation rather than wrapped into a wrong one.
inline int32_t toInt32(long double x) {
  const int64_t i = toInt64(x);
  if (i < INT32_MIN || i > INT32_MAX) fp::raiseInvalidOperation();
  return static_cast<int32_t>(i);
}

inline bool flag(long double x) { return x != 0; }

// 0: payments at the end of each period; 1: at the start.
inline int timing(long double x) { return x != 0 ? 1 : 0; }

}  // namespace vx::arg
