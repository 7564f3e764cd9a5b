// Arithmetic faults. The host's floating-point unit does not trap, so a fault
// shows as an infinite or not-a-number result; the unit's status flags then
// tell which fault it was, and it is raised with the runtime's message.
#pragma once

#include <cmath>

namespace vx::fp {

// Forgets earlier faults; called when an evaluation starts.
void clearFaults() noexcept;

// Raises the fault that produced a non-finite result. An infinity that no
// fault produced (ArcTanh(1), or arithmetic on such an infinity that is
// itself exact) is not an error.
void raiseIfFault();

// The value, when it is finite or a fault-free infinity; else raises.
inline long double checked(long double v) {
  if (!std::isfinite(v)) raiseIfFault();
  return v;
}

// Raises the invalid-operation error (an argument that cannot be converted).
[[noreturn]] void raiseInvalidOperation();

}  // namespace vx::fp
