#include "engine/fp_faults.h"

#include <cfenv>

#include "engine/engine_error.h"
#include "engine/messages.h"

namespace vx::fp {

void clearFaults() noexcept { std::feclearexcept(FE_ALL_EXCEPT); }

void raiseIfFault() {
  const int flags = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  if (flags == 0) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  // A trapping unit stops at the first fault of a chain; the chains inside
  // one step (an overflowing exponential later divided, a zero divisor later
  // square-rooted) always fault in this order.
  if (flags & FE_OVERFLOW) raise(msg::kOverflow);
  if (flags & FE_DIVBYZERO) raise(msg::kZeroDivide);
  raise(msg::kInvalidOperation);
}

void raiseInvalidOperation() {
  std::feclearexcept(FE_ALL_EXCEPT);
  raise(msg::kInvalidOperation);
}

}  // namespace vx::fp
