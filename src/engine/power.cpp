#include "engine/power.h"

#include <cmath>

#include "engine/fp_faults.h"

namespace vx {

long double IntPower(long double a, int64_t n) {
  uint64_t bits = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  long double product = 1;
  long double square = a;
  // The square is not formed past the highest bit, so an overflowing square
  // always reaches the product: a fault flag never outlives a finite result.
  while (bits != 0) {
    if (bits & 1) product *= square;
    bits >>= 1;
    if (bits != 0) square *= square;
  }
  if (n < 0) return fp::checked(1 / fp::checked(product));
  return fp::checked(product);
}

long double Power(long double a, long double b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  if (b == std::trunc(b) && std::fabs(b) <= 2147483647.0L)
    return IntPower(a, static_cast<int64_t>(b));
  return fp::checked(std::exp(fp::checked(b * std::log(a))));
}

}  // namespace vx
