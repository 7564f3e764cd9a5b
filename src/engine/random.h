// The random generator behind Random and RandGauss: one generator for the
// process, re-seeded from the clock only when asked.
#pragma once

#include <cstdint>

namespace vx::rnd {

void reseedFromClock();

// Uniform in [0, 1).
long double uniform();

// Uniform integer r with 0 <= r < n; 0 when n <= 0.
int32_t below(int32_t n);

}  // namespace vx::rnd
